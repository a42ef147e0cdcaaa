#include "game/core/screen.h"

#include "game/core/master_node.h"
#include "game/core/services.h"
#include "game/core/sfx_manager.h"
#include "game/core/utils.h"

namespace gleam {

void Screen::leave_for(ScreenId to, Control* pressed) {
    Utils& utils = utils_of(*this);
    if (utils.transition_in_progress()) {
        return;
    }
    utils.spawn_transition_screen(true, [this, to] { utils_of(*this).transition_to(to, this); });
    sfx_of(*this).play_button_pressed(pressed);
    master_->save_backup_game();
}

}  // namespace gleam
