#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "game/core/screen.h"
#include "game/data/stat.h"
#include "game/menu/main_buttons.h"
#include "game/menu/secret_rules.h"
#include "game/menu/stat_info.h"

namespace gleam {

class AttributesAndTraitsNode;
class DebugItemGeneratorPanel;
class DebugPanel;
class DiscordNode;
class HelpNode;
class InventoryNode;
class Panel;
class PlayerStatsNode;
class PotionAndBackpackNode;
class SettingsNode;
class StatInfoPanel;
class SecretNode;
class SupportUsNode;
class TextureButton;
class WalletPanel;
struct PlayerData;

// The Main Menu: the hero's attributes and traits, the potions packed for the next expedition,
// and the row of main buttons whose panels open one at a time.
class MainMenu : public Screen {
  public:
    static constexpr int64_t max_level = 60;
    static constexpr int64_t max_value_for_progress_bars = 600;

    MainMenu();
    std::string_view type_name() const override { return "MainMenu"; }

    void setUp(MasterNode* master) override;

    bool offers_expedition_complete_attention() const override { return true; }
    void expedition_complete_attention() override;

    void update_wallet_labels();
    // Every amount on the screen again, after the player chose another notation.
    void refresh_numbers();
    // Every main button but the one whose key is `except`; an unknown key leaves all eight.
    void enable_all_buttons(std::string_view except);
    void disable_all_buttons(std::string_view except);
    // The notification face when rewards wait in the trophy list, or when `adjust_now`.
    void adjust_settings_btn_texture(bool adjust_now = false);

    // The help pages' and the support message's texts.
    void update_menu_texts();
    // Every label of both debug panels.
    void update_all_DEBUG();

    void update_game_menu_panel_attributes();
    void update_game_menu_panel_traits();
    void update_storage();

    // The price buttons of every stat.
    void on_experience_price_button_pressed(Stat stat);
    void on_insight_price_button_pressed(Stat stat);

    void _on_send_to_backpack_button_pressed(const std::string& item_name);
    void _on_send_to_inventory_button_pressed(const std::string& item_name);

    // A press on a main button, by its key ("help", "backpack" ...).
    void on_main_button_pressed(std::string_view key);
    bool is_panel_open(std::string_view key) const;

    WalletPanel* wallet = nullptr;
    // What each stat does, from the rules of the screens that use it; set by the screen list.
    StatEffects stat_effects;
    bool help_panel_visible = false;
    bool support_us_panel_visible = false;
    bool inventory_panel_visible = false;
    bool player_stats_panel_visible = false;
    bool discord_panel_visible = false;
    bool debug_panel_visible = false;
    std::string os_name;
    HiddenPresses hidden_presses;

    void _on_secret_button_pressed();
    void _on_secret_menu_button_pressed();
    void _on_super_secret_button_pressed();
    void _on_secret_close_button_pressed();
    void _on_show_debug_button_pressed();
    void _on_inventory_button_pressed();
    void _on_stats_button_pressed();

  protected:
    void _ready() override;
    void _exit_tree() override;

  private:
    void build_status_bar();
    void build_main_buttons();
    void build_content_areas();
    void build_panels();
    // Help, statistics, support, community, the secret chain and the debug panels, with their
    // hidden controls (main_menu_side_panels.cpp).
    void build_side_panels();
    // What a main button's press does before its panel opens or closes.
    void before_toggle(std::string_view key, bool opening);
    TextureButton* add_face_button(Node& parent, std::string name, std::string_view face,
                                   Vec2 position);

    void on_settings_button_pressed(const MainButton& entry);
    void open_panel(const MainButton& entry, bool with_sound);
    void close_panel(const MainButton& entry);
    void set_all_main_buttons_disabled(std::string_view except, bool disabled);
    void show_face(const MainButton& entry, bool close_face);
    bool* flag_of(std::string_view key);
    const bool* flag_of(std::string_view key) const;
    TextureButton* button_of(std::string_view key) const;
    Control* panel_of(std::string_view key) const;
    Control* area_of(ContentArea area) const;
    void refresh_after_purchase();
    void on_stat_info_pressed(Stat stat);
    StatInfoPanel* stat_info_ = nullptr;
    // A new player's next step pulses: the Camp until its first visit, then the Expedition once.
    void point_at_first_steps();
    bool camp_pointed_at_ = false;

    PlayerData& record() const;
    std::string today() const;

    TextureButton* tap_screen_button_ = nullptr;
    TextureButton* expedition_screen_button_ = nullptr;
    TextureButton* secret_menu_button_ = nullptr;
    AttributesAndTraitsNode* attributes_ = nullptr;
    PotionAndBackpackNode* potions_ = nullptr;
    InventoryNode* inventory_ = nullptr;
    SettingsNode* settings_ = nullptr;
    HelpNode* help_ = nullptr;
    PlayerStatsNode* player_stats_ = nullptr;
    SupportUsNode* support_us_ = nullptr;
    DiscordNode* discord_ = nullptr;
    SecretNode* secret_ = nullptr;
    TextureButton* super_secret_button_ = nullptr;
    DebugPanel* debug_ = nullptr;
    DebugItemGeneratorPanel* item_generator_ = nullptr;
    std::weak_ptr<void> wallet_life_;
};

}  // namespace gleam
