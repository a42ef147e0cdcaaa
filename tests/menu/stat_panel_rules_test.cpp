/*
 * Checks the rules that turn a record and a stat into the look of its panel, with no screen
 * involved. stat_panel_look picks between three states: buying with experience, a closed gate that
 * asks for insight, and the top level. Price texts are built by price_label_text.
 */
#include "game/menu/stat_panel_rules.h"

#include <gtest/gtest.h>

#include "game/data/player_data.h"

namespace gleam {
namespace {

// The bar shows ten times the level, so level 1 gives 10 and level 60 gives 600.
TEST(StatPanelRulesTest, FreshStatOffersItsFirstLevelForFifty) {
    PlayerData record;
    StatPanelLook look = stat_panel_look(record, Stat::perception);
    EXPECT_EQ(look.level, 1);
    EXPECT_DOUBLE_EQ(look.bar_value, 10.0);
    EXPECT_TRUE(look.experience_button_visible);
    EXPECT_TRUE(look.experience_button_enabled);
    EXPECT_FALSE(look.lock_visible);
    EXPECT_FALSE(look.insight_button_visible);
    EXPECT_EQ(look.experience_price_text,
              "[center][img=125]CURRENCY_XP_ICON[/img] : 50.00[/center]");
    EXPECT_TRUE(look.price_out_of_reach) << "a fresh wallet holds no experience";
}

// Both conditions hold here, so this fixes their order: level 60 is decided before the gate.
// Otherwise the panel would show a lock and an insight price for a level that cannot be bought.
TEST(StatPanelRulesTest, TheTopLevelWinsOverTheClosedGateItBrings) {
    PlayerData record;
    record.luck = 60;
    record.luck_gate = true;
    StatPanelLook look = stat_panel_look(record, Stat::luck);
    EXPECT_TRUE(look.experience_button_visible);
    EXPECT_FALSE(look.experience_button_enabled);
    EXPECT_FALSE(look.experience_price_visible);
    EXPECT_FALSE(look.lock_visible);
    EXPECT_FALSE(look.insight_button_visible);
    EXPECT_DOUBLE_EQ(look.bar_value, 600.0);
}

TEST(StatPanelRulesTest, AClosedGateShowsTheLockAndTheInsightPrice) {
    PlayerData record;
    record.power = 6;
    record.power_gate = true;
    record.power_insight_price = 202;
    record.insight = 202;
    StatPanelLook look = stat_panel_look(record, Stat::power);
    EXPECT_TRUE(look.lock_visible);
    EXPECT_FALSE(look.experience_button_visible);
    EXPECT_TRUE(look.insight_button_visible);
    EXPECT_EQ(look.insight_price_text,
              "[center][img=125]CURRENCY_INSIGHT_ICON[/img] : 202.00[/center]");
    EXPECT_FALSE(look.price_out_of_reach) << "exactly the price is enough";
    // The look taken earlier does not follow the record, so it is computed again. One insight less
    // than the price of 202 is already too little.
    record.insight = 201;
    EXPECT_TRUE(stat_panel_look(record, Stat::power).price_out_of_reach);
}

TEST(StatPanelRulesTest, PricesAreAbbreviated) {
    // Values below 1000 keep two decimals without a suffix. Above that the number is divided and
    // rounded, so 77002 becomes 77.00K.
    const std::pair<int64_t, const char*> cases[] = {
        {50, "50.00"}, {999, "999.00"}, {1500, "1.50K"}, {77002, "77.00K"}, {2'500'000, "2.50M"}};
    for (const auto& [price, shown] : cases) {
        EXPECT_EQ(price_label_text(kExperienceIcon, price),
                  std::string("[center][img=125]CURRENCY_XP_ICON[/img] : ") + shown + "[/center]");
    }
}

}  // namespace
}  // namespace gleam
