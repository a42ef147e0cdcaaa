#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/math.h"
#include "game/camp/camp_session.h"
#include "game/camp/combo_bar.h"
#include "game/camp/pop_up_stack.h"
#include "game/camp/tap_rules.h"
#include "game/camp/tapping_scene.h"

namespace gleam {

class AllStorageComponent;
class AnimationPlayer;
class ColorRect;
class ComboFlame;
class Label;
class Node2D;
class Particles2D;
class PowerUpManager;
class ProgressBar;
class TapBreakable;
class TapperMenu;
class TextureButton;
class TextureRect;
class WalletPanel;
struct PlayerData;

// The camp's clicker: taps that no control takes break ore rocks for gold (pickaxe) or training
// dummies for experience (sword). Its rules and state are the CampSession's; the tapper shows
// them, forwards taps and frames to it, and builds the targets, chests and power-ups it asks for.
class TapManager : public TappingScene {
  public:
    // Where the tapper's own space starts on the canvas: targets rest 500 below it.
    static constexpr Vec2 kOrigin{0.0, 420.0};
    static constexpr Vec2 kTargetSpawn{540.0, 0.0};

    TapManager();
    ~TapManager() override;
    std::string_view type_name() const override { return "TapManager"; }

    void setUp(TapperMenu* host, MasterNode* root);

    void set_player_data_variables();
    void setUpRewardNumber(double mod = 1.0, bool cancel = false);
    void setupTierForBreakable(bool reset = false);
    void spawn_gleamore();
    void spawn_dummy();
    void toggle_gleamore();
    void toggle_dummy();
    void update_currency_text_handler(double remainder);
    void update_range_text();
    void update_current_currency_time_away();
    // The shops spend from the record directly and then say what they changed: the session
    // takes it up and the wallet shows what is left.
    void after_purchase(CampSession::Purchase what);
    int get_currency_type() const;
    void reset_rewardsBar();
    void inventory_close();

    // Power-ups (tap_manager_luck.cpp).
    void spawn_power_up();
    // Starts a caught bonus, or lengthens the one of that type that runs.
    void spawn_power_up_UI(const std::string& type);
    void power_up_time_up(const std::string& type);

    // Treasure chests (tap_manager_luck.cpp).
    double get_treasure_odds(double offset = 0.0) const;
    void spawn_treasure_chest(double mod = 1.0);
    void treasure_reward();

    // One tap that no control consumed.
    void tap();

    void _on_toggle_gold_button_pressed();
    void _on_toggle_exp_button_pressed();
    void _on_shop_button_pressed();
    void _on_inventory_button_pressed();
    void _on_toggle_auto_gain_pressed();
    void _on_grind_button_pressed();

    // The combo bar's top, the value at which its meter is full.
    static constexpr int64_t progressBarLimit = static_cast<int64_t>(tap_rules::kComboLimit);

    // What the tapper shows: the wallet (null once freed), the target being tapped, the chest up
    // (null when none) and the column of running power-ups.
    WalletPanel* wallet() const { return live_wallet(); }
    TapBreakable* tapper_target() const { return tapper_target_; }
    TapBreakable* chest() const { return chest_; }
    const PowerUpManager* pup_manager() const { return pup_manager_; }

    // The rules and state of this visit; the tapper shows them. There from entry on.
    CampSession& session() { return *session_; }
    const CampSession& session() const { return *session_; }
    const Combo& combo() const { return session_->combo(); }
    // For tests: put the combo bar at a value, as a burst of taps would.
    void set_combo_value(double v);

    ProgressBar* reward_bar() const { return reward_bar_; }
    ProgressBar* combo_bar() const { return combo_view_.bar(); }
    Label* qty_label() const { return qty_label_; }
    TextureRect* reward_icon() const { return reward_icon_; }
    Label* combo_label() const { return combo_view_.label(); }
    bool combo_bar_activated() const { return combo_view_.bar_activated(); }
    bool combo_label_activated() const { return combo_view_.label_activated(); }
    TextureButton* gold_button() const { return gold_button_; }
    TextureButton* xp_button() const { return xp_button_; }

  protected:
    void _enter_tree() override;
    void _ready() override;
    void _exit_tree() override;
    void _process(double delta) override;
    void _unhandled_input(const InputEvent& event) override;

  private:
    class BreakShown;
    PopUpStack pop_ups_;
    bool gold_mode() const;
    PlayerData& record() const;
    void point_at_the_shop_once();
    void build_layout();
    void build_reward_bar();
    void build_buttons();
    void build_covers();
    TextureButton* add_face_button(Node& parent, const std::string& name, const std::string& face,
                                   Vec2 screen_at, const std::string& caption);
    void spawn_target(const std::string& scene, bool ore);
    void break_target();
    // The wallet shows the mode's balance after a payout.
    void show_payout();
    void show_balance();
    void show_reward_threshold();
    void show_tier(int64_t tier);
    void switch_currency(bool to_gold);
    void show_pop_up(const std::string& text, double size, double amount, bool customize);
    void refresh_auto_caption();
    void highlight_mode();
    WalletPanel* live_wallet() const;
    void apply_power_up(const std::string& type);
    void free_chest();
    // The chest's payout, its toasts, its loot's pictures and the confetti.
    void show_chest_reward(const CampSession::ChestReward& reward);
    bool storage_open() const;
    void storage_covers(bool shown);

    TapperMenu* parent_host_ = nullptr;
    WalletPanel* wallet_ = nullptr;
    TapBreakable* tapper_target_ = nullptr;
    TapBreakable* chest_ = nullptr;
    AllStorageComponent* inventoryInst_ = nullptr;
    PowerUpManager* pup_manager_ = nullptr;
    std::optional<CampSession> session_;
    std::weak_ptr<void> wallet_life_;
    std::weak_ptr<void> target_life_;
    std::weak_ptr<void> chest_life_;
    std::weak_ptr<void> inventory_life_;

    ProgressBar* reward_bar_ = nullptr;
    Label* qty_label_ = nullptr;
    TextureRect* reward_icon_ = nullptr;
    ComboBar combo_view_{{{1.0f, 0.78f, 0.2f, 1.0f}, {1.0f, 1.0f, 1.0f, 1.0f}}};
    TextureButton* gold_button_ = nullptr;
    TextureButton* xp_button_ = nullptr;
    TextureButton* auto_button_ = nullptr;
    Label* auto_caption_ = nullptr;
    ColorRect* gold_glow_ = nullptr;
    ColorRect* xp_glow_ = nullptr;
};

}  // namespace gleam
