/*
 * Runs the main menu screen: _ready builds its bars, content areas, panels and buttons, then shows
 * the player's record in them. The rows of kMainButtons drive the button row, and a press goes
 * through on_main_button_pressed to open_panel or close_panel, which swap a panel with the content
 * area it covers and lock or release the other buttons. Purchases and potion moves change the
 * record held by the master, after which the views are refreshed from it. setUp hands over the
 * master that _ready relies on, so it has to run first.
 */
#include "game/menu/main_menu.h"

#include <algorithm>
#include <iostream>
#include <utility>

#include "engine/ui/builders.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "engine/ui/progress_bar.h"
#include "engine/ui/texture_button.h"
#include "engine/world/world.h"
#include "game/art/palette.h"
#include "game/art/picture_button.h"
#include "game/core/master_node.h"
#include "game/core/services.h"
#include "game/core/sfx_manager.h"
#include "game/core/unlock_date.h"
#include "game/core/utils.h"
#include "game/core/wallet_panel.h"
#include "game/data/player_data.h"
#include "game/menu/attributes_and_traits_node.h"
#include "game/menu/debug_panel.h"
#include "game/menu/help_node.h"
#include "game/menu/inventory_node.h"
#include "game/menu/menu_layout.h"
#include "game/menu/menu_panel_frame.h"
#include "game/menu/potion_and_backpack_node.h"
#include "game/menu/settings_node.h"
#include "game/menu/stat_info.h"
#include "game/menu/stat_panel.h"
#include "game/menu/support_us_node.h"

