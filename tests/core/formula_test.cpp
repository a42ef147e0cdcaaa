/*
 * Compares the game's number formulas with tables of known values, at typical levels and at the
 * points where rounding or a cap sets in. The functions take plain numbers and need no game
 * objects.
 */
#include "game/core/formulas.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace gleam {
namespace {

struct RealCase {
    const char* formula;
    std::function<double(int64_t)> f;
    int64_t arg;
    double expected;
};

TEST(FormulaTest, RealFormulasGiveTheirValuesAtTypicalLevels) {
    const std::vector<RealCase> cases{
        {"tap", get_tap_multiplier, 1, 1.0},
        {"tap", get_tap_multiplier, 2, 1.5},
        {"tap", get_tap_multiplier, 10, 5.5},
        {"reward", get_reward_multiplier, 1, 1.1},
        {"reward", get_reward_multiplier, 10, 2.0},
        {"combo fill", get_combo_fill_multiplier, 1, 1.0},
        {"combo fill", get_combo_fill_multiplier, 2, 1.2},
        {"combo fill", get_combo_fill_multiplier, 6, 2.0},
        {"combo reward", get_combo_reward_multiplier, 1, 1.0},
        {"combo reward", get_combo_reward_multiplier, 3, 1.4},
        {"offline collection", get_offline_collection_boost, 1, 1.0},
        {"offline collection", get_offline_collection_boost, 4, 1.6},
        {"offline capacity", get_offline_capacity_boost, 1, 750.0},
        {"offline capacity", get_offline_capacity_boost, 3, 2250.0},
        {"offline time", get_offline_time_boost, 1, 60.0},
        {"offline time", get_offline_time_boost, 5, 300.0},
    };
    for (const RealCase& c : cases) {
        EXPECT_NEAR(c.f(c.arg), c.expected, 1e-12) << c.formula << " at " << c.arg;
    }
}

// A std::function made from a formula, as in the table above, carries no default argument, so the
// calls without one need their own check.
TEST(FormulaTest, OfflineBoostsDefaultToTheFirstLevel) {
    EXPECT_DOUBLE_EQ(get_offline_collection_boost(), 1.0);
    EXPECT_DOUBLE_EQ(get_offline_capacity_boost(), 750.0);
    EXPECT_DOUBLE_EQ(get_offline_time_boost(), 60.0);
}

TEST(FormulaTest, AutoTapFactorIsTheWholeLevel) {
    EXPECT_EQ(get_auto_tap_multiplier(1), 1);
    EXPECT_EQ(get_auto_tap_multiplier(2), 2);
    EXPECT_EQ(get_auto_tap_multiplier(17), 17);
}

TEST(FormulaTest, CriticalThresholdLeavesTwoPercentPlusTwoAndAHalfPerRewardPoint) {
    // The threshold is 0.98 less 0.025 per reward point: 1.1 gives 0.98 - 0.0275 = 0.9525.
    EXPECT_NEAR(get_critical_chance(1.1), 0.9525, 1e-12) << "tool level 1: 4.75 % criticals";
    EXPECT_NEAR(get_critical_chance(0.0), 0.98, 1e-12);
    EXPECT_NEAR(get_critical_chance(2.0), 0.93, 1e-12);
}

struct WholeCase {
    int64_t arg;
    int64_t expected;
};

TEST(FormulaTest, ChallengeTimeFloorsHalfSeconds) {
    // The values fit 10 + 3.5 per point, rounded down: 1 gives 13.5 and so 13, 3 gives 20.5 and so
    // 20, while 2 is a whole 17.
    for (WholeCase c : std::vector<WholeCase>{{1, 13}, {2, 17}, {3, 20}, {10, 45}, {60, 220}}) {
        EXPECT_EQ(get_challenge_mode_time(c.arg), c.expected) << "endurance " << c.arg;
    }
}

TEST(FormulaTest, ChallengeLevelLimitStopsAtNinetyOne) {
    // Each key item adds ten levels to a base of 9, so 8 give 89; the ninth would give 99 but is
    // held at 91, and so are 12.
    for (WholeCase c :
         std::vector<WholeCase>{{0, 9}, {1, 19}, {4, 49}, {8, 89}, {9, 91}, {12, 91}}) {
        EXPECT_EQ(get_challenge_mode_level_limit(c.arg), c.expected) << c.arg << " key items";
    }
}

}  // namespace
}  // namespace gleam
