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
    // The screen may be gone by the time the fade has covered it (a focus-in rebuilds the
    // Expedition screen): the way to the next screen still runs, without freeing a dead one.
    utils.spawn_transition_screen(true, [this, life = life(), &utils, to] {
        utils.transition_to(to, life.expired() ? nullptr : this);
    });
    sfx_of(*this).play_button_pressed(pressed);
    master_->save_backup_game();
}

}  // namespace gleam
