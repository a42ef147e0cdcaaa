#pragma once

#include <cstdint>
#include <string>

#include "game/core/time_away.h"

namespace gleam {

struct PlayerData;

// What a time away is worth, and the texts of the away panel that explain it.
struct OfflineReward {
    int64_t minutes = 0;       // full minutes counted, after the time cap
    double boost = 1.0;        // the collection boost's factor
    double time_limit = 60.0;  // minutes
    double point_cap = 750.0;  // per currency, before the avarice bonus
    double potential = 0.0;    // both currencies before any cap
    double adjusted = 0.0;     // both currencies after the caps, before the bonus
    bool was_capped = false;
    double avarice_bonus = 1.0;  // factor
    double experience = 0.0;     // paid, bonus included
    double gold = 0.0;
    int64_t ratio = 50;  // percent paid as experience

    std::string upgrade_info;
    std::string total_reward;
    std::string time_gone;
};

// The reward for `away` with the record's ratio, offline boosts and avarice. Values a save can
// hold but the rules do not mean (a ratio outside 0-100, boost levels below 1) are read at their
// nearest meaningful value, and nothing is ever negative.
OfflineReward compute_offline_reward(const TimeAway& away, const PlayerData& record);

// Adds the reward to the wallet and the lifetime totals.
void pay_offline_reward(const OfflineReward& reward, PlayerData& record);

}  // namespace gleam
