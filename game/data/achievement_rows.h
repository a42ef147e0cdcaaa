#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "game/data/achievement_records.h"

namespace gleam {

struct PlayerData;

// One achievement: its key (order number, "_", title), what the plate says, what collecting it
// pays, and the goal that unlocks it. The record keeps the texts and rewards it was given; the
// goals are rules of the game and are always today's, so an old save is judged by today's rules.
struct AchievementRow {
    std::string_view key;
    std::string_view description;  // the goal, a line break, then a remark
    AchievementReward reward;
    std::function<bool(const PlayerData&)> reached;
};

struct AchievementCategoryRows {
    std::string_view category;  // "1Camp", "2Expedition", "3Main Menu"
    std::vector<AchievementRow> rows;
};

// Every achievement of the game, category by category, each in the trophy panel's order.
const std::vector<AchievementCategoryRows>& achievement_rows();

// The row of `key` in `category`, or null for a key no longer in the game.
const AchievementRow* achievement_row(std::string_view category, std::string_view key);

}  // namespace gleam
