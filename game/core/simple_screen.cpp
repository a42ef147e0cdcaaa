#include "game/core/simple_screen.h"

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/core/master_node.h"
#include "game/core/services.h"
#include "game/core/sfx_manager.h"
#include "game/core/utils.h"

namespace gleam {

SimpleScreen::SimpleScreen(std::string node_name, std::string title, Place place)
    : Screen(std::move(node_name)), title_(std::move(title)), place_(place) {}

Button* SimpleScreen::add_nav_button(const std::string& name, const std::string& text, double y,
                                     Place to) {
    auto* b = make_child<Button>(name, text);
    b->set_rect({{240, y}, {600, 150}});
    b->set_font_size(56);
    b->pressed.connect(this, [this, b, to] {
        Utils& utils = utils_of(*this);
        if (utils.transition_in_progress()) {
            return;
        }
        std::function<void()> go;
        switch (to) {
            case Place::MainMenu:
                go = [this] { utils_of(*this).transition_to_menu(this); };
                break;
            case Place::Camp:
                go = [this] { utils_of(*this).transition_to_tapper(this); };
                break;
            case Place::Expedition:
                go = [this] { utils_of(*this).transition_to_expedition(this); };
                break;
        }
        utils.spawn_transition_screen(true, go);
        sfx_of(*this).play_button_pressed(b);
        master_->save_backup_game();
    });
    return b;
}

void SimpleScreen::_ready() {
    master_->toggle_cave_and_camp_bg(place_ != Place::Camp);
    auto* title = make_child<Label>("TitleLabel", title_);
    title->set_rect({{0, 260}, {kCanvasWidth, 140}});
    title->set_font_size(96);
    title->set_align(HAlign::Center);
    double y = 760;
    if (place_ != Place::MainMenu) {
        add_nav_button("MainMenuButton", "Main Menu", y, Place::MainMenu);
        y += 200;
    }
    if (place_ != Place::Camp) {
        add_nav_button("CampButton", "Camp", y, Place::Camp);
        y += 200;
    }
    if (place_ != Place::Expedition) {
        add_nav_button("ExpeditionButton", "Expedition", y, Place::Expedition);
    }
    utils_of(*this).spawn_transition_screen(false);
}

}  // namespace gleam
