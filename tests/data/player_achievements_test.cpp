/*
 * Tests how achievements unlock from the counters, flags and stat levels of a player record, and
 * how an unlock reaches the player as a toast. A table of goal cases gives each achievement a
 * setter that puts a record just below its goal or exactly on it, and the table is matched against
 * the achievement rows in both directions. A check only marks entries and reports whether
 * something new was unlocked; setting the reward flag and asking for the toast is a separate step,
 * which the expedition payout variant includes. The last tests cover the notifier link, which
 * belongs to one record object and not to its data.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "game/data/achievement_rows.h"
#include "game/data/player_data.h"
#include "game/data/save_codec.h"
#include "tests/data/recording_notifier.h"

namespace gleam {
namespace {

using testing::achievement_toast;
using testing::RecordingNotifier;

// The checks store this text as the unlock date exactly as passed in, so the tests can compare it
// directly.
constexpr const char* kToday = "01/18/2025";

// Reaching one goal: the record just below it, then exactly at it.
struct GoalCase {
    // A view, so the text behind it must outlive the case. The key is an owned string because the
    // main menu keys are copied out of a record that is local to every_goal.
    std::string_view category;
    std::string key;
    // Called with false first and true afterwards on the same record, so it must overwrite the
    // value and not add to it.
    std::function<void(PlayerData&, bool reached)> set;
};

// Builds the setter for a goal on a numeric field. With a threshold of 100 it stores 99 for not
// reached and 100 for reached, which catches a comparison that is off by one either way.
std::function<void(PlayerData&, bool)> counter(int64_t PlayerData::*field, int64_t threshold) {
    return [=](PlayerData& record, bool reached) {
        record.*field = reached ? threshold : threshold - 1;
    };
}

std::function<void(PlayerData&, bool)> boss(bool PlayerData::*flag) {
    return [=](PlayerData& record, bool reached) { record.*flag = reached; };
}

// Same scheme as counter, but goes through level() because a stat is chosen by its enum value and
// not by a member pointer.
std::function<void(PlayerData&, bool)> stat(Stat stat, int64_t threshold) {
    return [=](PlayerData& record, bool reached) {
        record.level(stat) = reached ? threshold : threshold - 1;
    };
}

// Lists the goals independently of the achievement rows, with thresholds written out by hand. A
// new row needs a case here, or the row test fails.
std::vector<GoalCase> every_goal() {
    std::vector<GoalCase> cases;
    const auto camp = [&](std::string key, int64_t PlayerData::*field, int64_t threshold) {
        cases.push_back({kCampAchievements, std::move(key), counter(field, threshold)});
    };
    camp("0000_100 Taps", &PlayerData::total_camp_tap_count, 100);
    camp("0010_500 Taps", &PlayerData::total_camp_tap_count, 500);
    camp("0020_1k Taps", &PlayerData::total_camp_tap_count, 1000);
    camp("0030_10k Taps", &PlayerData::total_camp_tap_count, 10000);
    camp("0040_30k Taps", &PlayerData::total_camp_tap_count, 30000);
    camp("0050_70k Taps", &PlayerData::total_camp_tap_count, 70000);
    camp("0060_120k Taps", &PlayerData::total_camp_tap_count, 120000);
    camp("0070_200k Taps", &PlayerData::total_camp_tap_count, 200000);
    // The score goals sit one above a round number, so a high score of 10 must still leave this
    // one locked.
    camp("0080_Challenge Accepted", &PlayerData::active_tapper_highscore, 11);
    camp("0090_Challenge-switch Engage", &PlayerData::active_tapper_highscore, 31);
    camp("0100_Challenge Underway", &PlayerData::active_tapper_highscore, 61);
    camp("0110_Challenge Completed", &PlayerData::active_tapper_highscore, 91);
    camp("0120_Captain Toad", &PlayerData::backpack_space, 6);
    camp("0130_Backpack Of Holding", &PlayerData::backpack_space, 12);
    camp("0140_So, A Purse", &PlayerData::backpack_space, 18);
    camp("0150_Mighty Pickaxe", &PlayerData::pickaxe_level, 10);
    camp("0160_Legendary Sword", &PlayerData::sword_level, 10);

    // Takes a finished setter, unlike camp, because expedition goals mix counters with boss flags.
    const auto expedition = [&](std::string key, std::function<void(PlayerData&, bool)> set) {
        cases.push_back({kExpeditionAchievements, std::move(key), std::move(set)});
    };
    expedition("0000_First Steps", counter(&PlayerData::expedition_count, 1));
    expedition("0005_Forward", counter(&PlayerData::expedition_count, 5));
    expedition("0010_Will of Steel", counter(&PlayerData::expedition_count, 10));
    expedition("0020_First Encounter", counter(&PlayerData::longest_expedition, 6));
    expedition("0030_Rise Above Monsters", boss(&PlayerData::boss_1));
    expedition("0040_You Slimed Me", boss(&PlayerData::boss_2));
    expedition("0050_Now You Orc Me", boss(&PlayerData::boss_3));
    expedition("0060_Hold The Sun In Your Hands", boss(&PlayerData::boss_4));
    expedition("0070_Dwarf Metal", boss(&PlayerData::boss_5));
    expedition("0080_Cursed Gold", boss(&PlayerData::boss_6));
    expedition("0090_Crimson Crystals", boss(&PlayerData::boss_7));
    expedition("0100_Haunted Mask", boss(&PlayerData::boss_8));
    expedition("0110_Demon Crest", boss(&PlayerData::boss_9));
    expedition("0120_The Helmet Of A Future Knight", boss(&PlayerData::boss_10));

    // Three goals per stat, in stat order: the first gate, half of the levels, the top.
    const PlayerData fresh;
    // Refers into fresh, which therefore has to live until the loop below is done.
    const AchievementCategory& menu = fresh.achievements.at(kMainMenuAchievements);
    auto key = menu.begin();
    for (Stat s : kAllStats) {
        // The main menu keys are taken from the table by position: the first three go to the first
        // stat with 3, 30 and 60, the next three to the second stat, and so on. The table needs at
        // least three entries per stat in stat order, otherwise the iterator runs past the end or
        // a key gets the wrong setter.
        for (int64_t threshold : {3, 30, 60}) {
            cases.push_back({kMainMenuAchievements, key->first, stat(s, threshold)});
            ++key;
        }
    }
    return cases;
}

bool run_check(PlayerData& record, std::string_view category, const std::string& today) {
    if (category == kCampAchievements) {
        return record.check_camp_achievements(today);
    }
    if (category == kExpeditionAchievements) {
        return record.check_expedition_achievements(today);
    }
    // Any category other than the two above ends up here, so a new category needs its own branch.
    return record.check_main_menu_achievements(today);
}

bool achieved(const PlayerData& record, std::string_view category, const std::string& key) {
    // Both at() calls throw on an unknown category or key, so a misspelt key fails the test
    // instead of reading as locked.
    return record.achievements.at(category).at(key).achieved;
}

// A record on which no goal of any category is reached; a fresh one already counts its first
// expedition.
PlayerData record_with_nothing_reached() {
    PlayerData record;
    // The count starts at 1, which already meets "0000_First Steps" with its goal of 1.
    record.expedition_count = 0;
    return record;
}

// Each achievement is one row: a key that no other row of its category has, and here one
// threshold case, so a new row cannot go untested.
TEST(PlayerAchievementsTest, EveryRowHasAKeyOfItsOwnInOrderAndAThresholdCase) {
    const std::vector<GoalCase> cases = every_goal();
    size_t rows = 0;
    for (const AchievementCategoryRows& category : achievement_rows()) {
        // Empty at the start of each category, and an empty string sorts before any other, so the
        // first row passes the comparison.
        std::string previous;
        for (const AchievementRow& row : category.rows) {
            SCOPED_TRACE(row.key);
            ++rows;
            EXPECT_LT(previous, row.key);  // the order number leads, so keys sort as they show
            previous = row.key;
            EXPECT_TRUE(row.reached);
            // Compares addresses: the lookup has to return this very row of the table, which also
            // fails if an earlier row had the same key.
            EXPECT_EQ(achievement_row(category.category, row.key), &row);
            const auto cases_for_row =
                std::count_if(cases.begin(), cases.end(), [&](const GoalCase& c) {
                    return c.category == category.category && c.key == row.key;
                });
            // Zero would mean an untested row, two or more a duplicated case.
            EXPECT_EQ(cases_for_row, 1);
        }
    }
    // Every row has exactly one case by now, so equal totals mean that no case is left over for a
    // row that does not exist.
    EXPECT_EQ(cases.size(), rows);
    EXPECT_EQ(achievement_row(kCampAchievements, "0999_Retired Goal"), nullptr);
}

TEST(PlayerAchievementsTest, EveryGoalUnlocksAtItsThresholdAndNotBelow) {
    const std::vector<GoalCase> cases = every_goal();
    for (const GoalCase& c : cases) {
        SCOPED_TRACE(c.key);
        // A new record for each case keeps unlocks from one goal out of the next.
        PlayerData record = record_with_nothing_reached();
        c.set(record, false);
        run_check(record, c.category, kToday);  // lower goals on the same counter may unlock
        EXPECT_FALSE(achieved(record, c.category, c.key));

        c.set(record, true);
        // Goals below this one were already unlocked by the first check, so the true result has to
        // come from the last step. For "0010_500 Taps", 499 unlocks the 100 goal first and 500
        // then unlocks only this one.
        EXPECT_TRUE(run_check(record, c.category, kToday));
        const AchievementEntry& entry = record.achievements.at(c.category).at(c.key);
        EXPECT_TRUE(entry.achieved);
        EXPECT_EQ(entry.date_unlocked, kToday);
        EXPECT_FALSE(entry.reward_collected);
        EXPECT_FALSE(record.has_rewards_to_collect);  // the caller asks for the toast
    }
}

TEST(PlayerAchievementsTest, NothingIsUnlockedBeforeAnyGoalIsReached) {
    PlayerData record = record_with_nothing_reached();
    const PlayerData before = record;
    EXPECT_FALSE(record.check_camp_achievements(kToday));
    EXPECT_FALSE(record.check_expedition_achievements(kToday));
    EXPECT_FALSE(record.check_main_menu_achievements(kToday));
    // Comparing whole records shows that a check without an unlock writes nothing at all, not just
    // that it returns false.
    EXPECT_EQ(record, before);
}

TEST(PlayerAchievementsTest, EachCheckLooksOnlyAtItsOwnCategory) {
    PlayerData record;
    record.total_camp_tap_count = 100;
    record.boss_1 = true;
    // Meets the first stat threshold, so each of the three categories has a goal waiting and an
    // entry that stays locked was really left alone.
    record.health = 3;
    EXPECT_TRUE(record.check_main_menu_achievements(kToday));
    EXPECT_FALSE(achieved(record, kCampAchievements, "0000_100 Taps"));
    EXPECT_FALSE(achieved(record, kExpeditionAchievements, "0030_Rise Above Monsters"));
    EXPECT_TRUE(record.check_camp_achievements(kToday));
    EXPECT_FALSE(achieved(record, kExpeditionAchievements, "0030_Rise Above Monsters"));
}

TEST(PlayerAchievementsTest, EachTrophyIsWonByWhatItsTitleNames) {
    struct Case {
        std::string key;
        std::function<void(PlayerData&)> set;
        // The entry that must stay locked. The two cases name each other, so swapped conditions
        // for pickaxe and sword would fail both.
        std::string not_won;
    };
    const std::vector<Case> cases = {
        {"0150_Mighty Pickaxe", [](PlayerData& r) { r.pickaxe_level = 10; },
         "0160_Legendary Sword"},
        {"0160_Legendary Sword", [](PlayerData& r) { r.sword_level = 10; }, "0150_Mighty Pickaxe"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        PlayerData record;
        c.set(record);
        EXPECT_TRUE(record.check_camp_achievements(kToday));
        EXPECT_TRUE(achieved(record, kCampAchievements, c.key));
        EXPECT_FALSE(achieved(record, kCampAchievements, c.not_won));
    }

    // The tenth expedition counts, not the gates the latest one opened.
    PlayerData gates = record_with_nothing_reached();
    // Only the gate number is raised while the expedition count stays 0, so a goal wrongly tied to
    // gates would unlock here.
    gates.expected_latest_gate = 10;
    EXPECT_FALSE(gates.check_expedition_achievements(kToday));
    PlayerData tenth = record_with_nothing_reached();
    tenth.expedition_count = 10;
    EXPECT_TRUE(tenth.check_expedition_achievements(kToday));
    EXPECT_TRUE(achieved(tenth, kExpeditionAchievements, "0010_Will of Steel"));
}

TEST(PlayerAchievementsTest, TheExpeditionPayoutCheckToastsOnceForWhatItUnlocks) {
    PlayerData record;
    RecordingNotifier notifier(record);
    // The first payout has raised the count from the fresh 1 to 2, and found the first boss.
    record.expedition_count = 2;
    record.boss_1 = true;
    EXPECT_TRUE(record.check_expedition_achievements_and_notify(kToday));
    EXPECT_TRUE(achieved(record, kExpeditionAchievements, "0000_First Steps"));
    EXPECT_TRUE(achieved(record, kExpeditionAchievements, "0030_Rise Above Monsters"));
    EXPECT_TRUE(record.has_rewards_to_collect);
    // Two entries were unlocked by this check, yet a single toast is asked for.
    EXPECT_EQ(notifier.toasts, std::vector{achievement_toast()});

    // The next payout with nothing new: no toast, nothing changed.
    record.has_rewards_to_collect = false;
    record.expedition_count = 3;
    const PlayerData before = record;
    EXPECT_FALSE(record.check_expedition_achievements_and_notify(kToday));
    EXPECT_EQ(record, before);
    EXPECT_EQ(notifier.toasts.size(), 1u);
}

TEST(PlayerAchievementsTest, ExpeditionCountGoalsFollowThePayouts) {
    PlayerData record;
    // Each payout raises the count before the check, so the first payout checks with 2.
    std::vector<std::string> unlocked_at_payout;
    // The count starts at 1, so payout n is checked with n + 1. Payout 1 checks with 2 and passes
    // the goal of 1; payout 4 checks with 5 and meets the goal of 5.
    for (int payout = 1; payout <= 5; ++payout) {
        record.expedition_count += 1;
        // Read before the check, so that the line below names only what this payout unlocked and
        // not what was achieved earlier.
        const bool first = !achieved(record, kExpeditionAchievements, "0000_First Steps");
        const bool forward = !achieved(record, kExpeditionAchievements, "0005_Forward");
        const bool any = record.check_expedition_achievements(kToday);
        std::string line = std::to_string(payout) + ":";
        if (first && achieved(record, kExpeditionAchievements, "0000_First Steps")) {
            line += " First Steps";
        }
        if (forward && achieved(record, kExpeditionAchievements, "0005_Forward")) {
            line += " Forward";
        }
        // The bare prefix such as "1:" is two characters long, so a longer line means an unlock
        // was noted, and the return value has to agree with that.
        EXPECT_EQ(any, line.size() > 2) << line;
        unlocked_at_payout.push_back(line);
    }
    EXPECT_EQ(unlocked_at_payout,
              (std::vector<std::string>{"1: First Steps", "2:", "3:", "4: Forward", "5:"}));
}

TEST(PlayerAchievementsTest, ACheckWithNothingNewReportsFalseAndKeepsTheFirstDate) {
    PlayerData record;
    // The top threshold, so the goals at 3, 30 and 60 of this stat unlock together and leave
    // nothing for the next check.
    record.collector = 60;
    ASSERT_TRUE(record.check_main_menu_achievements(kToday));
    const PlayerData after_first = record;
    // A different date on purpose: if the check stamped achieved entries again, the record would
    // no longer equal after_first.
    EXPECT_FALSE(record.check_main_menu_achievements("02/01/2025"));
    EXPECT_EQ(record, after_first);
    EXPECT_EQ(
        record.achievements.at(kMainMenuAchievements).at("0200_Two Of Everything").date_unlocked,
        kToday);

    // Achieved entries never lose their state, even when the goal is no longer met.
    record.collector = 1;
    EXPECT_FALSE(record.check_main_menu_achievements("02/01/2025"));
    EXPECT_TRUE(achieved(record, kMainMenuAchievements, "0200_Two Of Everything"));
}

TEST(PlayerAchievementsTest, AnUnlockWalksTheCategoryInTableOrder) {
    PlayerData record;
    // Reaches the goals at 100, 500 and 1000 taps in one check, while 6 backpack spaces reach only
    // the first backpack goal.
    record.total_camp_tap_count = 1000;
    record.backpack_space = 6;
    ASSERT_TRUE(record.check_camp_achievements(kToday));
    std::vector<std::string> unlocked;
    for (const auto& [key, entry] : record.achievements.at(kCampAchievements)) {
        if (entry.achieved) {
            unlocked.push_back(key);
        }
    }
    EXPECT_EQ(unlocked, (std::vector<std::string>{"0000_100 Taps", "0010_500 Taps", "0020_1k Taps",
                                                  "0120_Captain Toad"}));
}

TEST(PlayerAchievementsTest, AnOldTableIsJudgedByKeyAndMissingPartsAreSkipped) {
    PlayerData record;
    record.total_camp_tap_count = 1'000'000;
    AchievementCategory& camp = record.achievements.at(kCampAchievements);
    camp.erase("0000_100 Taps");
    camp.insert_or_assign("0999_Retired Goal", AchievementEntry{});
    // The table now lacks an entry that has a row and holds an entry that has no row. Neither may
    // stop the walk, and the remaining tap goals still unlock.
    EXPECT_TRUE(record.check_camp_achievements(kToday));
    EXPECT_FALSE(camp.at("0999_Retired Goal").achieved);
    EXPECT_TRUE(camp.at("0070_200k Taps").achieved);

    record.achievements.erase(kExpeditionAchievements);
    record.boss_1 = true;
    // With the whole category gone there is nothing to mark, so the defeated boss brings no unlock
    // and no exception.
    EXPECT_FALSE(record.check_expedition_achievements(kToday));
}

TEST(PlayerAchievementsTest, UnlockAllMarksTwoCategoriesAndPreparesTheCamp) {
    PlayerData record;
    RecordingNotifier notifier(record);
    ::testing::internal::CaptureStdout();
    record.unlock_all_achievements(kToday);
    EXPECT_EQ(::testing::internal::GetCapturedStdout(),
              "Camp Achievements Unlocked\n"
              "Expedition Achievements Unlocked\n"
              "Main Menu Achievements Unlocked\n");

    // Camp is left out of this loop because its entries are still locked at this point; the call
    // only raises the values that their goals look at.
    for (std::string_view category : {kExpeditionAchievements, kMainMenuAchievements}) {
        for (const auto& [key, entry] : record.achievements.at(category)) {
            EXPECT_TRUE(entry.achieved) << key;
            EXPECT_EQ(entry.date_unlocked, kToday) << key;
            EXPECT_FALSE(entry.reward_collected) << key;
        }
    }
    for (const auto& [key, entry] : record.achievements.at(kCampAchievements)) {
        EXPECT_FALSE(entry.achieved) << key;
    }
    // These values meet the expedition and main menu goals as well: 10 expeditions for the highest
    // count goal, 7 for the longest expedition where 6 is enough, and 60 for each stat.
    EXPECT_EQ(record.expedition_count, 10);
    EXPECT_EQ(record.expected_latest_gate, 10);
    EXPECT_EQ(record.longest_expedition, 7);
    EXPECT_TRUE(record.boss_1 && record.boss_5 && record.boss_10);
    for (Stat s : kAllStats) {
        EXPECT_EQ(record.level(s), 60) << stat_name(s);
    }
    EXPECT_FALSE(record.has_rewards_to_collect);
    EXPECT_TRUE(notifier.toasts.empty());

    // The next camp check, as the Main Menu runs it on entering, unlocks every camp entry.
    EXPECT_TRUE(record.check_camp_achievements("01/19/2025"));
    for (const auto& [key, entry] : record.achievements.at(kCampAchievements)) {
        EXPECT_TRUE(entry.achieved) << key;
    }
}

TEST(PlayerAchievementsTest, TheRewardFlagIsSetBeforeTheToastIsAsked) {
    PlayerData record;
    RecordingNotifier notifier(record);
    record.notify_achievement_unlocked();
    EXPECT_TRUE(record.has_rewards_to_collect);
    EXPECT_EQ(notifier.toasts, std::vector{achievement_toast()});

    // No notifier is attached here. The flag must still be set, so that the reward can be
    // collected even when no screen is listening.
    PlayerData unlinked;
    unlinked.notify_achievement_unlocked();
    EXPECT_TRUE(unlinked.has_rewards_to_collect);
}

TEST(PlayerAchievementsTest, TheNotifierLinkStaysWithItsRecordObject) {
    PlayerData live;
    RecordingNotifier notifier(live);
    live.gold = 5;

    PlayerData copy = live;
    EXPECT_EQ(copy.notifier.get(), nullptr);
    // The two differ in their notifier link and still compare equal, so the link takes no part in
    // equality.
    EXPECT_EQ(copy, live);
    // The same kind of call on the linked record further down does produce a toast, so the silence
    // here is due to the missing link.
    copy.add_building_material_to_inventory("Wood", 1, "Building Material", true);
    EXPECT_TRUE(notifier.toasts.empty());

    // Loading over the live record, or resetting it, keeps the toasts flowing to the screens.
    live = copy;
    EXPECT_EQ(live.notifier.get(), &notifier);
    // Assignment replaces the data but keeps the target's own link, even when the source has none.
    live = PlayerData{};
    EXPECT_EQ(live.notifier.get(), &notifier);
    live.add_building_material_to_inventory("Stone", 2, "Building Material", true);
    EXPECT_EQ(notifier.toasts, std::vector{testing::toast("Stone", 2)});

    // The temporary copy has no link while live has one, so equal output shows that the link does
    // not enter the save.
    EXPECT_EQ(encode_player_data(live), encode_player_data(PlayerData{live}));
    // Assigning null directly does detach the notifier, unlike assigning a whole record, so the
    // toast count stays at 1.
    live.notifier = nullptr;
    live.notify_achievement_unlocked();
    EXPECT_EQ(notifier.toasts.size(), 1u);
}

}  // namespace
}  // namespace gleam
