#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace gleam {

struct PlayerData;

// The sub-panels of the two debug panels, the stats panel's five first.
enum class DebugTab {
    attributes,
    traits,
    tools,
    wallet,
    offline,
    building,
    gleamore,
    ingredients,
    potions,
    key_items,
};

// One line of a debug sub-panel: its node name and what it reads.
struct DebugLabel {
    std::string_view node;
    std::string text;
};
std::vector<DebugLabel> debug_labels(DebugTab tab, const PlayerData& record);

// A plus and minus pair beside a label. `change` gets +1 or -1, or for the wallet plus or minus
// the wallet step; the record's own operations keep every value within its bounds.
struct DebugStepper {
    std::string name;  // "health", "pick_auto", "key_item_9" ...
    DebugTab tab;
    std::function<void(PlayerData&, int64_t delta)> change;
};
const std::vector<DebugStepper>& debug_steppers();
// "pick_auto" -> "PickAuto", for the buttons' node names.
std::string camel_case(std::string_view name);

// The wallet step, cycling 1, 10 ... 1000000 and back to 1.
inline constexpr std::array<int64_t, 7> kWalletSteps = {1, 10, 100, 1000, 10000, 100000, 1000000};
int next_multiplier_counter(int counter);
int64_t wallet_step(int multiplier_counter);
// The time step, cycling 1 to 12 hours and back to 1.
inline constexpr int kMaxDebugHours = 12;
int next_hours_counter(int counter);

// Moves `last_seen` `seconds` into the past. A last-seen time that is missing or not a usable
// number counts from `now`, and the result never falls below 0, so the next measure of time away
// counts exactly the hours moved.
void move_last_seen_back(PlayerData& record, double now, double seconds);

// Back to a fresh start in levels, prices, totals, expedition history and tools; the wallet,
// the storage, the shops, the offline boosts, the later bosses, the achievements, the secrets
// and the settings stay.
void reset_progression(PlayerData& record);
void clear_storage(PlayerData& record);
void open_all_gates(PlayerData& record);
void empty_wallet(PlayerData& record);

}  // namespace gleam
