#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/math.h"
#include "engine/node.h"
#include "game/core/formulas.h"
#include "game/core/item_names.h"
#include "game/core/numberize.h"
#include "game/core/screen_id.h"
#include "game/core/utils_tables.h"
#include "game/data/record_notifier.h"

namespace gleam {

class CanvasLayer;
class MasterNode;
class Screen;
class Transition_Screen;
class WalletPanel;
struct PlayerData;

// One queued toast: a quantity of 0 or less shows the bare name.
struct NotificationEntry {
    std::string name;
    int64_t qty = 1;
    bool operator==(const NotificationEntry&) const = default;
};

// The shared services of the whole run, a child of the tree's root reachable as "/root/Utils":
// the game formulas and tables, the toast queue, the wallet bar, the fades and the screen
// changes. It lives before and after the game scene; until the game root calls setup it has no
// layers and refuses to show anything.
class Utils : public Node, public RecordNotifier {
  public:
    Utils();
    std::string_view type_name() const override { return "Utils"; }

    void setup(MasterNode* master, CanvasLayer* top, CanvasLayer* middle);
    // The root's live record (it follows a data reset), or null before setup.
    PlayerData* current_record() const;

    // Formulas (see formulas.h).
    double get_tap_multiplier(int64_t lvl) const { return gleam::get_tap_multiplier(lvl); }
    double get_reward_multiplier(int64_t lvl) const { return gleam::get_reward_multiplier(lvl); }
    int64_t get_auto_tap_multiplier(int64_t lvl) const {
        return gleam::get_auto_tap_multiplier(lvl);
    }
    double get_combo_fill_multiplier(int64_t lvl) const {
        return gleam::get_combo_fill_multiplier(lvl);
    }
    double get_combo_reward_multiplier(int64_t lvl) const {
        return gleam::get_combo_reward_multiplier(lvl);
    }
    double get_critical_chance(double x) const { return gleam::get_critical_chance(x); }
    double get_offline_collection_boost(int64_t value = 1) const {
        return gleam::get_offline_collection_boost(value);
    }
    double get_offline_capacity_boost(int64_t value = 1) const {
        return gleam::get_offline_capacity_boost(value);
    }
    double get_offline_time_boost(int64_t value = 1) const {
        return gleam::get_offline_time_boost(value);
    }
    int64_t get_challenge_mode_time(int64_t endurance) const {
        return gleam::get_challenge_mode_time(endurance);
    }
    int64_t get_challenge_mode_level_limit(int64_t key_items) const {
        return gleam::get_challenge_mode_level_limit(key_items);
    }
    // In the player's notation once the root is set up.
    std::string numberize(double value) const;

    // Toasts. Each call puts the next toast on screen on the following frame; further toasts
    // follow TIME seconds apart, in queue order.
    void spawn_notification(std::string _name = "", int64_t quantity = 1);
    // Also marks the record as having rewards to collect, at once.
    void spawn_achievement_notification();
    // While `owner` lives, new toasts start below the canvas height `bottom`: an open panel
    // keeps its header readable.
    void keep_toasts_below(const Node& owner, double bottom);

    // The record's toasts.
    void notification(const std::string& name, int64_t qty) override;
    void achievement_unlocked() override;

    // A wallet bar in the top layer showing the record; the caller frees it when it leaves.
    WalletPanel* spawn_wallet_bar();
    // The wallet bar most recently spawned, or null once it has been freed.
    WalletPanel* get_wallet_ref() const;

    // A fade in the top layer: covering when `fadeIn`, uncovering otherwise. `callback` runs
    // when it is complete.
    Transition_Screen* spawn_transition_screen(bool fadeIn, std::function<void()> callback = {});
    // True from the start of a covering fade until it has run its callback: screen-change
    // buttons ignore presses meanwhile.
    bool transition_in_progress() const;

    // The callback of a covering fade: build the new screen through the root, save, and free
    // the screen that asked.
    void transition_to(ScreenId to, Screen* caller);
    void transition_to_menu(Screen* caller);
    void transition_to_tapper(Screen* caller);
    void transition_to_expedition(Screen* caller);

    // Fills the merchant's ore stock up to each size's maximum.
    void restock_merchants_gleamore_supply();
    // The key items that lift the blacksmith's restrictions at levels 4 and 7.
    bool has_second_upgrades_set_key_item() const;
    bool has_third_upgrades_set_key_item() const;
    // Android and iOS.
    bool is_os_mobile() const;

    static constexpr double TIME = 0.2;
    static constexpr Color green_color{0.35f, 0.9f, 0.4f, 1.0f};
    static constexpr Color red_color{0.66f, 0.13f, 0.0f, 1.0f};
    static constexpr int64_t SECOND_SET_LEVEL_RESTRICTION = 4;
    static constexpr int64_t THIRD_SET_LEVEL_RESTRICTION = 7;

    static constexpr std::string_view gleamore = item_names::gleamore;
    static constexpr std::string_view t_shard = item_names::t_shard;
    static constexpr std::string_view t_chunk = item_names::t_chunk;
    static constexpr std::string_view t_slab = item_names::t_slab;
    static constexpr std::string_view small = item_names::small;
    static constexpr std::string_view med = item_names::med;
    static constexpr std::string_view big = item_names::big;
    static constexpr std::string_view wood = item_names::wood;
    static constexpr std::string_view stone = item_names::stone;
    static constexpr std::string_view building = item_names::building;

    const FormulaTable& formulaData;
    const BreakableTierTable& breakable_upgrade_data;
    const ChallengeLootTable& active_expedition_reward_info;

    MasterNode* Master_node = nullptr;
    CanvasLayer* Top_ui = nullptr;
    CanvasLayer* Mid_ui = nullptr;

    // Mirrors of the power-ups that run now; the camp tapper sets and clears them.
    bool PUP_POWER_UP = false;
    bool PUP_PIRATE_LUCK = false;
    bool PUP_TIME_IS_MONEY = false;

    double notification_array_timeout = TIME;
    std::deque<NotificationEntry> notifications;

    // A toast has just been placed in the top layer.
    Signal<> notification_spawned;

  protected:
    void _process(double delta) override;

  private:
    MasterNode& root() const;
    CanvasLayer& top_layer() const;
    PlayerData& record() const;
    void queue_notification(NotificationEntry entry);
    void show_next_notification();

    std::weak_ptr<void> root_life_;
    std::weak_ptr<void> top_life_;
    WalletPanel* wallet_ = nullptr;
    std::weak_ptr<void> wallet_life_;
    Transition_Screen* covering_fade_ = nullptr;
    std::weak_ptr<void> covering_fade_life_;
    std::weak_ptr<void> toast_floor_life_;
    double toast_floor_ = 0.0;
};

}  // namespace gleam
