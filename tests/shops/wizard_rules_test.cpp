/*
 * Checks the arithmetic behind the wizard's offline boosts: price by level, label texts, the
 * purchase itself and the split set by the slider. The functions work on a PlayerData or on plain
 * numbers, and levels or shares outside their range are brought back into it instead of failing.
 * An empty result from buy_offline_boost means the level was bought.
 */
#include "game/shops/wizard_rules.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "game/data/player_data.h"

namespace gleam {
namespace {

TEST(WizardPrices, EightyFivePlusFifteenTimesTheCube) {
    // Level 2 costs 85 + 15 * 8 = 205 and level 3 costs 85 + 15 * 27 = 490. Levels 0 and -7 are
    // priced as level 1.
    const std::vector<std::pair<int64_t, int64_t>> cases{{1, 100},  {2, 205},  {3, 490}, {4, 1045},
                                                         {5, 1960}, {6, 3325}, {0, 100}, {-7, 100}};
    for (auto [level, price] : cases) {
        EXPECT_EQ(wizard_price(level), price) << "level " << level;
    }
}

TEST(WizardLabels, NamesAndPreviewsOfANewPlayerAndLater) {
    struct Case {
        OfflineBoost boost;
        int64_t level;
        const char* name;
        const char* preview;
    };
    // Collection grows by 0.2 a level, so level 4 shows 1.0 + 3 * 0.2 = 1.6, while time shows as
    // many hours as the level.
    for (const Case& c : {
             Case{OfflineBoost::collection, 1, "Offline Collection | Level: 1", "1.0x -> 1.2x"},
             Case{OfflineBoost::capacity, 1, "Offline Capacity Boost | Level: 1",
                  "750.0 -> 1500.0"},
             Case{OfflineBoost::time, 1, "Time Capacity Boost | Level: 1", "1.0H -> 2.0H"},
             Case{OfflineBoost::collection, 4, "Offline Collection | Level: 4", "1.6x -> 1.8x"},
             Case{OfflineBoost::time, 3, "Time Capacity Boost | Level: 3", "3.0H -> 4.0H"},
         }) {
        EXPECT_EQ(offline_boost_name(c.boost, c.level), c.name);
        EXPECT_EQ(offline_boost_preview(c.boost, c.level), c.preview);
    }
}

TEST(WizardPurchase, ALevelTakesItsPriceAndALevelBelowOneCountsAsOne) {
    PlayerData r;
    // Exactly the first two prices: 100 leaves 205, which the second level takes whole.
    r.gold = 305.0;
    ASSERT_FALSE(buy_offline_boost(r, OfflineBoost::collection).has_value());
    EXPECT_EQ(r.offline_collection_boost, 2);
    EXPECT_DOUBLE_EQ(r.gold, 205.0);
    ASSERT_FALSE(buy_offline_boost(r, OfflineBoost::collection).has_value());
    EXPECT_EQ(r.offline_collection_boost, 3);
    EXPECT_DOUBLE_EQ(r.gold, 0.0);

    PlayerData broken;
    // A stored -2 counts as level 1, so the purchase costs 100 and writes 2, not -1.
    broken.offline_time_boost = -2;
    EXPECT_EQ(offline_boost_level(broken, OfflineBoost::time), 1);
    EXPECT_EQ(
        offline_boost_preview(OfflineBoost::time, offline_boost_level(broken, OfflineBoost::time)),
        "1.0H -> 2.0H");
    broken.gold = 99.0;
    const PlayerData before = broken;
    EXPECT_EQ(buy_offline_boost(broken, OfflineBoost::time), WizardRefusal::short_of_gold);
    EXPECT_TRUE(broken == before);
    broken.gold = 100.0;
    ASSERT_FALSE(buy_offline_boost(broken, OfflineBoost::time).has_value());
    EXPECT_EQ(broken.offline_time_boost, 2);
    EXPECT_EQ(broken.offline_capacity_boost, 1);
    EXPECT_DOUBLE_EQ(broken.gold, 0.0);
}

TEST(WizardRatio, TheSliderGivesWholePercentFromZeroToAHundred) {
    // 69.6 rounds to 70 instead of being cut to 69. NAN needs its own answer, since it passes no
    // range comparison and has no integer value.
    const std::vector<std::pair<double, int64_t>> cases{
        {70.0, 70}, {69.6, 70}, {0.0, 0}, {100.0, 100}, {-5.0, 0}, {150.0, 100}, {NAN, 0}};
    for (auto [value, share] : cases) {
        EXPECT_EQ(reward_ratio_from_slider(value), share) << value;
    }
    // The bracket before the number pins its first digit, and the two shares add up to 100.
    EXPECT_NE(reward_ratio_text(70).find("]70% "), std::string::npos);
    EXPECT_NE(reward_ratio_text(70).find("/  30% "), std::string::npos);
    // A share outside the range in an edited save shows as its nearest end.
    EXPECT_NE(reward_ratio_text(250).find("]100% "), std::string::npos);
    EXPECT_NE(reward_ratio_text(250).find("/  0% "), std::string::npos);
}

}  // namespace
}  // namespace gleam
