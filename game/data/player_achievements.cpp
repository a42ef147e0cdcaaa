#include <functional>
#include <iostream>
#include <string_view>
#include <vector>

#include "game/data/player_data.h"

namespace gleam {

namespace {

// The condition that unlocks one achievement, found by the achievement's key. The table in the
// record carries the texts and rewards; the conditions are rules of the game and stay here, so
// an old save's table is judged by today's rules.
struct Goal {
    std::string_view key;
    std::function<bool(const PlayerData&)> reached;
};

Goal at_least(std::string_view key, int64_t PlayerData::*counter, int64_t threshold) {
    return {key, [=](const PlayerData& record) { return record.*counter >= threshold; }};
}

Goal flag(std::string_view key, bool PlayerData::*set) {
    return {key, [=](const PlayerData& record) { return record.*set; }};
}

Goal stat_at_least(std::string_view key, Stat stat, int64_t threshold) {
    return {key, [=](const PlayerData& record) { return record.level(stat) >= threshold; }};
}

const std::vector<Goal>& camp_goals() {
    static const std::vector<Goal> goals = {
        at_least("0000_100 Taps", &PlayerData::total_camp_tap_count, 100),
        at_least("0010_500 Taps", &PlayerData::total_camp_tap_count, 500),
        at_least("0020_1k Taps", &PlayerData::total_camp_tap_count, 1000),
        at_least("0030_10k Taps", &PlayerData::total_camp_tap_count, 10000),
        at_least("0040_30k Taps", &PlayerData::total_camp_tap_count, 30000),
        at_least("0050_70k Taps", &PlayerData::total_camp_tap_count, 70000),
        at_least("0060_120k Taps", &PlayerData::total_camp_tap_count, 120000),
        at_least("0070_200k Taps", &PlayerData::total_camp_tap_count, 200000),
        // "Beat level N": the highscore is the level reached, one past the level beaten.
        at_least("0080_Challenge Accepted", &PlayerData::active_tapper_highscore, 11),
        at_least("0090_Challenge-switch Engage", &PlayerData::active_tapper_highscore, 31),
        at_least("0100_Challenge Underway", &PlayerData::active_tapper_highscore, 61),
        at_least("0110_Challenge Completed", &PlayerData::active_tapper_highscore, 91),
        at_least("0120_Captain Toad", &PlayerData::backpack_space, 6),
        at_least("0130_Backpack Of Holding", &PlayerData::backpack_space, 12),
        at_least("0140_So, A Purse", &PlayerData::backpack_space, 18),
        at_least("0150_Mighty Pickaxe", &PlayerData::pickaxe_level, 10),
        at_least("0160_Legendary Sword", &PlayerData::sword_level, 10),
    };
    return goals;
}

const std::vector<Goal>& expedition_goals() {
    static const std::vector<Goal> goals = {
        at_least("0000_First Steps", &PlayerData::expedition_count, 1),
        at_least("0005_Forward", &PlayerData::expedition_count, 5),
        at_least("0010_Will of Steel", &PlayerData::expedition_count, 10),
        at_least("0020_First Encounter", &PlayerData::longest_expedition, 6),
        flag("0030_Rise Above Monsters", &PlayerData::boss_1),
        flag("0040_You Slimed Me", &PlayerData::boss_2),
        flag("0050_Now You Orc Me", &PlayerData::boss_3),
        flag("0060_Hold The Sun In Your Hands", &PlayerData::boss_4),
        flag("0070_Dwarf Metal", &PlayerData::boss_5),
        flag("0080_Cursed Gold", &PlayerData::boss_6),
        flag("0090_Crimson Crystals", &PlayerData::boss_7),
        flag("0100_Haunted Mask", &PlayerData::boss_8),
        flag("0110_Demon Crest", &PlayerData::boss_9),
        flag("0120_The Helmet Of A Future Knight", &PlayerData::boss_10),
    };
    return goals;
}

const std::vector<Goal>& main_menu_goals() {
    // The first gate, half of the levels, and the top.
    constexpr int64_t first_gate = PlayerData::max_level / 20;
    constexpr int64_t half = PlayerData::max_level / 2;
    constexpr int64_t top = PlayerData::max_level;
    static const std::vector<Goal> goals = {
        stat_at_least("0000_Heart Health", Stat::health, first_gate),
        stat_at_least("0010_Hearty Glow", Stat::health, half),
        stat_at_least("0020_Healthy As Can Be", Stat::health, top),
        stat_at_least("0030_Fight To Keep Going", Stat::endurance, first_gate),
        stat_at_least("0040_JSS", Stat::endurance, half),
        stat_at_least("0050_For Those About To Endure", Stat::endurance, top),
        stat_at_least("0060_Work Harder Than Everyone Else", Stat::power, first_gate),
        stat_at_least("0070_Inner Strength", Stat::power, half),
        stat_at_least("0080_Overwhelming Strength Is Boring", Stat::power, top),
        stat_at_least("0090_Flip A Coin", Stat::luck, first_gate),
        stat_at_least("0100_Better To Be Lucky Than Good", Stat::luck, half),
        stat_at_least("0110_Winner, Winner, Gleamore Dinner", Stat::luck, top),
        stat_at_least("0120_The Root Of All Evil", Stat::avarice, first_gate),
        stat_at_least("0130_Are You Happy Now", Stat::avarice, half),
        stat_at_least("0140_A Wolf Is Born", Stat::avarice, top),
        stat_at_least("0150_Open Your Eyes", Stat::awareness, first_gate),
        stat_at_least("0160_Foresight", Stat::awareness, half),
        stat_at_least("0170_Eyes In The Back Of Your Head", Stat::awareness, top),
        stat_at_least("0180_Sic Parvis Magna", Stat::collector, first_gate),
        stat_at_least("0190_Treasure Hunter", Stat::collector, half),
        stat_at_least("0200_Two Of Everything", Stat::collector, top),
        stat_at_least("0210_Seeing With More Than Your Eyes", Stat::perception, first_gate),
        stat_at_least("0220_Wait And Listen", Stat::perception, half),
        stat_at_least("0230_The World In The Palm Of My Hands", Stat::perception, top),
    };
    return goals;
}

const Goal* goal_for(const std::vector<Goal>& goals, const std::string& key) {
    for (const Goal& goal : goals) {
        if (goal.key == key) {
            return &goal;
        }
    }
    return nullptr;
}

void unlock(AchievementEntry& entry, const std::string& today) {
    entry.achieved = true;
    entry.date_unlocked = today;
}

// Unlocks, in the table's order, every locked entry of the category whose goal is reached.
// Entries already achieved are left as they are, date included.
bool unlock_reached(PlayerData& record, std::string_view category_key,
                    const std::vector<Goal>& goals, const std::string& today) {
    const auto category = record.achievements.find(category_key);
    if (category == record.achievements.end()) {
        return false;
    }
    bool unlocked_any = false;
    for (auto& [key, entry] : category->second) {
        if (entry.achieved) {
            continue;
        }
        const Goal* goal = goal_for(goals, key);
        if (goal != nullptr && goal->reached(record)) {
            unlock(entry, today);
            unlocked_any = true;
        }
    }
    return unlocked_any;
}

void unlock_every_entry(PlayerData& record, std::string_view category_key,
                        const std::string& today) {
    const auto category = record.achievements.find(category_key);
    if (category == record.achievements.end()) {
        return;
    }
    for (auto& [key, entry] : category->second) {
        unlock(entry, today);
    }
}

}  // namespace

bool PlayerData::check_camp_achievements(const std::string& today) {
    return unlock_reached(*this, kCampAchievements, camp_goals(), today);
}

bool PlayerData::check_expedition_achievements(const std::string& today) {
    return unlock_reached(*this, kExpeditionAchievements, expedition_goals(), today);
}

bool PlayerData::check_main_menu_achievements(const std::string& today) {
    return unlock_reached(*this, kMainMenuAchievements, main_menu_goals(), today);
}

void PlayerData::unlock_all_achievemnts(const std::string& today) {
    // The camp entries are left to the next camp check, which these counters satisfy.
    total_camp_tap_count = 250000;
    active_tapper_highscore = 91;
    backpack_space = 18;
    sword_level = 10;
    pickaxe_level = 10;
    std::cout << "Camp Achievements Unlocked\n";

    unlock_every_entry(*this, kExpeditionAchievements, today);
    expedition_count = 10;
    expected_latest_gate = 10;
    longest_expedition = 7;
    for (bool* boss : {&boss_1, &boss_2, &boss_3, &boss_4, &boss_5, &boss_6, &boss_7, &boss_8,
                       &boss_9, &boss_10}) {
        *boss = true;
    }
    std::cout << "Expedition Achievements Unlocked\n";

    unlock_every_entry(*this, kMainMenuAchievements, today);
    for (Stat stat : kAllStats) {
        level(stat) = max_level;
    }
    std::cout << "Main Menu Achievements Unlocked\n";
}

bool PlayerData::check_expedition_achievements_and_notify(const std::string& today) {
    const bool unlocked = check_expedition_achievements(today);
    if (unlocked) {
        notify_achievement_unlocked();
    }
    return unlocked;
}

void PlayerData::notify_achievement_unlocked() {
    has_rewards_to_collect = true;
    if (notifier) {
        notifier.get()->achievement_unlocked();
    }
}

}  // namespace gleam
