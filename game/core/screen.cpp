/*
 * Passes a screen's request to leave on to the root's ScreenManager; setUp must have run first,
 * since master_ is dereferenced.
 */
#include "game/core/screen.h"

#include "game/core/master_node.h"
#include "game/core/screen_manager.h"

namespace gleam {

void Screen::leave_for(ScreenId to, Control* pressed) {
    master_->screens().leave_for(to, *this, pressed);
}

}  // namespace gleam