namespace gleam {

MainMenu::MainMenu() : Screen("MainMenu") {}

void MainMenu::setUp(MasterNode* master) {
    Screen::setUp(master);
    master->time_away_update.connect(this, [this] { update_wallet_labels(); });
}

// Returns the master's own record by reference, so a change made through it is a change to the
// game's data, not to a copy.
PlayerData& MainMenu::record() const {
    return master_->player_data;
}

std::string MainMenu::today() const {
    return get_date_and_format(world());
}

// The order matters: widgets are built before anything looks them up by name or fills them, and
// the achievement checks come before the settings button chooses its face.
void MainMenu::_ready() {
    os_name = world().os().platform_name();
    master_->toggle_cave_and_camp_bg(true);
    build_status_bar();
    build_content_areas();
    build_panels();
    build_main_buttons();
    build_side_panels();
    // Escape closes an open panel as pressing its button again does.
    for (const MainButton& entry : kMainButtons) {
        // The view points at a literal in the constant table, so the lambda below can keep it
        // after the loop ends.
        const std::string_view key = entry.key;
        if (entry.panel_node.empty()) {
            continue;
        }
        // on_main_button_pressed toggles, so without the open check Escape on a closed panel would
        // open it. The disabled check keeps Escape from doing what the button itself could not do
        // at that moment.
        if (Control* panel = panel_of(key)) {
            panel->set_escape_action([this, key] {
                if (is_panel_open(key) && !button_of(key)->is_disabled()) {
                    on_main_button_pressed(key);
                }
            });
        }
    }

    PlayerData& data = record();
    update_menu_texts();
    // On a first start the help opens by itself, without a click sound. The hints are not lost:
    // close_panel calls point_at_first_steps once the help is closed.
    if (data.first_time_opened) {
        open_panel(*main_button("help"), false);
    } else {
        point_at_first_steps();
    }
    utils_of(*this).spawn_transition_screen(false);
    update_game_menu_panel_attributes();
    update_game_menu_panel_traits();
    update_storage();
    update_all_DEBUG();
    support_us_->show_store_buttons_for(os_name);

    // The bar is spawned through the utils and can go before this screen does, so its life is kept
    // beside the raw pointer and tested before each later use.
    wallet = utils_of(*this).spawn_wallet_bar();
    wallet_life_ = wallet->life();
    update_wallet_labels();

    // Both checks run: camp goals are only ever noticed here. One toast covers both.
    const bool menu_unlocked = data.check_main_menu_achievements(today());
    // The results are stored separately because joining the two calls with || would skip the camp
    // check whenever the menu check returned true.
    const bool camp_unlocked = data.check_camp_achievements(today());
    if (menu_unlocked || camp_unlocked) {
        data.notify_achievement_unlocked();
    }
    // Reads has_rewards_to_collect, so it waits until the checks above have had their chance to
    // change the record.
    adjust_settings_btn_texture();
    secret_menu_button_->set_visible(data.reveal_secret_1);
    if (data.expedition_completed || master_->expedition_completed_while_offline) {
        expedition_complete_attention();
    }
    help_->update_page();
}

// Takes the wallet bar away with the screen. The life test avoids touching a bar that has already
// been freed, and the null keeps no stale pointer behind.
void MainMenu::_exit_tree() {
    if (!wallet_life_.expired()) {
        wallet->queue_free();
    }
    wallet = nullptr;
}

TextureButton* MainMenu::add_face_button(Node& parent, std::string name, std::string_view face,
                                         Vec2 position) {
    return add_picture_button(parent, std::move(name), face, {position, menu_layout::kFaceSize});
}

void MainMenu::build_status_bar() {
    auto* bar = make_child<Panel>("StatusPanel");
    bar->set_rect(menu_layout::kStatusBar);
    bar->style().fill = pal::with_alpha(pal::UI_PANEL_DARK, 0.92f);
    bar->style().border = pal::OUTLINE;
    bar->style().highlight = pal::with_alpha(pal::GOLD, 0.4f);

    auto* title = bar->make_child<Label>("TitleLabel", "Gleamore");
    title->set_rect({{0.0, 0.0}, menu_layout::kStatusBar.size});
    title->set_font_size(80);
    title->set_bold(true);
    title->set_color(pal::GOLD_LIGHT);
    title->set_align(HAlign::Center);

    // Centres the faces vertically in the bar; the three buttons below share this height.
    const double y = (menu_layout::kStatusBar.size.y - menu_layout::kFaceSize.y) / 2.0;
    tap_screen_button_ = add_face_button(*bar, "TapScreenButton", "CAMP_BUTTON", {16.0, y});
    tap_screen_button_->pressed.connect(this,
                                        [this] { leave_for(ScreenId::camp, tap_screen_button_); });
    expedition_screen_button_ =
        add_face_button(*bar, "ExpeditionScreenButton", "EXPEDITION_BUTTON",
                        {menu_layout::kStatusBar.size.x - 16.0 - menu_layout::kFaceSize.x, y});
    expedition_screen_button_->pressed.connect(
        this, [this] { leave_for(ScreenId::expedition, expedition_screen_button_); });

    // Sits one face to the left of the expedition button with a gap of 16: its right edge is at
    // the bar's width - 32 - one face, and the expedition button starts at the width - 16 - one
    // face. It stays hidden until _ready reads reveal_secret_1.
    secret_menu_button_ = add_face_button(
        *bar, "SecretMenuButton", "TROPHY_BUTTON",
        {menu_layout::kStatusBar.size.x - 32.0 - 2.0 * menu_layout::kFaceSize.x, y});
    secret_menu_button_->hide();
}

// The debug button is left out of the count and of the running x, so the visible row stays centred
// whether or not that button is revealed.
void MainMenu::build_main_buttons() {
    auto* row = add_group(*this, "ButtonsNode", menu_layout::kButtonRow);
    int shown = 0;
    for (const MainButton& entry : kMainButtons) {
        if (entry.key != "debug") {
            ++shown;
        }
    }
    // A step is one face plus one gap, but seven buttons have just six gaps between them. The row
    // is therefore 7 * step - gap wide, and the gap is added back before halving the space left
    // over.
    const double step = menu_layout::kFaceSize.x + menu_layout::kButtonGap;
    double x = (row->size().x - shown * step + menu_layout::kButtonGap) / 2.0;
    for (const MainButton& entry : kMainButtons) {
        // Positions are relative to the row, so the debug button's negative y cancels the row's
        // own offset and puts it 8 below the top of the screen.
        const std::string_view key = entry.key;
        // The debug toggle waits, hidden, beside the camp button until the hidden access
        // reveals it.
        const Vec2 at = key == "debug" ? Vec2{32.0 + menu_layout::kFaceSize.x,
                                              -menu_layout::kButtonRow.position.y + 8.0}
                                       : Vec2{x, 0.0};
        TextureButton* button =
            add_face_button(*row, std::string(entry.button_node), entry.face, at);
        button->pressed.connect(this, [this, key] { on_main_button_pressed(key); });
        if (key == "debug") {
            button->hide();
        } else {
            x += step;
        }
    }
}

// Wires the three buttons of each stat panel to handlers that receive the stat, so one handler
// serves all panels. The potion lists get callbacks that receive an item name instead, since their
// rows come and go with each refill.
void MainMenu::build_content_areas() {
    attributes_ = make_child<AttributesAndTraitsNode>();
    for (Stat stat : kAllStats) {
        StatPanel* panel = attributes_->panel(stat);
        panel->level_bar()->set_range(0.0, static_cast<double>(max_value_for_progress_bars));
        panel->experience_button()->pressed.connect(
            this, [this, stat] { on_experience_price_button_pressed(stat); });
        panel->insight_button()->pressed.connect(
            this, [this, stat] { on_insight_price_button_pressed(stat); });
        panel->info_button()->pressed.connect(this, [this, stat] { on_stat_info_pressed(stat); });
    }
    potions_ = make_child<PotionAndBackpackNode>();
    potions_->setup(
        [this](const std::string& name) { _on_send_to_backpack_button_pressed(name); },
        [this](const std::string& name) { _on_send_to_inventory_button_pressed(name); });
}

void MainMenu::build_panels() {
    inventory_ = make_child<InventoryNode>();
    // Built by hand instead of with make_child so that setup can pass the master and this menu
    // before the node joins the tree.
    auto settings = std::make_unique<SettingsNode>();
    settings->setup(master_, this);
    settings_ = add_child(std::move(settings));
}

void MainMenu::expedition_complete_attention() {
    expedition_screen_button_->set_texture_normal(
        world().image("EXPEDITION_BUTTON_NOTIFICATION_DEFAULT"));
}

// Can be called at any time, also from the master's time_away_update signal, so a missing wallet
// bar is simply skipped.
void MainMenu::update_wallet_labels() {
    if (!wallet_life_.expired()) {
        wallet->update_all_labels(record());
    }
}

// Passing adjust_now as true forces the notification face even when the record holds no rewards;
// otherwise has_rewards_to_collect decides alone.
void MainMenu::adjust_settings_btn_texture(bool adjust_now) {
    const bool attention = record().has_rewards_to_collect || adjust_now;
    button_of("settings")
        ->set_texture_normal(world().image(attention ? "SETTINGS_BUTTON_NOTIFICATION_DEFAULT"
                                                     : "SETTINGS_BUTTON_DEFAULT"));
}

void MainMenu::enable_all_buttons(std::string_view except) {
    std::cout << except << "\n";
    set_all_main_buttons_disabled(except, false);
}

void MainMenu::disable_all_buttons(std::string_view except) {
    set_all_main_buttons_disabled(except, true);
}

// The excepted button is left as it is, neither enabled nor disabled, which lets an open panel's
// own button stay usable for closing it.
void MainMenu::set_all_main_buttons_disabled(std::string_view except, bool disabled) {
    for (const MainButton& entry : kMainButtons) {
        if (entry.key != except) {
            button_of(entry.key)->set_disabled(disabled);
        }
    }
}

// Shares the lookup with the const overload; as_const picks that one, as a plain call would
// recurse forever. Casting const away is sound because this overload needs a non-const object.
bool* MainMenu::flag_of(std::string_view key) {
    return const_cast<bool*>(std::as_const(*this).flag_of(key));
}

// Gives null for "settings" and "time", which have no flag here, and for an unknown key. Callers
// have to test the result before using it.
const bool* MainMenu::flag_of(std::string_view key) const {
    if (key == "help")
        return &help_panel_visible;
    if (key == "brambleguard")
        return &support_us_panel_visible;
    if (key == "backpack")
        return &inventory_panel_visible;
    if (key == "stats")
        return &player_stats_panel_visible;
    if (key == "discord")
        return &discord_panel_visible;
    if (key == "debug")
        return &debug_panel_visible;
    return nullptr;
}

// The key must be one from kMainButtons, as the table row is used without a null test. The path
// starts with the group that build_main_buttons creates, so the lookup works only after that has
// run.
TextureButton* MainMenu::button_of(std::string_view key) const {
    return find_as<TextureButton>("ButtonsNode/" + std::string(main_button(key)->button_node));
}

Control* MainMenu::panel_of(std::string_view key) const {
    return find_as<Control>(std::string(main_button(key)->panel_node));
}

// Null stands for ContentArea::none, which in the table belongs to "time" alone. open_panel and
// close_panel use the result directly, so that entry must not reach them.
Control* MainMenu::area_of(ContentArea area) const {
    if (area == ContentArea::attributes) {
        return attributes_;
    }
    if (area == ContentArea::potions) {
        return potions_;
    }
    return nullptr;
}

// The settings have no flag, so their panel's visibility is the answer; the others answer from
// their flag, and a key without one counts as closed.
bool MainMenu::is_panel_open(std::string_view key) const {
    if (key == "settings") {
        return panel_of("settings")->is_visible();
    }
    const bool* flag = flag_of(key);
    return flag != nullptr && *flag;
}

void MainMenu::show_face(const MainButton& entry, bool close_face) {
    wear_looks(*button_of(entry.key), close_face ? kCloseFace : entry.face);
}

// For "help" this shows HelpNode, hides the attributes area, puts the close face on the help
// button, disables the other seven and sets help_panel_visible. Locking the others keeps a second
// panel from being opened from the row over the same area.
void MainMenu::open_panel(const MainButton& entry, bool with_sound) {
    if (with_sound) {
        sfx_of(*this).play_button_pressed(button_of(entry.key));
    }
    panel_of(entry.key)->show();
    area_of(entry.covers)->hide();
    if (entry.swaps_face) {
        show_face(entry, true);
    }
    disable_all_buttons(entry.key);
    if (bool* flag = flag_of(entry.key)) {
        *flag = true;
    }
}

// Undoes open_panel step by step, so a step added to one usually needs its counterpart in the
// other.
void MainMenu::close_panel(const MainButton& entry) {
    if (entry.key != "debug") {
        sfx_of(*this).play_button_pressed(button_of(entry.key));
    }
    panel_of(entry.key)->hide();
    area_of(entry.covers)->show();
    if (entry.swaps_face) {
        show_face(entry, false);
    }
    // Has to follow show_face, which has just put the plain settings face back and would otherwise
    // wipe out the notification face while rewards wait.
    if (entry.key == "settings") {
        adjust_settings_btn_texture();
    }
    enable_all_buttons(entry.key);
    if (bool* flag = flag_of(entry.key)) {
        *flag = false;
    }
    if (entry.key == "help") {
        point_at_first_steps();
    }
}

// The two hints remember themselves in different places: camp_pointed_at_ belongs to this screen
// object, while expedition_shown is kept in the master's first_steps and so outlasts the screen.
void MainMenu::point_at_first_steps() {
    FirstSteps& steps = master_->first_steps;
    if (steps.camp_due() && !camp_pointed_at_) {
        camp_pointed_at_ = true;
        pulse_for_attention(*tap_screen_button_, 0);
    }
    if (steps.expedition_due(record())) {
        steps.expedition_shown = true;
        pulse_for_attention(*expedition_screen_button_, 3);
    }
}

// Splits presses three ways: "time" asks the master for its panel, "settings" has extra steps of
// its own, and the remaining keys toggle between open_panel and close_panel.
void MainMenu::on_main_button_pressed(std::string_view key) {
    const MainButton& entry = *main_button(key);
    if (key == "time") {
        TextureButton* button = button_of(key);
        sfx_of(*this).play_button_pressed(button);
        // The panel can outlive this screen: a screen button still works while it shows.
        master_->spawn_time_away_panel(30.0, button, [this, alive = life()] {
            if (!alive.expired()) {
                enable_all_buttons("time");
            }
        });
        button->set_disabled(true);
        disable_all_buttons("time");
        return;
    }
    if (key == "settings") {
        on_settings_button_pressed(entry);
        return;
    }
    const bool opening = !is_panel_open(key);
    // Runs while the panel and its flag still have their old state, which is why the new direction
    // is passed in.
    before_toggle(key, opening);
    if (opening) {
        open_panel(entry, key != "debug");
    } else {
        close_panel(entry);
    }
}

// Refreshes the trophy button on both paths, before the open state is tested. On opening, the
// trophy panel is closed and the mute button set after the panel is shown.
void MainMenu::on_settings_button_pressed(const MainButton& entry) {
    settings_->adjust_trophy_button_texture();
    if (is_panel_open(entry.key)) {
        close_panel(entry);
        // The settings always open with their trophy list closed.
        settings_->empty_trophy_list_if_open();
        return;
    }
    open_panel(entry, true);
    settings_->close_trophy_panel();
    settings_->adjust_mute_button();
}

void MainMenu::update_game_menu_panel_attributes() {
    attributes_->refresh_attributes(record());
}

void MainMenu::update_game_menu_panel_traits() {
    attributes_->refresh_traits(record());
}

// The info panel is made on the first press and reused from then on.
void MainMenu::on_stat_info_pressed(Stat stat) {
    StatPanel* panel = attributes_->panel(stat);
    sfx_of(*this).play_button_pressed(panel->info_button());
    if (!stat_info_) {
        stat_info_ = make_child<StatInfoPanel>();
    }
    // Moves it behind the last child in the order on each press, since children added after it was
    // made would otherwise come later than it.
    move_child(stat_info_, child_count() - 1);
    stat_info_->show_stat(stat, record(), stat_effects);
}

// Redraws the stats and the wallet without saving, unlike refresh_after_purchase.
void MainMenu::refresh_numbers() {
    attributes_->refresh_all(record());
    update_wallet_labels();
}

void MainMenu::refresh_after_purchase() {
    master_->save_game();
    attributes_->refresh_all(record());
    update_wallet_labels();
    // The debug panel may show beside the stat panels; it shows the levels and the wallet too.
    for (DebugTab tab : {DebugTab::attributes, DebugTab::traits, DebugTab::wallet}) {
        debug_->update_labels(tab);
    }
}

// The click sounds even when the purchase fails; a failed one then returns with no save and no
// redraw.
void MainMenu::on_experience_price_button_pressed(Stat stat) {
    sfx_of(*this).play_button_pressed(attributes_->panel(stat)->experience_button());
    // The record pays, levels up, reprices and runs the achievement check, toast included.
    const LevelPurchase purchase = record().buy_level_with_experience(stat, today());
    if (!purchase.bought()) {
        return;
    }
    // Passes true so the settings button calls for attention at once, whatever
    // has_rewards_to_collect says.
    if (purchase.achievement_unlocked) {
        adjust_settings_btn_texture(true);
    }
    refresh_after_purchase();
}

void MainMenu::on_insight_price_button_pressed(Stat stat) {
    sfx_of(*this).play_button_pressed(attributes_->panel(stat)->insight_button());
    if (record().open_gate_with_insight(stat)) {
        return;
    }
    refresh_after_purchase();
}

// Refills both views together because they draw on the same record: a potion that moves changes
// the potion lists and can change the all-items rows too.
void MainMenu::update_storage() {
    potions_->refill(record());
    inventory_->refill(record());
}

// Any result other than the two below, a completed transfer included, rebuilds the lists from the
// record.
void MainMenu::_on_send_to_backpack_button_pressed(const std::string& item_name) {
    const PotionTransfer result = record().send_potion_to_backpack(item_name);
    // An empty inventory and the endurance cap stop before the lists are refilled.
    if (result == PotionTransfer::source_empty || result == PotionTransfer::endurance_capped) {
        return;
    }
    update_storage();
}

// The way back has one early stop, an empty backpack entry; the endurance cap is tested just on
// the way in.
void MainMenu::_on_send_to_inventory_button_pressed(const std::string& item_name) {
    if (record().send_potion_to_inventory(item_name) == PotionTransfer::source_empty) {
        return;
    }
    update_storage();
}

}  // namespace gleam
