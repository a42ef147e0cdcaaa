/*
 * Swaps the screen in the root's middle layer and wraps a player's screen change in a fade. A
 * press goes through leave_for, which starts the fade and writes the backup; the end of the fade
 * calls change_to, which shows the new screen and then saves. Calling show directly swaps without
 * fade or save.
 */
#include "game/core/screen_manager.h"

#include "game/core/master_node.h"
#include "game/core/screen.h"
#include "game/core/services.h"
#include "game/core/sfx_manager.h"
#include "game/core/utils.h"

namespace gleam {

ScreenManager::ScreenManager(MasterNode& root, ScreenRegistry registry,
                             std::function<void(ScreenId)> shown)
    : root_(root), registry_(std::move(registry)), shown_(std::move(shown)) {}

void ScreenManager::show(ScreenId id) {
    if (current_) {
        current_->queue_free();
    }
    std::unique_ptr<Screen> screen = registry_.build(id);
    screen->setUp(&root_);
    Screen* built = root_.UI_MIDDLE_LAYER->add_child(std::move(screen));
    current_ = built;
    // The pointer must not outlive the screen, whoever frees it. The root's own screens leave
    // the tree after the root's members, this one included, are gone.
    built->tree_exiting.connect(&root_, [this, built, alive = std::weak_ptr<void>(alive_)] {
        // An old screen leaves the tree after its successor was stored, so the pointer is cleared
        // only if it still means this screen.
        if (!alive.expired() && current_ == built) {
            current_ = nullptr;
        }
    });
    if (shown_) {
        shown_(id);
    }
}

void ScreenManager::leave_for(ScreenId to, Screen& from, Control* pressed) {
    Utils& utils = utils_of(root_);
    if (utils.transition_in_progress()) {
        return;
    }
    utils.spawn_transition_screen(true, [this, to, screen = &from, life = from.life()] {
        // The token is tested before show runs; show only queues the old screen for freeing, so
        // the pointer stays usable throughout change_to.
        change_to(to, life.expired() ? nullptr : screen);
    });
    sfx_of(root_).play_button_pressed(pressed);
    root_.save_backup_game();
}

void ScreenManager::change_to(ScreenId to, Screen* from) {
    show(to);
    root_.save_game();
    if (from) {
        from->queue_free();
    }
}

}  // namespace gleam
