/*
 * Builds a placeholder screen from a title and one button for each screen other than its own. All
 * building happens in _ready, which needs the root that setUp stored, both for the background and
 * for the buttons' screen changes.
 */
#include "game/core/simple_screen.h"

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/core/master_node.h"
#include "game/core/services.h"
#include "game/core/utils.h"

namespace gleam {

SimpleScreen::SimpleScreen(std::string node_name, std::string title, ScreenId place)
    : Screen(std::move(node_name)), title_(std::move(title)), place_(place) {}

Button* SimpleScreen::add_nav_button(const std::string& name, const std::string& text, double y,
                                     ScreenId to) {
    auto* b = make_child<Button>(name, text);
    // Margins of 240 on both sides of the 600 width centre the button on a 1080 canvas.
    b->set_rect({{240, y}, {600, 150}});
    b->set_font_size(56);
    b->pressed.connect(this, [this, b, to] { leave_for(to, b); });
    return b;
}

void SimpleScreen::_ready() {
    master_->toggle_cave_and_camp_bg(place_ != ScreenId::camp);
    auto* title = make_child<Label>("TitleLabel", title_);
    title->set_rect({{0, 260}, {kCanvasWidth, 140}});
    title->set_font_size(96);
    title->set_align(HAlign::Center);
    // Only an added button moves y on, so no gap is left for the skipped one: the Camp gets Main
    // Menu at 760 and Expedition at 960.
    double y = 760;
    if (place_ != ScreenId::main_menu) {
        add_nav_button("MainMenuButton", "Main Menu", y, ScreenId::main_menu);
        y += 200;
    }
    if (place_ != ScreenId::camp) {
        add_nav_button("CampButton", "Camp", y, ScreenId::camp);
        y += 200;
    }
    if (place_ != ScreenId::expedition) {
        add_nav_button("ExpeditionButton", "Expedition", y, ScreenId::expedition);
    }
    utils_of(*this).spawn_transition_screen(false);
}

}  // namespace gleam
