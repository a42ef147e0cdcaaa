/*
 * Connects the game root, its top layer and the player's record for the rest of the game. setup
 * stores raw pointers together with weak life tokens, and the pointers are used only after their
 * token is checked. Toasts go through one queue: the notification calls append to it and wake
 * _process, which shows one entry at a time and sleeps again once the queue is empty. The wallet
 * bar and covering fades go straight into the top layer and are remembered by the same
 * pointer-and-token pair.
 */
#include "game/core/utils.h"

#include <algorithm>
#include <stdexcept>

#include "engine/canvas/canvas_item.h"
#include "engine/world/world.h"
#include "game/core/master_node.h"
#include "game/core/notification_panel.h"
#include "game/core/transition_screen.h"
#include "game/core/wallet_panel.h"
#include "game/data/item_records.h"
#include "game/data/player_data.h"

namespace gleam {

namespace {

constexpr const char* kAchievementToast = "Achievement unlocked!";
// The drain's countdown sums frame times, which miss 0.2 s by a rounding error; the slack keeps
// toasts on the frame where 0.2 s have passed.
constexpr double kToastTimeSlack = 1e-9;

}  // namespace

Utils::Utils()
    : Node("Utils"),
      formulaData(tool_formula_table()),
      breakable_upgrade_data(breakable_tier_table()),
      active_expedition_reward_info(challenge_loot_table()) {}

void Utils::setup(MasterNode* master, CanvasLayer* top, CanvasLayer* middle) {
    Master_node = master;
    Top_ui = top;
    Mid_ui = middle;
    root_life_ = life_of(master);
    top_life_ = life_of(top);
}

MasterNode& Utils::root() const {
    if (!Master_node || root_life_.expired()) {
        throw std::logic_error("Utils: the game root has not called setup (or is gone)");
    }
    return *Master_node;
}

CanvasLayer& Utils::top_layer() const {
    if (!Top_ui || top_life_.expired()) {
        throw std::logic_error("Utils: no top layer; the game root must call setup first");
    }
    return *Top_ui;
}

// Returns null instead of throwing, unlike record(), so numberize works before setup.
PlayerData* Utils::current_record() const {
    return Master_node && !root_life_.expired() ? &Master_node->player_data : nullptr;
}

std::string Utils::numberize(double value) const {
    const PlayerData* r = current_record();
    return gleam::numberize(value, r ? number_notation_of(*r) : NumberNotation::suffixes);
}

PlayerData& Utils::record() const {
    return root().player_data;
}

// top_layer is called only for its throw, so nothing is queued before setup. Zeroing the timeout
// cuts short a wait in progress and makes the next frame show the front entry.
void Utils::queue_notification(NotificationEntry entry) {
    top_layer();
    notifications.push_back(std::move(entry));
    notification_array_timeout = 0.0;
    set_process(true);
}

void Utils::spawn_notification(std::string _name, int64_t quantity) {
    queue_notification({std::move(_name), quantity});
}

// Only the latest caller's floor counts, and it lapses by itself when that owner dies.
void Utils::keep_toasts_below(const Node& owner, double bottom) {
    toast_floor_life_ = owner.life();
    toast_floor_ = bottom;
}

void Utils::spawn_achievement_notification() {
    PlayerData& data = record();
    queue_notification({kAchievementToast, 0});
    data.has_rewards_to_collect = true;
}

void Utils::notification(const std::string& name, int64_t qty) {
    spawn_notification(name, qty);
}

// Unlike spawn_achievement_notification, this leaves has_rewards_to_collect untouched.
void Utils::achievement_unlocked() {
    queue_notification({kAchievementToast, 0});
}

void Utils::_process(double delta) {
    notification_array_timeout -= delta;
    if (notification_array_timeout > kToastTimeSlack) {
        return;
    }
    // Three toasts queued together appear on the next frame, then about 0.2 s and 0.4 s later; the
    // expiry after that finds the queue empty and stops processing.
    notification_array_timeout = TIME;
    if (notifications.empty() || !Top_ui || top_life_.expired()) {
        notifications.clear();
        set_process(false);
        return;
    }
    show_next_notification();
}

void Utils::show_next_notification() {
    NotificationEntry entry = std::move(notifications.front());
    notifications.pop_front();
    auto toast = std::make_unique<NotificationPanel>();
    toast->set_label(this, std::move(entry.name), entry.qty);
    if (!toast_floor_life_.expired()) {
        constexpr double kGap = 8.0;
        // A floor of 300 gives a start of 308, unless kStartY is already the larger value.
        toast->set_start_y(std::max(NotificationPanel::kStartY, toast_floor_ + kGap));
    }
    Top_ui->add_child(std::move(toast));
    notification_spawned.emit();
}

WalletPanel* Utils::spawn_wallet_bar() {
    PlayerData& data = record();
    WalletPanel* bar = top_layer().add_child(std::make_unique<WalletPanel>());
    // The bar reads the notation setting through the tree, so it is added to the layer before its
    // labels are filled.
    bar->update_all_labels(data);
    wallet_ = bar;
    wallet_life_ = bar->life();
    return bar;
}

WalletPanel* Utils::get_wallet_ref() const {
    return wallet_life_.expired() ? nullptr : wallet_;
}

Transition_Screen* Utils::spawn_transition_screen(bool fadeIn, std::function<void()> callback) {
    auto fade = std::make_unique<Transition_Screen>();
    fade->setup(fadeIn, std::move(callback));
    Transition_Screen* placed = top_layer().add_child(std::move(fade));
    if (fadeIn) {
        covering_fade_ = placed;
        covering_fade_life_ = placed->life();
    }
    return placed;
}

bool Utils::transition_in_progress() const {
    // The token is tested first because covering_fade_ dangles once the fade has been freed.
    return !covering_fade_life_.expired() && covering_fade_->is_running();
}

void Utils::restock_merchants_gleamore_supply() {
    PlayerData& data = record();
    for (const auto& [key, entry] : Gleamore::gleamore_data()) {
        // Sets each stock to its maximum instead of adding, so repeated calls change nothing more.
        data.gleamore_stock.insert_or_assign(entry.name, entry.stock_max_size);
    }
}

bool Utils::has_second_upgrades_set_key_item() const {
    return record().inventory.contains(std::string("Sun Fragment"));
}

bool Utils::has_third_upgrades_set_key_item() const {
    return record().inventory.contains(std::string("Evil Effigy"));
}

bool Utils::is_os_mobile() const {
    std::string platform = world().os().platform_name();
    return platform == "Android" || platform == "iOS";
}

}  // namespace gleam
