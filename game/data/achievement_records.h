#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "game/data/ordered_map.h"

namespace gleam {

inline constexpr std::string_view kCampAchievements = "1Camp";
inline constexpr std::string_view kExpeditionAchievements = "2Expedition";
inline constexpr std::string_view kMainMenuAchievements = "3Main Menu";

// What collecting an achievement pays. `type` is "Building Material", "Gleamore", "Ingredient",
// "Potion" or "Currency"; `size` is set for ore only.
struct AchievementReward {
    std::string type;
    std::string name;
    std::string size;
    int64_t quantity = 0;
    bool operator==(const AchievementReward&) const = default;
};

struct AchievementEntry {
    bool achieved = false;
    std::string description;  // the goal, a line break, then a remark
    bool reward_collected = false;
    std::string date_unlocked;  // MM/DD/YYYY
    AchievementReward reward;
    bool operator==(const AchievementEntry&) const = default;
};

// Unlocked and not yet paid.
inline bool reward_waits(const AchievementEntry& entry) {
    return entry.achieved && !entry.reward_collected;
}

// The title of an achievement key: the part after the order number ("0000_100 Taps" ->
// "100 Taps").
std::string achievement_title(std::string_view key);

// "Wood x 3 (Building Material)".
std::string reward_text(const AchievementReward& reward);

// Achievement key ("0000_100 Taps": order number, "_", title) to its entry.
using AchievementCategory = OrderedMap<std::string, AchievementEntry>;

// Category key ("1Camp", "2Expedition", "3Main Menu") to its achievements.
using AchievementTable = OrderedMap<std::string, AchievementCategory>;

// A fresh copy of the full table, every entry locked.
AchievementTable default_achievements();

}  // namespace gleam
