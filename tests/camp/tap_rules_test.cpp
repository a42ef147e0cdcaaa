/*
 * Checks the number rules of tapping in the Camp with fixed inputs, without a scene or a player
 * record. Where a rule depends on a level, the test first turns the level into a multiplier and
 * hands that to the rule, so both steps are pinned together. ComboMeter and AutoTapClock keep
 * state between calls, so in their tests the order of the calls matters.
 */
#include "game/camp/tap_rules.h"

#include <gtest/gtest.h>

#include "game/core/formulas.h"

namespace gleam {
namespace {

using namespace tap_rules;

TEST(TapRulesTest, RewardThresholdExamples) {
    struct Case {
        int64_t level;
        double mod;
        bool cancel;
        double hp;
        int64_t expected;
    };
    // With cancel set the hit point factor drops out: 2.55 gives 198 again, and the last case is 5
    // x 195 with its 1.3 ignored. Without it, 198 x 2.55 = 504.9 has to come out as 504, not 505.
    for (const Case& c : {Case{1, 1.0, false, 1.0, 198}, Case{10, 1.0, false, 1.0, 189},
                          Case{1, 1.0, false, 1.3, 257}, Case{1, 1.0, false, 2.55, 504},
                          Case{1, 1.0, true, 2.55, 198}, Case{4, 5.0, true, 1.3, 975}}) {
        EXPECT_EQ(reward_threshold(get_tap_multiplier(c.level), c.mod, c.cancel, c.hp), c.expected)
            << "level " << c.level << " mod " << c.mod << " H " << c.hp;
    }
}

TEST(TapRulesTest, FortiethPlainTapBreaksTheFirstRock) {
    double damage = tap_damage(get_tap_multiplier(1));
    EXPECT_DOUBLE_EQ(damage, 5.0);
    EXPECT_LT(39 * damage, 198.0);
    EXPECT_GE(40 * damage, 198.0);
}

TEST(TapRulesTest, CriticalChanceComesFromTheRewardMultiplier) {
    for (auto [level, chance] : {std::pair{1, 0.0475}, {4, 0.055}, {10, 0.07}}) {
        // The function returns a bar that the roll must exceed, not the chance itself: 0.9525 at
        // level 1 leaves 0.0475. A roll equal to the bar is no critical hit.
        double threshold = get_critical_chance(get_reward_multiplier(level));
        EXPECT_NEAR(1.0 - threshold, chance, 1e-12) << "level " << level;
        EXPECT_FALSE(is_critical(threshold, threshold));
        EXPECT_TRUE(is_critical(threshold + 1e-9, threshold));
    }
}

TEST(TapRulesTest, PayoutIsAWholeAmountWithinTheDrawRange) {
    // Boost and payout factor multiply the draw before it becomes whole: 5 x 1.4 x 2.2 = 15.4 pays
    // 15.
    double r = get_reward_multiplier(1);
    EXPECT_EQ(break_payout(1.2, r, 1.0, 1.0), 3.0);
    EXPECT_EQ(break_payout(2.0, r, 1.0, 1.0), 5.0);
    // A lit combo with boost 1.4 and a rented tier with payout factor 2.2.
    EXPECT_EQ(break_payout(2.0, r, 1.4, 2.2), 15.0);
    EXPECT_EQ(break_payout(1.2, get_reward_multiplier(10), 1.0, 1.0), 6.0);
}

TEST(TapRulesTest, PopUpColourRamp) {
    struct Case {
        double amount;
        Color colour;
    };
    // 30 and 31 lie on the two sides of a jump in the ramp; 50 and 400 show that the colour no
    // longer changes up there.
    for (const Case& c : {Case{4, {1.0f, 1.0f, 0.867f}}, Case{15, {1.0f, 0.75f, 0.0f}},
                          Case{25, {1.0f, 0.083f, 0.0f}}, Case{30, {0.5f, 0.0f, 1.0f}},
                          Case{31, {0.746f, 0.0f, 0.508f}}, Case{50, {0.5f, 0.0f, 0.5f}},
                          Case{400, {0.5f, 0.0f, 0.5f}}}) {
        Color got = pop_up_color(c.amount);
        EXPECT_NEAR(got.r, c.colour.r, 0.001) << c.amount;
        EXPECT_NEAR(got.g, c.colour.g, 0.001) << c.amount;
        EXPECT_NEAR(got.b, c.colour.b, 0.001) << c.amount;
        EXPECT_EQ(got.a, 1.0f);
    }
}

TEST(TapRulesTest, DamageLabelScaleTopsOutAtTwentyFive) {
    EXPECT_DOUBLE_EQ(damage_label_scale(5.0), 1.1);
    // The scale is 1 + 0.02 x damage up to here: 5 gives 1.1 and 25 gives 1.5.
    EXPECT_DOUBLE_EQ(damage_label_scale(25.0), 1.5);
    EXPECT_DOUBLE_EQ(damage_label_scale(500.0), 1.5);
}

TEST(TapRulesTest, ComboIsLitFromExactlyEightHundred) {
    ComboMeter combo;
    combo.set_value(799.999);
    EXPECT_FALSE(combo.lit());
    combo.set_value(800.0);
    EXPECT_TRUE(combo.lit());
    // Sixteen quick taps light an empty bar; it never leaves 0..1000.
    combo.set_value(0.0);
    for (int i = 0; i < 15; ++i) {
        combo.add_tap(1.0);
    }
    EXPECT_FALSE(combo.lit());
    combo.add_tap(1.0);
    EXPECT_TRUE(combo.lit());
    for (int i = 0; i < 20; ++i) {
        combo.add_tap(2.8);
    }
    EXPECT_EQ(combo.value(), 1000.0);
    combo.drain(10.0);
    EXPECT_EQ(combo.value(), 0.0);
}

TEST(TapRulesTest, AutoTapperOffForTenSecondsPaysOnceAtOnceThenEverySecond) {
    AutoTapClock clock;
    constexpr double kFrame = 1.0 / 60.0;
    int paid = 0;
    for (int i = 0; i < 600; ++i) {
        paid += clock.advance(kFrame, false) ? 1 : 0;
    }
    EXPECT_EQ(paid, 0);
    EXPECT_TRUE(clock.advance(kFrame, true));
    // The payment just checked was not added to paid, so the counter still has to read 0 after
    // these 59 frames.
    for (int i = 0; i < 59; ++i) {
        paid += clock.advance(kFrame, true) ? 1 : 0;
    }
    EXPECT_EQ(paid, 0);
    // The slightly longer frame takes the sum clearly past one second, whatever rounding the
    // sixtieths have gathered.
    EXPECT_TRUE(clock.advance(kFrame * 1.01, true));
}

TEST(TapRulesTest, PowerUpOddsGrowWithLuck) {
    // Both values lie on 0.01 + luck / 600.
    EXPECT_NEAR(power_up_odds(1), 0.011667, 1e-6);
    EXPECT_NEAR(power_up_odds(30), 0.06, 1e-12);
}

TEST(BreakableCrackTest, StagesStartAtSixtySevenAndOneThirtyThreeOfOneNinetyEight) {
    for (auto [hp, stage] :
         {std::pair{0.0, 0}, {1.0, 0}, {66.0, 0}, {67.0, 1}, {132.0, 1}, {133.0, 2}, {197.0, 2}}) {
        EXPECT_EQ(crack_stage(hp, int64_t{198}), stage) << hp;
    }
    // A chest's real hit points divide by a real third.
    EXPECT_EQ(crack_stage(67.0, 199.5), 0);
    // A stage starts one point above its third: 66 + 1 = 67 of 198, but 66.5 + 1 = 67.5 of 199.5,
    // so 67.0 still shows no crack there.
    EXPECT_EQ(crack_stage(67.5, 199.5), 1);
}

TEST(TapRulesTest, KeyItemCountIsCappedAtNine) {
    EXPECT_EQ(capped_key_item_count(0), 0);
    EXPECT_EQ(capped_key_item_count(9), 9);
    EXPECT_EQ(capped_key_item_count(11), 9);
}

}  // namespace
}  // namespace gleam
