/*
 * Follows the hints that lead a new player from the Camp to the Shop to the Expedition, seen as a
 * button swelling in scale. The tests step the game and record the largest scale, while moving
 * between screens on one root so that progress carries over. A returning player goes the same way
 * and must see no swelling at all.
 */
#include "game/core/first_steps.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/ui/texture_button.h"
#include "game/camp/tap_manager.h"
#include "game/camp/tapper_menu.h"
#include "game/menu/main_menu.h"
#include "tests/menu/main_menu_fixture.h"

namespace gleam {
namespace {

class FirstStepsTest : public testing::MainMenuFixture {
  protected:
    // How far the control swells over the next `seconds`: 1 when it stays still.
    double swell_of(const Control* c, double seconds = 1.2) {
        // Measuring advances the game by about 72 frames at the default 1.2 seconds, so two calls
        // in a row watch two successive stretches of time.
        double widest = c->scale().x;
        for (double t = 0.0; t < seconds; t += 1.0 / 60.0) {
            h_.step();
            widest = std::max(widest, c->scale().x);
        }
        return widest;
    }
    Control* menu_control(const std::string& path) {
        // Looked up on each call, since build changes the screen that instancedMenu returns.
        return root_->instancedMenu()->find_as<Control>(path);
    }
    void build(ScreenId id) {
        root_->instantiate(id);
        h_.step();
    }
    Control* shop_button() {
        // Works only while the camp is the current screen, as the cast result is used unchecked.
        TapManager* tapper = dynamic_cast<TapperMenu*>(root_->instancedMenu())->tapper();
        return tapper ? tapper->find_as<Control>("ShopsButton") : nullptr;
    }
    void earn_gold_in_camp(double gold) {
        // Sets the gold rather than adding to it, then reports a purchase so that the tapper looks
        // at the new amount.
        root_->player_data.gold = gold;
        TapManager* tapper = dynamic_cast<TapperMenu*>(root_->instancedMenu())->tapper();
        ASSERT_NE(tapper, nullptr);
        tapper->after_purchase(CampSession::Purchase::Goods);
    }
};

constexpr const char* kCamp = "StatusPanel/TapScreenButton";
constexpr const char* kExpedition = "StatusPanel/ExpeditionScreenButton";

TEST_F(FirstStepsTest, ANewPlayerIsShownTheCampThenTheShopThenTheExpedition) {
    open_menu(PlayerData{});
    EXPECT_DOUBLE_EQ(swell_of(menu_control(kCamp)), 1.0) << "nothing moves while help is open";
    tap("ButtonsNode/HelpButton");
    EXPECT_GT(swell_of(menu_control(kCamp)), 1.05) << "help closed: the Camp is the first step";
    EXPECT_GT(swell_of(menu_control(kCamp)), 1.05) << "and it keeps pulsing until visited";
    EXPECT_DOUBLE_EQ(swell_of(menu_control(kExpedition)), 1.0);

    build(ScreenId::camp);
    Control* shop = shop_button();
    ASSERT_NE(shop, nullptr);
    // 99 and 100 stand on either side of the threshold.
    earn_gold_in_camp(99.0);
    EXPECT_DOUBLE_EQ(swell_of(shop), 1.0) << "not before the first hundred gold";
    earn_gold_in_camp(100.0);
    EXPECT_GT(swell_of(shop), 1.05);
    // Lets the single pulse run out before the scale is measured again.
    h_.run_for(3.0);
    EXPECT_DOUBLE_EQ(swell_of(shop), 1.0) << "the Shop pulses once, not for ever";
    earn_gold_in_camp(250.0);
    EXPECT_DOUBLE_EQ(swell_of(shop), 1.0);

    build(ScreenId::main_menu);
    EXPECT_DOUBLE_EQ(swell_of(menu_control(kCamp)), 1.0) << "the Camp was visited";
    EXPECT_GT(swell_of(menu_control(kExpedition)), 1.05) << "now the player could set out";
    // A second build of the same screen tells a hint shown once from one that returns with every
    // visit.
    build(ScreenId::main_menu);
    EXPECT_DOUBLE_EQ(swell_of(menu_control(kExpedition)), 1.0) << "shown once";
}

TEST_F(FirstStepsTest, AReturningPlayerIsShownNothing) {
    PlayerData record = returning_player();
    open_menu(record);
    EXPECT_DOUBLE_EQ(swell_of(menu_control(kCamp)), 1.0);
    EXPECT_DOUBLE_EQ(swell_of(menu_control(kExpedition)), 1.0);
    build(ScreenId::camp);
    // Well past the hundred gold that sets off the Shop hint for a new player.
    earn_gold_in_camp(500.0);
    EXPECT_DOUBLE_EQ(swell_of(shop_button()), 1.0);
    build(ScreenId::main_menu);
    EXPECT_DOUBLE_EQ(swell_of(menu_control(kExpedition)), 1.0);
}

}  // namespace
}  // namespace gleam
