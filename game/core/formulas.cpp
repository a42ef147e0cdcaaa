/*
 * Works out game values from a level or count by simple linear rules, keeping no state and
 * checking no ranges.
 */
#include "game/core/formulas.h"

#include <cmath>

namespace gleam {

double get_tap_multiplier(int64_t lvl) {
    return static_cast<double>(lvl - 1) * 0.5 + 1.0;
}

double get_reward_multiplier(int64_t lvl) {
    // Nothing is taken off the level here, so level 1 already gives 1.1.
    return static_cast<double>(lvl) * 0.1 + 1.0;
}

int64_t get_auto_tap_multiplier(int64_t lvl) {
    return lvl;
}

double get_combo_fill_multiplier(int64_t lvl) {
    return static_cast<double>(lvl - 1) * 0.2 + 1.0;
}

double get_combo_reward_multiplier(int64_t lvl) {
    return static_cast<double>(lvl - 1) * 0.2 + 1.0;
}

double get_critical_chance(double x) {
    // An x of 2 gives 0.93; above 39.2 the threshold is negative and every draw exceeds it.
    return 1.0 - 0.02 - x * 0.025;
}

double get_offline_collection_boost(int64_t value) {
    return static_cast<double>(value - 1) * 0.2 + 1.0;
}

double get_offline_capacity_boost(int64_t value) {
    return static_cast<double>(value) * 750.0;
}

double get_offline_time_boost(int64_t value) {
    return static_cast<double>(value) * 60.0;
}

int64_t get_challenge_mode_time(int64_t endurance) {
    // Rounds down: endurance 3 gives 10 + 10 = 20 seconds.
    return 10 + static_cast<int64_t>(std::floor(static_cast<double>(endurance) * 3.5));
}

int64_t get_challenge_mode_level_limit(int64_t key_items) {
    // Two items give 29 and eight give 89.
    int64_t limit = key_items * 10 + 9;
    return limit >= 90 ? 91 : limit;
}

}  // namespace gleam
