/*
 * Tables of inputs and expected results pin down the rule functions for power-ups, treasure chests
 * and the camp tool, with no session or scene involved. Rows are chosen on both sides of a step or
 * threshold, so a changed rounding or comparison shows up. Where a rule draws at random, the test
 * passes a seeded Random and checks what must hold for whatever is drawn.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/world/world.h"
#include "game/camp/power_up_rules.h"
#include "game/camp/tap_rules.h"
#include "game/camp/treasure_rules.h"

namespace gleam {
namespace {

TEST(PowerUpRulesTest, DurationsAndFactorsGrowInWholeSteps) {
    struct Case {
        int64_t level;
        int64_t seconds;
        double power;
        double money;
    };
    // The rows fit integer steps: duration 4 + level / 5, tap power 1.2 + 0.1 x (level / 6) and
    // money 15 + level / 3. Levels 5 and 6 tell the step sizes apart: 5 already lengthens the
    // duration, while tap power first moves at 6.
    for (const Case& c : {Case{1, 4, 1.2, 15.0}, Case{2, 4, 1.2, 15.0}, Case{5, 5, 1.2, 16.0},
                          Case{6, 5, 1.3, 17.0}, Case{15, 7, 1.4, 20.0}, Case{30, 10, 1.7, 25.0}}) {
        EXPECT_EQ(power_up_rules::duration(c.level), c.seconds) << "perception " << c.level;
        EXPECT_NEAR(power_up_rules::tap_power(c.level), c.power, 1e-12) << "power " << c.level;
        EXPECT_DOUBLE_EQ(power_up_rules::time_is_money(c.level), c.money) << "avarice " << c.level;
    }
}

TEST(TreasureRulesTest, ChestChanceByTierAndLuck) {
    struct Case {
        int64_t tier;
        int64_t luck;
        double chance;
    };
    for (const Case& c :
         {Case{0, 1, 0.0108}, Case{0, 30, 0.035}, Case{1, 1, 0.0110}, Case{1, 30, 0.0386},
          Case{2, 1, 0.0111}, Case{2, 30, 0.0433}, Case{3, 1, 0.0113}, Case{3, 30, 0.05}}) {
        // The table is rounded to four decimals, hence a tolerance of half the last one. The tier
        // matters more with luck: from tier 0 to 3 the chance gains 0.0005 at luck 1 but 0.015 at
        // luck 30.
        EXPECT_NEAR(treasure_rules::treasure_odds(c.luck, treasure_rules::tier_offset(c.tier)),
                    c.chance, 5e-5)
            << "tier " << c.tier << " luck " << c.luck;
    }
}

TEST(TreasureRulesTest, CurrencyRangeGrowsWithAvariceAndGates) {
    treasure_rules::CurrencyRange first = treasure_rules::currency_range(1, 0);
    EXPECT_EQ(first.low, 12);
    EXPECT_EQ(first.high, 26);
    treasure_rules::CurrencyRange rich = treasure_rules::currency_range(30, 4);
    EXPECT_EQ(rich.low, 525);    // 70 x 5 x 1.5
    EXPECT_EQ(rich.high, 1600);  // 100 x 5 x 3.2
}

// The value is cut to its whole part and compared for equality, so 26.0 fails although it is
// larger than 25.
TEST(TreasureRulesTest, SecretNeedsTheWholePartTwentyFive) {
    EXPECT_FALSE(treasure_rules::secret_found(24.999));
    EXPECT_TRUE(treasure_rules::secret_found(25.0));
    EXPECT_TRUE(treasure_rules::secret_found(25.999));
    EXPECT_FALSE(treasure_rules::secret_found(26.0));
}

TEST(TreasureRulesTest, OneDrawOpensTheRowsFromSomePointDown) {
    struct Case {
        double r;
        size_t ingredients;
        size_t potions;
        bool confetti;
    };
    Random random(5);
    // Luck 1 and collector 1 shift the thresholds by 0.0035.
    for (const Case& c :
         {Case{0.04, 0, 0, false}, Case{0.05, 1, 0, false}, Case{0.4464, 1, 0, true},
          Case{0.4466, 2, 0, true}, Case{0.72, 3, 0, true}, Case{0.7466, 4, 0, true},
          Case{0.80, 4, 1, true}, Case{0.9466, 4, 4, true}}) {
        // The draw r alone settles how many rows open; random is left to fill them. With the
        // shift, the second ingredient opens between 0.4464 and 0.4466, at 0.45 - 0.0035 = 0.4465,
        // and a larger r keeps the rows a smaller one opens.
        treasure_rules::ChestLoot loot = treasure_rules::roll_loot(c.r, 1, 1, random);
        EXPECT_EQ(loot.ingredients.size(), c.ingredients) << "r " << c.r;
        EXPECT_EQ(loot.potions.size(), c.potions) << "r " << c.r;
        EXPECT_EQ(treasure_rules::confetti_for(c.r, treasure_rules::loot_shift(1, 1)).has_value(),
                  c.confetti)
            << "r " << c.r;
    }
}

TEST(TreasureRulesTest, LootNamesDifferAndEveryQuantityIsAtLeastOne) {
    Random random(9);
    for (int i = 0; i < 400; ++i) {
        // A draw of 0.99 opens all eight rows, and their names must differ across both lists, not
        // just within one.
        treasure_rules::ChestLoot loot = treasure_rules::roll_loot(0.99, 1, 1, random);
        ASSERT_EQ(loot.ingredients.size(), 4u);
        ASSERT_EQ(loot.potions.size(), 4u);
        std::set<std::string_view> names;
        for (const auto* rows : {&loot.ingredients, &loot.potions}) {
            for (const treasure_rules::LootRow& row : *rows) {
                EXPECT_GE(row.quantity, 1) << row.name;
                names.insert(row.name);
            }
        }
        EXPECT_EQ(names.size(), 8u);
    }
    // Luck 30 and collector 15: the second ingredient row gives up to 20.
    int64_t most = 0;
    for (int i = 0; i < 400; ++i) {
        most =
            std::max(most, treasure_rules::roll_loot(0.99, 30, 15, random).ingredients[1].quantity);
    }
    // Equality checks both sides: no roll exceeds 20, and 400 rolls are enough to reach it.
    EXPECT_EQ(most, 20);
}

TEST(TreasureRulesTest, ConfettiBySizeOfTheDraw) {
    // The second argument is the shift; at 0.0 the draw is compared with the unshifted thresholds.
    EXPECT_EQ(treasure_rules::confetti_for(0.75, 0.0)->amount, 120);
    EXPECT_DOUBLE_EQ(treasure_rules::confetti_for(0.6, 0.0)->largest_scale, 6.0);
    EXPECT_DOUBLE_EQ(treasure_rules::confetti_for(0.3, 0.0)->largest_scale, 3.0);
    EXPECT_FALSE(treasure_rules::confetti_for(0.24, 0.0).has_value());
}

TEST(TapRulesTest, CampToolLevelStaysWithinTheToolsLevels) {
    EXPECT_EQ(tap_rules::camp_tool_level(1), 1);
    EXPECT_EQ(tap_rules::camp_tool_level(7), 7);
    EXPECT_EQ(tap_rules::camp_tool_level(10), 10);
    // Levels are clamped to 1 through 10, so even a huge 64-bit level gives 10, and 0 gives 1.
    EXPECT_EQ(tap_rules::camp_tool_level(1'000'000'000'000), 10);
    EXPECT_EQ(tap_rules::camp_tool_level(0), 1);
}

}  // namespace
}  // namespace gleam
