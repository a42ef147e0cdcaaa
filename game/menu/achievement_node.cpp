/*
 * Shows the player's achievements as a scrolling list with an unlocked count and a button that
 * collects the waiting rewards. The constructor lays out the fixed parts, and setup() supplies the
 * master node and main menu that the other methods reach through. build_achievement_panel() then
 * reads the record, replaces the plates and decides whether the button can be pressed. Collecting
 * changes the record, refreshes the main menu's storage and wallet and saves the game.
 */
#include "game/menu/achievement_node.h"

#include "engine/ui/box_container.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "engine/ui/scroll_container.h"
#include "game/art/palette.h"
#include "game/art/settings_art.h"
#include "game/core/list_rows.h"
#include "game/core/master_node.h"
#include "game/core/services.h"
#include "game/core/sfx_manager.h"
#include "game/data/player_data.h"
#include "game/menu/achievement_plate.h"
#include "game/menu/main_menu.h"
#include "game/menu/menu_layout.h"
#include "game/menu/menu_panel_frame.h"

namespace gleam {

namespace {

constexpr double kHeaderTop = 84.0;
// The header row is 88 high and starts at 84, so it ends at 172 and leaves a gap of 16 above the
// list.
constexpr double kListTop = 188.0;

}  // namespace

AchievementNode::AchievementNode() : Group("AchievementNode") {
    set_size(menu_layout::kUpperArea.size);
    auto* panel = make_child<Panel>("AchievementPanel");
    dress_as_menu_panel(*panel, {{0.0, 0.0}, menu_layout::kUpperArea.size}, "Trophies");

    count_label_ = panel->make_child<Label>("CountLabel");
    count_label_->set_rect({{48.0, kHeaderTop}, {520.0, 88.0}});
    count_label_->set_font_size(36);
    count_label_->set_color(pal::WHITE);

    collect_button_ = panel->make_child<Button>("CollectRewardsButton", "Collect rewards");
    collect_button_->set_rect({{size().x - 48.0 - 420.0, kHeaderTop}, {420.0, 88.0}});
    collect_button_->set_font_size(36);
    collect_button_->style().fill = pal::GOLD_DARK;
    collect_button_->style().border = pal::OUTLINE;
    // Disabled until build_achievement_panel() has checked the record, since there is no record to
    // ask during construction.
    collect_button_->set_disabled(true);
    collect_button_->pressed.connect(this, [this] { _on_collect_rewards_button_pressed(); });

    auto* scroll = panel->make_child<ScrollContainer>("AchievementScrollContainer");
    const double width = kAchievementPlateSize.x;
    // Centres a column exactly one plate wide and keeps 24 free below it.
    scroll->set_rect({{(size().x - width) / 2.0, kListTop}, {width, size().y - kListTop - 24.0}});
    list_ = scroll->make_child<VBoxContainer>("AchievementListContainer");
    list_->set_size({width, 0.0});
    list_->set_separation(10.0);
}

void AchievementNode::setup(MasterNode* master, MainMenu* main_menu) {
    master_ = master;
    main_menu_ = main_menu;
}

// Follows master_ without a check, so setup() has to come before anything that builds the list or
// collects.
PlayerData& AchievementNode::record() const {
    return master_->player_data;
}

void AchievementNode::clear_achievement_panel() {
    clear_rows(*list_);
}

void AchievementNode::build_achievement_panel() {
    // The button stays off while the list is replaced and is set from the record at the end.
    collect_button_->set_disabled(true);
    clear_achievement_panel();
    int unlocked = 0;
    int total = 0;
    for (const auto& [category_key, category] : record().achievements) {
        for (const auto& [key, entry] : category) {
            list_->make_child<AchievementPlate>(key, entry);
            // Totals are counted from the same entries that become plates, so the text matches the
            // list: three achieved entries out of ten read "Unlocked: 3 / 10".
            unlocked += entry.achieved ? 1 : 0;
            ++total;
        }
    }
    count_label_->set_text("Unlocked: " + std::to_string(unlocked) + " / " + std::to_string(total));
    collect_button_->set_disabled(!record().has_waiting_reward());
}

void AchievementNode::_on_collect_rewards_button_pressed() {
    sfx_of(*this).play_button_pressed(collect_button_);
    // It stays disabled after the press until the list is built again and finds a reward waiting.
    collect_button_->set_disabled(true);
    // The record marks each reward collected before it pays it, so a second press, or a list
    // built again in between, finds nothing left to pay.
    if (!record().collect_achievement_rewards().empty()) {
        main_menu_->update_storage();
        main_menu_->update_wallet_labels();
    }
    master_->save_game();
}

}  // namespace gleam
