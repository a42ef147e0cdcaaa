/*
 * Turns a player record into the lines of the statistics list, each a label's node name with its
 * finished text. player_stats_rows puts an English caption before a whole number, a two-decimal
 * number or a formatted time. Nothing here keeps state or changes the record, so equal records
 * give equal lines.
 */
#include "game/menu/player_stats_rules.h"

#include <algorithm>
#include <cinttypes>
#include <cstdio>

#include "game/data/player_data.h"

namespace gleam {

namespace {

constexpr int64_t kMinutesPerMonth = 30 * 24 * 60;
constexpr int64_t kMinutesPerDay = 24 * 60;

std::string whole(std::string_view prefix, int64_t value, std::string_view suffix = "") {
    return std::string(prefix) + std::to_string(value) + std::string(suffix);
}

// Not abbreviated: a million and a quarter shows every digit.
std::string fixed2(double value) {
    // The largest double has 309 digits before the point; with a sign, two decimals and the
    // closing zero it still fits.
    char text[400];
    std::snprintf(text, sizeof text, "%.2f", value);
    return text;
}

std::string two_decimals(std::string_view prefix, double value) {
    return std::string(prefix) + fixed2(value);
}

}  // namespace

std::string format_time_played(int64_t seconds) {
    // A negative time counts as zero and reads "00h:00m:00s".
    const int64_t t = std::max<int64_t>(seconds, 0);
    char text[64];
    // The 02 is a least width, not a limit: 100 hours take three digits.
    std::snprintf(text, sizeof text, "%02" PRId64 "h:%02" PRId64 "m:%02" PRId64 "s", t / 3600,
                  (t % 3600) / 60, t % 60);
    return text;
}

std::string format_expedition_time(int64_t minutes) {
    const int64_t t = std::max<int64_t>(minutes, 0);
    char text[80];
    // Each field takes what the larger ones leave: 50000 minutes are one month of 43200, then 4
    // days, 17 hours and 20 minutes, so "01M:04D:17h:20m". The hours can come straight from t %
    // kMinutesPerDay because a month is a whole number of days.
    std::snprintf(text, sizeof text, "%02" PRId64 "M:%02" PRId64 "D:%02" PRId64 "h:%02" PRId64 "m",
                  t / kMinutesPerMonth, (t % kMinutesPerMonth) / kMinutesPerDay,
                  (t % kMinutesPerDay) / 60, t % 60);
    return text;
}

std::vector<PlayerStatsRow> player_stats_rows(const PlayerData& r) {
    const bool away = r.active_expedition;
    // The value arrives already formatted; during an expedition it is dropped and only the caption
    // is kept.
    auto or_in_progress = [away](std::string_view prefix, std::string value) {
        return away ? std::string(prefix) + "In Progress..." : std::string(prefix) + value;
    };
    // The node names are literals, so their views outlive the record. The panel finds its labels
    // by them, so each must be unique and must not depend on the record. The expedition count is
    // shown one lower than stored: 1 reads "Expedition Count: 0".
    return {
        {"ExpeditionsCountLabel", whole("Expedition Count: ", r.expedition_count - 1)},
        {"LongestExpeditionCountLabel", whole("Longest Expedition: ", r.longest_expedition, "m")},
        {"TotalExpLabel", or_in_progress("Total Experience Earned: ", fixed2(r.total_experience))},
        {"TotalInsLabel",
         or_in_progress("Total Insight Earned: ", std::to_string(r.total_insight))},
        {"TotalGoldLabel", or_in_progress("Total Gold Earned: ", fixed2(r.total_gold))},
        {"GatesOpenedLabel", whole("Gates Opened: ", r.latest_gate_opened)},
        {"SwordLabel", whole("Sword Level: ", r.sword_level)},
        {"SwordAutoTapLabel", whole("Sword AutoTap Level: ", r.sword_auto_tap)},
        {"SwordComboEaseLabel", whole("Sword Combo Ease Level: ", r.sword_combo_ease)},
        {"SwordComboBoostLabel", whole("Sword Combo Boost Level: ", r.sword_combo_boost)},
        {"PickLabel", whole("Pickaxe Level: ", r.pickaxe_level)},
        {"PickAutoTapLabel", whole("Pickaxe AutoTap Level: ", r.pickaxe_auto_tap)},
        {"PickComboEaseLabel", whole("Pickaxe Combo Ease Level: ", r.pickaxe_combo_ease)},
        {"PickComboBoostLabel", whole("Pickaxe Combo Boost Level: ", r.pickaxe_combo_boost)},
        {"MineHighestFloorLabel", whole("Mine Highest Floor: ", r.highest_floor_gold)},
        {"DungeonHighestFloorLabel", whole("Dungeon Highest Floor: ", r.highest_floor_exp)},
        {"TotalPotionsLabel", whole("Total Potions Consumed: ", r.total_potions_consumed)},
        {"DefeatedByMonsterLabel",
         or_in_progress("Defeated By A Monster: ", std::to_string(r.defeated_by_monsters))},
        {"MonstersDefeatedLabel",
         or_in_progress("Monsters Defeated: ", std::to_string(r.monsters_defeated))},
        {"TotalTimePlayedLabel", "Total Time Played: " + format_time_played(r.total_time_played)},
        {"TotalOfflineExperienceLabel",
         two_decimals("Total Offline Experience: ", r.total_offline_exp_reward)},
        {"TotalOfflineGoldLabel", two_decimals("Total Offline Gold: ", r.total_offline_gps_reward)},
        {"TotalDummiesDestroyedLabel",
         whole("Total Dummies Destroyed: ", r.total_dummies_destroyed)},
        {"TotalGleamoreMinedLabel", whole("Total Gleamore Mined: ", r.total_gleamore_destroyed)},
        {"TotalExpeditionTime",
         away ? std::string("Total expedition time: In Progress...")
              : "Total Expedition Time: " + format_expedition_time(r.total_expedition_time)},
    };
}

}  // namespace gleam
