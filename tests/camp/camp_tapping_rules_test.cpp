/*
 * Runs the tapping rules on a session opened as a visit opens it, with the game's tier table, a
 * new player's record and a fixed seed. The tests prepare the record before open(), drive taps,
 * combo drain or the auto-tapper by hand, and compare the session's state and the balances left in
 * the record. No frames run by themselves: time passes only through drain_combo and auto_tick.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "tests/camp/camp_session_fixture.h"

namespace gleam::testing {
namespace {

using CampTappingRulesTest = CampSessionFixture;

TEST_F(CampTappingRulesTest, TheVisitOpensInGoldModeAtLevelOne) {
    record_.gold = 12.0;
    record_.total_gold = 40.0;
    CampSession session = open();
    EXPECT_TRUE(session.gold());
    EXPECT_EQ(session.taps_until_reward(), 198);
    // A tap is critical when its draw exceeds this, so fewer than one in twenty are at level one.
    EXPECT_NEAR(session.CRITICAL_CHANCE(), 0.9525, 1e-12);
    EXPECT_EQ(session.gleamore(), "Gleamore_t1");
    EXPECT_DOUBLE_EQ(record_.gold, 12.0);
}

TEST_F(CampTappingRulesTest, FortiethTapBreaksTheFirstRockAndPaysAWholeAmount) {
    CampSession session = open();
    session.pin({.critical_chance = 1.0});  // no draw exceeds it: every tap deals 5
    for (int i = 0; i < 39; ++i) {
        ASSERT_FALSE(session.tap(random_).broke) << "tap " << i + 1;
    }
    // 39 x 5 = 195 is under 198; the fortieth tap makes 200 and breaks.
    EXPECT_DOUBLE_EQ(session.reward_count(), 195.0);
    ASSERT_TRUE(session.tap(random_).broke);
    const double paid = session.break_target(random_, unseen_);
    EXPECT_DOUBLE_EQ(session.reward_count(), 0.0);
    EXPECT_DOUBLE_EQ(record_.gold, paid);
    EXPECT_GE(paid, 3.0);
    EXPECT_LE(paid, 5.0);
    EXPECT_EQ(paid, std::floor(paid));
    EXPECT_EQ(record_.total_camp_tap_count, 40);
}

TEST_F(CampTappingRulesTest, CriticalTapDealsDoubleDamage) {
    CampSession session = open();
    session.pin({.critical_chance = -1.0});
    const CampSession::Tap t = session.tap(random_);
    EXPECT_TRUE(t.critical);
    EXPECT_DOUBLE_EQ(t.damage, 10.0);
}

TEST_F(CampTappingRulesTest, ComboLightsAtEightHundredWithTheBoost) {
    record_.pickaxe_combo_boost = 3;
    CampSession session = open();
    constexpr double kDrainPerFrame = 600.0 / 60.0;
    // The drain comes first and the flame is judged by what is left: just under 800 it stays out,
    // at 800 it lights, and at 790 it is doused again.
    session.set_combo_value(800.0 + kDrainPerFrame - 1e-9);
    EXPECT_EQ(session.drain_combo(kFrame), Combo::Change::None);
    EXPECT_FALSE(session.combo().lit());
    session.set_combo_value(800.0 + kDrainPerFrame);
    EXPECT_EQ(session.drain_combo(kFrame), Combo::Change::Lit);
    EXPECT_TRUE(session.combo().lit());
    EXPECT_DOUBLE_EQ(session.combo().bonus(), 1.4);
    EXPECT_EQ(session.drain_combo(kFrame), Combo::Change::Doused);
    EXPECT_FALSE(session.combo().lit());
    EXPECT_DOUBLE_EQ(session.combo().bonus(), 1.0);
}

TEST_F(CampTappingRulesTest, TheLitComboPaysWithTheBoostOfTheToolInHand) {
    record_.pickaxe_combo_boost = 5;
    CampSession session = open();
    session.set_combo_value(1000.0);
    session.drain_combo(kFrame);
    ASSERT_TRUE(session.combo().lit());
    EXPECT_DOUBLE_EQ(session.combo().bonus(), 1.8);
    // The combo value is kept through the switch: 1000 goes to 990, then 980, still above 800.
    // Only the bonus changes, to that of the sword, whose boost this record never raised.
    session.switch_mode(false);
    session.drain_combo(kFrame);
    ASSERT_TRUE(session.combo().lit());
    EXPECT_DOUBLE_EQ(session.combo().bonus(), 1.0);
    session.pin({.critical_chance = 1.0});
    break_once(session);
    // These are the same 3 to 5 the first rock pays with no bonus; the pickaxe's 1.8 could reach
    // beyond.
    EXPECT_GE(session.experienceToAdd(), 3.0);
    EXPECT_LE(session.experienceToAdd(), 5.0);
}

TEST_F(CampTappingRulesTest, AutoTapperOffForTenSecondsPaysOnceWhenSwitchedBackOn) {
    CampSession session = open();
    session.toggle_auto();
    for (int frame = 0; frame < 600; ++frame) {
        ASSERT_FALSE(session.auto_tick(kFrame, random_));
    }
    EXPECT_EQ(record_.gold, 0.0);
    session.toggle_auto();
    // Ten seconds off fill the clock, but the return brings one payout, not ten.
    ASSERT_TRUE(session.auto_tick(kFrame, random_));
    const double once = record_.gold;
    EXPECT_GE(once, 0.15);
    EXPECT_LE(once, 0.50);
    EXPECT_DOUBLE_EQ(record_.total_gold, once);
    for (int frame = 0; frame < 59; ++frame) {
        session.auto_tick(kFrame, random_);
    }
    EXPECT_EQ(record_.gold, once);
    // Sixty additions of 1/60 may end a hair under 1.0, so one more frame makes sure the second is
    // full.
    session.auto_tick(kFrame, random_);
    session.auto_tick(kFrame, random_);
    EXPECT_GT(record_.gold, once);
}

TEST_F(CampTappingRulesTest, AHugeSavedToolLevelWorksAsTheHighestLevel) {
    record_.pickaxe_level = 1'000'000'000'000;
    record_.sword_level = 1'000'000'000'000;
    CampSession session = open();
    // The level is capped for use: 189 hit points and level 10 come out, while the record keeps
    // the saved number.
    EXPECT_EQ(session.taps_until_reward(), 189);
    EXPECT_EQ(session.active_tool_level(), 10);
    session.switch_mode(false);
    EXPECT_EQ(session.taps_until_reward(), 189);
    EXPECT_EQ(record_.pickaxe_level, 1'000'000'000'000);
}

TEST_F(CampTappingRulesTest, SwitchingModeBringsTheDummiesAndPaysExperience) {
    record_.experience = 7.0;
    CampSession session = open();
    session.pin({.critical_chance = 1.0});
    for (int i = 0; i < 40; ++i) {
        if (session.tap(random_).broke) {
            session.break_target(random_, unseen_);
        }
    }
    const double gold = record_.gold;
    ASSERT_GT(gold, 0.0);
    session.switch_mode(false);
    EXPECT_FALSE(session.gold());
    EXPECT_DOUBLE_EQ(record_.experience, 7.0);
    EXPECT_EQ(session.dummy(), "Dummy_t1");
    int breaks = 0;
    for (int i = 0; i < 40; ++i) {
        if (session.tap(random_).broke) {
            session.break_target(random_, unseen_);
            ++breaks;
        }
    }
    EXPECT_EQ(breaks, 1);
    EXPECT_GT(record_.experience, 7.0);
    // Pay goes by the mode in hand, so breaking a dummy leaves the gold alone.
    EXPECT_DOUBLE_EQ(record_.gold, gold);
}

// Shops and the away panel change the record; the next payout adds to what they left.
TEST_F(CampTappingRulesTest, LaterPayoutsAddToWhatShopsAndOfflineRewardsLeft) {
    record_.gold = 100.0;
    record_.total_gold = 100.0;
    CampSession session = open();
    // The session must add to the live record, not to the balance seen at open(): 100 drops to 60
    // in a shop and rises to 85 with the reward. The total skips the spending, so it stands at
    // 125.
    record_.gold = 60.0;
    record_.gold += 25.0;
    record_.total_gold += 25.0;
    const double paid = break_once(session);
    ASSERT_GT(paid, 0.0);
    EXPECT_DOUBLE_EQ(session.experienceToAdd(), paid);
    EXPECT_DOUBLE_EQ(record_.gold, 85.0 + paid);
    EXPECT_DOUBLE_EQ(record_.total_gold, 125.0 + paid);
}

}  // namespace
}  // namespace gleam::testing
