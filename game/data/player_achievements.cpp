/*
 * Unlocks achievements by testing the player's record against the goal of each table row. The
 * three category checks share one walk over the record's own entries and only report whether
 * something unlocked. Raising the reward flag and the toast is a separate step, which
 * check_expedition_achievements_and_notify adds for expeditions.
 */
#include <iostream>
#include <string_view>

#include "game/data/achievement_rows.h"
#include "game/data/player_data.h"

namespace gleam {

namespace {

void unlock(AchievementEntry& entry, const std::string& today) {
    entry.achieved = true;
    entry.date_unlocked = today;
}

// Unlocks, in the table's order, every locked entry of the category whose goal is reached.
// Entries already achieved are left as they are, date included.
bool unlock_reached(PlayerData& record, std::string_view category_key, const std::string& today) {
    const auto category = record.achievements.find(category_key);
    if (category == record.achievements.end()) {
        return false;
    }
    bool unlocked_any = false;
    for (auto& [key, entry] : category->second) {
        if (entry.achieved) {
            continue;
        }
        const AchievementRow* row = achievement_row(category_key, key);
        // An entry with no matching row has no goal to test, so it stays locked.
        if (row != nullptr && row->reached(record)) {
            unlock(entry, today);
            unlocked_any = true;
        }
    }
    return unlocked_any;
}

// Unlike unlock_reached, this tests no goal and does not skip achieved entries, so their unlock
// date is overwritten with `today`.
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
    return unlock_reached(*this, kCampAchievements, today);
}

bool PlayerData::check_expedition_achievements(const std::string& today) {
    return unlock_reached(*this, kExpeditionAchievements, today);
}

bool PlayerData::check_main_menu_achievements(const std::string& today) {
    return unlock_reached(*this, kMainMenuAchievements, today);
}

// Expedition and Main Menu entries are marked achieved directly, and the record's figures are then
// set alongside them. Those figures are assigned, not raised: an expedition_count of 25 becomes
// 10. Neither has_rewards_to_collect nor the notifier is touched here.
void PlayerData::unlock_all_achievements(const std::string& today) {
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
    // The boss flags are separate fields, so the loop goes through their addresses.
    for (bool* boss : {&boss_1, &boss_2, &boss_3, &boss_4, &boss_5, &boss_6, &boss_7, &boss_8,
                       &boss_9, &boss_10}) {
        *boss = true;
    }
    std::cout << "Expedition Achievements Unlocked\n";

    unlock_every_entry(*this, kMainMenuAchievements, today);
    for (Stat stat : kAllStats) {
        // Writes through the reference instead of calling change_level, which would also close the
        // gate, since 60 is a multiple of 3.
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
    // Set before the notifier is tested, so the reward is marked as waiting even when no notifier
    // is linked and the toast is dropped.
    has_rewards_to_collect = true;
    if (notifier) {
        notifier.get()->achievement_unlocked();
    }
}

}  // namespace gleam
