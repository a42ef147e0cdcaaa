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
#include "game/core/numberize.h"
#include "game/core/utils_tables.h"
#include "game/data/record_notifier.h"

namespace gleam {

class CanvasLayer;
class MasterNode;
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
// the game formulas and tables, the toast queue, the wallet bar and the fades. It lives before
// and after the game scene; until the game root calls setup it has no layers and refuses to show
// anything.
class Utils : public Node, public RecordNotifier {
  public:
    Utils();
    std::string_view type_name() const override { return "Utils"; }

    void setup(MasterNode* master, CanvasLayer* top, CanvasLayer* middle);
    // The root's live record (it follows a data reset), or null before setup.
    PlayerData* current_record() const;

    // Formulas (see formulas.h).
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

    const FormulaTable& formulaData;
    const BreakableTierTable& breakable_upgrade_data;
    const ChallengeLootTable& active_expedition_reward_info;

    MasterNode* Master_node = nullptr;
    CanvasLayer* Top_ui = nullptr;
    CanvasLayer* Mid_ui = nullptr;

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
