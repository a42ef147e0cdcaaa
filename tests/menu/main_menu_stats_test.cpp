/*
 * Buys stat levels and opens gates from the main menu, checking prices, saves, dimming and the top
 * level. Each test sets the wallet and levels in a record so that a purchase lands exactly on, or
 * just short of, a limit. Taps go through the real buttons, and the results are read from the
 * labels, the player data and the main save file.
 */
#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/progress_bar.h"
#include "engine/ui/rich_text_label.h"
#include "engine/ui/texture_rect.h"
#include "game/core/wallet_panel.h"
#include "tests/menu/main_menu_fixture.h"

namespace gleam {
namespace {

using MainMenuStatsTest = testing::MainMenuFixture;

// Ends in a slash, so that a control's name can be added directly.
const std::string kHealth = "AttributesAndTraitsNode/HealthStatPanel/";

TEST_F(MainMenuStatsTest, BuyingUpToTheGateThenOpeningItWithInsight) {
    PlayerData record = returning_player();
    // The prices of the first three levels: 50 and 174 are spent by the two taps below, leaving
    // exactly the 361 that the next one costs.
    record.experience = 50 + 174 + 361;
    record.insight = 40;
    open_menu(record);
    EXPECT_EQ(control<Label>(kHealth + "HealthLevelLabel")->text(), "1");
    EXPECT_EQ(control<ProgressBar>(kHealth + "HealthProgress")->max_value(), 600.0);

    tap(kHealth + "HealthExperiencePriceButton");
    tap(kHealth + "HealthExperiencePriceButton");
    EXPECT_EQ(control<Label>(kHealth + "HealthLevelLabel")->text(), "3");
    EXPECT_EQ(read_record(main_file()).health, 3) << "each purchase is saved at once";
    // Ten for each level: 3 gives 30 of the 600 that stand for level 60.
    EXPECT_DOUBLE_EQ(control<ProgressBar>(kHealth + "HealthProgress")->value(), 30.0);
    // At level 3 the gate closes, and the lock and the insight price take the place of the
    // experience price.
    EXPECT_TRUE(control(kHealth + "HealthLockIcon")->is_visible());
    EXPECT_FALSE(control(kHealth + "HealthExperiencePriceButton")->is_visible());
    ASSERT_TRUE(control(kHealth + "HealthInsightPriceButton")->is_visible());
    EXPECT_EQ(control(kHealth + "HealthInsightPriceButton/HealthInsightPriceLabel")->visible_text(),
              " : 35.00");
    EXPECT_EQ(root_->player_data.experience, 361.0);
    h_.run_for(0.5);
    EXPECT_EQ(toasts_reading("Achievement unlocked!"), 1) << "level 3 reaches the first gate";
    EXPECT_TRUE(wears("ButtonsNode/SettingsButton", "SETTINGS_BUTTON_NOTIFICATION_DEFAULT"));

    tap(kHealth + "HealthInsightPriceButton");
    // 40 - 35 = 5.
    EXPECT_EQ(root_->player_data.insight, 5);
    // Opening the gate buys no level; it only brings back the experience price.
    EXPECT_EQ(control<Label>(kHealth + "HealthLevelLabel")->text(), "3");
    EXPECT_FALSE(control(kHealth + "HealthLockIcon")->is_visible());
    EXPECT_FALSE(control(kHealth + "HealthInsightPriceButton")->is_visible());
    EXPECT_EQ(control(kHealth + "HealthExperiencePriceButton/HealthPriceLabel")->visible_text(),
              " : 361.00");
    PlayerData saved = read_record(main_file());
    EXPECT_FALSE(saved.health_gate);
    // Opening this gate already stores the price of the next one.
    EXPECT_EQ(saved.health_insight_price, 202);
    h_.run_for(0.5);
    // The total is still the one toast from reaching level 3.
    EXPECT_EQ(toasts_reading("Achievement unlocked!"), 1) << "opening a gate checks nothing";

    // The wallet bar follows every purchase.
    EXPECT_NE(utils().get_wallet_ref()->LeftLabel->text().find(": 361.00"), std::string::npos);
}

TEST_F(MainMenuStatsTest, APressTheWalletCannotPayOnlyClicks) {
    PlayerData record = returning_player();
    // One short of the price of 50, as the 201 insight below is one short of 202.
    record.experience = 49;
    record.collector = 6;
    record.collector_gate = true;
    record.collector_insight_price = 202;
    record.insight = 201;
    open_menu(record);
    h_.run_for(0.5);
    toasts_.clear();  // level 6 reached the first collector gate on entry
    // Taken after the entry checks have run. Comparing whole encoded records catches a change in
    // any field that the encoding holds.
    const std::string saved_before = encode_player_data(read_record(main_file()));
    const std::string collector = "AttributesAndTraitsNode/CollectorStatPanel/";

    tap(kHealth + "HealthExperiencePriceButton");
    tap(collector + "CollectorInsightPriceButton");
    EXPECT_EQ(root_->player_data.health, 1);
    EXPECT_EQ(root_->player_data.experience, 49.0);
    EXPECT_TRUE(root_->player_data.collector_gate);
    EXPECT_EQ(root_->player_data.insight, 201);
    EXPECT_EQ(encode_player_data(read_record(main_file())), saved_before);
    h_.run_for(0.5);
    EXPECT_TRUE(toasts_.empty());

    // Never disabled for want of currency, only dimmed.
    auto* price = control<Button>(kHealth + "HealthExperiencePriceButton");
    EXPECT_FALSE(price->is_disabled());
    EXPECT_LT(control(kHealth + "HealthExperiencePriceButton/HealthPriceLabel")->modulate().a,
              1.0f);
    // Exactly the price is enough. The field is written directly, so the panel has to be told to
    // update before the label brightens.
    root_->player_data.experience = 50;
    dynamic_cast<MainMenu*>(root_->instancedMenu())->update_game_menu_panel_attributes();
    EXPECT_EQ(control(kHealth + "HealthExperiencePriceButton/HealthPriceLabel")->modulate().a,
              1.0f);
}

// A purchase empties the shared wallet, so the other group's prices can fall out of reach too.
TEST_F(MainMenuStatsTest, APurchaseDimsThePricesItPutsOutOfReachInBothGroups) {
    struct Case {
        const char* bought;  // panel whose experience price is bought
        const char* other;   // a panel of the other group
    };
    for (Case c : {Case{"Health", "Avarice"}, Case{"Perception", "Luck"}}) {
        PlayerData record = returning_player();
        // Covers one purchase at 50 but not two: the 10 left over is too little for any first
        // level.
        record.experience = 60;
        open_menu(record);
        const std::string bought = std::string("AttributesAndTraitsNode/") + c.bought +
                                   "StatPanel/" + c.bought + "ExperiencePriceButton";
        const std::string other = std::string("AttributesAndTraitsNode/") + c.other + "StatPanel/" +
                                  c.other + "ExperiencePriceButton/" + c.other + "PriceLabel";
        // Checked before the purchase, since a label dimmed from the start would pass the later
        // check for the wrong reason.
        ASSERT_EQ(control(other)->modulate().a, 1.0f) << c.other << " is affordable at first";
        tap(bought);
        ASSERT_EQ(root_->player_data.experience, 10.0) << c.bought;
        EXPECT_LT(control(other)->modulate().a, 1.0f) << c.other << " after buying " << c.bought;
        EXPECT_LT(control(bought + "/" + c.bought + "PriceLabel")->modulate().a, 1.0f);
        // Frees this root so that the next case starts its own on a fresh record.
        root_->queue_free();
        h_.step();
    }
}

TEST_F(MainMenuStatsTest, LevelSixtyShowsTheTopWithoutAnOffer) {
    PlayerData record = returning_player();
    record.avarice = 60;
    // Even with the gate flag set, level 60 shows neither the lock nor an insight price.
    record.avarice_gate = true;
    // Both currencies are plentiful, so only the level can be what disables the button.
    record.experience = 1e9;
    record.insight = 1'000'000;
    open_menu(record);
    const std::string avarice = "AttributesAndTraitsNode/AvariceStatPanel/";
    auto* buy = control<Button>(avarice + "AvariceExperiencePriceButton");
    EXPECT_TRUE(buy->is_visible());
    EXPECT_TRUE(buy->is_disabled());
    EXPECT_EQ(buy->text(), "MAX");
    EXPECT_FALSE(control(avarice + "AvariceExperiencePriceButton/AvaricePriceLabel")->is_visible());
    EXPECT_FALSE(control(avarice + "AvariceLockIcon")->is_visible());
    EXPECT_FALSE(control(avarice + "AvariceInsightPriceButton")->is_visible());
    EXPECT_EQ(control<Label>(avarice + "AvariceLevelLabel")->text(), "60");
    EXPECT_DOUBLE_EQ(control<ProgressBar>(avarice + "AvariceProgress")->ratio(), 1.0);
    // The tap changes neither the level nor the experience, as the button is disabled.
    tap(buy);
    EXPECT_EQ(root_->player_data.avarice, 60);
    EXPECT_EQ(root_->player_data.experience, 1e9);
}

}  // namespace
}  // namespace gleam
