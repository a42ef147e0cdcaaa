/*
 * Checks the rules behind the expedition screen by calling them directly on hand-built values. The
 * tests cover texts made from times and amounts, the log and battle rows that appear as minutes
 * pass, and the boss flags with the map hint and key items tied to them. No menu, timer or save
 * file takes part, so a failure points at a rule and not at the screen showing it.
 */
#include "game/expedition/expedition_rules.h"

#include <gtest/gtest.h>

#include "game/expedition/expedition_summary_v2.h"

namespace gleam {
namespace {

using namespace expedition;

TEST(ExpeditionRulesTest, CountdownShowsTheSecondsBeforeTheTick) {
    // One second comes off before formatting, so 300 shows 04m:59s and 61 shows 01m:00s. Zero,
    // negative and inactive input all end at 00m:00s.
    const struct {
        int64_t t;
        bool active;
        const char* text;
    } cases[] = {{300, true, "04m:59s"}, {61, true, "01m:00s"}, {1, true, "00m:00s"},
                 {0, true, "00m:00s"},   {-5, true, "00m:00s"}, {300, false, "00m:00s"}};
    for (const auto& c : cases) {
        EXPECT_EQ(countdown_text(c.t, c.active), c.text) << c.t;
    }
}

// Battles are numbered on their own: battle 2 belongs to minute 3, because minute 2 is an item
// find.
PlayerData three_minutes_with_two_battles() {
    PlayerData r;
    r.expedition_log.insert_or_assign(
        1, ExpeditionEvent{std::string("Your might overcame the monster!")});
    r.expedition_log.insert_or_assign(2, ExpeditionEvent{std::vector<ItemFind>{}});
    r.expedition_log.insert_or_assign(3, ExpeditionEvent{std::string("Defeat is never sweet...")});
    r.battle_log.insert_or_assign(
        1, std::vector<std::string>{"Weak Monster:", "It never stood a chance."});
    r.battle_log.insert_or_assign(2, std::vector<std::string>{"Powerful Monster:", "Ouch."});
    r.actual_time_left = 180;
    return r;
}

TEST(ExpeditionRulesTest, RowsRevealTheMinutesPassedAndTheirBattles) {
    const PlayerData r = three_minutes_with_two_battles();
    // The second argument is the seconds left of 180: 150 means 30 seconds passed and no row, 120
    // gives one minute, 60 two and 0 all three.
    EXPECT_TRUE(rows_at(r, 150).log.empty()) << "less than a minute passed";
    const Rows one = rows_at(r, 120);
    EXPECT_EQ(one.log, (std::vector<std::string>{"1: Your might overcame the monster!"}));
    EXPECT_EQ(one.battles,
              (std::vector<std::string>{"1:  Weak Monster:", "    It never stood a chance."}));
    const Rows two = rows_at(r, 60);
    EXPECT_EQ(two.log.back(), "2: You found something but it has no use.");
    EXPECT_EQ(two.battles.size(), 2u) << "an item find is no battle";
    const Rows all = rows_at(r, 0);
    EXPECT_EQ(all.log.size(), 3u);
    EXPECT_EQ(all.battles.back(), "    Ouch.");
    EXPECT_EQ(log_row_text(4, ExpeditionEvent{std::vector<ItemFind>{{"heart leaf", 2}}}),
              "4: You found something useful.");
}

TEST(ExpeditionRulesTest, BattleLogIsCutAtTheFirstDefeatAndNumberedAgain) {
    BattleLog log;
    log.insert_or_assign(3, std::vector<std::string>{"Weak Monster:"});
    log.insert_or_assign(7, std::vector<std::string>{"Powerful Monster:"});
    log.insert_or_assign(9, std::vector<std::string>{"Even Power Match:"});
    // Entry 7 is the defeat and stays, entry 9 goes, and keys 3 and 7 become 1 and 2.
    clean_battle_log(log);
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log.begin()->first, 1);
    EXPECT_EQ(std::next(log.begin())->second.front(), "Powerful Monster:");
}

TEST(ExpeditionRulesTest, TheMapHintsAtTheBossOfTheLastMinuteReachedOnlyUntilItDropped) {
    PlayerData r;
    r.longest_expedition = 6;
    EXPECT_EQ(artifact_hint(r), 1);
    r.boss_1 = true;
    EXPECT_EQ(artifact_hint(r), 0);
    r.longest_expedition = 54;
    EXPECT_EQ(artifact_hint(r), 9);
    // One minute past 54 the hint falls back to 0, although the flag of that boss was never set.
    r.longest_expedition = 55;
    EXPECT_EQ(artifact_hint(r), 0);
}

TEST(ExpeditionRulesTest, AStopBeforePayoutLetsTheBossDropItsKeyItemAgain) {
    PlayerData r;
    r.boss_1 = true;
    r.boss_2 = true;
    // The orb is the item of boss_2, so its flag alone is cleared; nothing expected here belongs
    // to boss_1.
    r.expected_items.insert_or_assign("slime orb", ItemRecord{KeyItem{"Slime Orb", 1, "Key Item"}});
    r.rewarded = false;
    release_unpaid_key_items(r);
    EXPECT_TRUE(r.boss_1) << "dropped in an earlier expedition";
    EXPECT_FALSE(r.boss_2);

    r.boss_2 = true;
    r.rewarded = true;
    release_unpaid_key_items(r);
    EXPECT_TRUE(r.boss_2) << "a paid expedition keeps its key item";
}

TEST(ExpeditionRulesTest, SummaryAmountsKeepOneDecimalAndRoundBeforeTheSuffix) {
    // 999'949 is 999.949K and rounds to 999.9K, while 999'999 would round to 1000.0K and so moves
    // up to 1.0M.
    const std::pair<double, const char*> cases[] = {
        {42, "42.0"},     {999, "999.0"},       {1000, "1.0K"},    {1500, "1.5K"},
        {2.5e6, "2.5M"},  {3e15, "3.0Q"},       {999'999, "1.0M"}, {999'949, "999.9K"},
        {999.96, "1.0K"}, {999'960'000, "1.0B"}};
    for (const auto& [amount, text] : cases) {
        EXPECT_EQ(summary_number(amount), text) << amount;
    }
}

}  // namespace
}  // namespace gleam
