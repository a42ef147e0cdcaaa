#pragma once

#include <cstdint>

namespace gleam {

// The shared game formulas. Levels start at 1; every caller passes the record's level as is.

// Tap damage and the taps the reward bar needs, from the tool level.
double get_tap_multiplier(int64_t lvl);
// Currency a breakable pays, from the tool level.
double get_reward_multiplier(int64_t lvl);
// Per-second auto-tap gain, from the auto-tap level: a whole factor (the shop shows "1x > 2x").
int64_t get_auto_tap_multiplier(int64_t lvl);
// How fast taps fill the combo bar, from the combo-ease level.
double get_combo_fill_multiplier(int64_t lvl);
// Reward factor while the combo runs, from the combo-boost level.
double get_combo_reward_multiplier(int64_t lvl);
// Threshold a uniform draw in [0, 1) must exceed for a critical hit; `x` is the caller's reward
// multiplier, so a critical happens with probability 0.02 + 0.025 x.
double get_critical_chance(double x);
// Offline point factor from the record's `offline_collection_boost`.
double get_offline_collection_boost(int64_t value = 1);
// Cap on each offline currency, in points, from `offline_capacity_boost`.
double get_offline_capacity_boost(int64_t value = 1);
// Cap on the counted time away, in minutes, from `offline_time_boost`.
double get_offline_time_boost(int64_t value = 1);
// Length of a challenge run in whole seconds, from the endurance attribute.
int64_t get_challenge_mode_time(int64_t endurance);
// Highest challenge level from the number of distinct key items owned; nine items give 91, the
// absolute limit, rather than 99.
int64_t get_challenge_mode_level_limit(int64_t key_items);

}  // namespace gleam
