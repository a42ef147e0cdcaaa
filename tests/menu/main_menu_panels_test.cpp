/*
 * Exercises the main menu's buttons as a player would: panels opening and closing, rewards and
 * expeditions marking their buttons, leaving for another screen, and the review of offline
 * rewards. The tests start the real root on a saved record, tap controls, then look at visibility,
 * button pictures, toasts and the files written. Time has to be run on wherever a fade, a toast or
 * a closing panel is involved.
 */
#include <gtest/gtest.h>

#include "engine/ui/label.h"
#include "engine/ui/rich_text_label.h"
#include "engine/ui/texture_button.h"
#include "game/core/wallet_panel.h"
#include "tests/menu/main_menu_fixture.h"

namespace gleam {
namespace {

class MainMenuPanelsTest : public testing::MainMenuFixture {
  protected:
    // Every other main button, the hidden debug toggle included.
    void expect_others_disabled(std::string_view except, bool disabled) {
        // The excepted button is the one whose panel is open; it has to stay enabled, because
        // pressing it again closes the panel.
        for (const MainButton& other : kMainButtons) {
            if (other.key != except) {
                EXPECT_EQ(control<TextureButton>(button_path(other))->is_disabled(), disabled)
                    << other.key;
            }
        }
    }
    static std::string button_path(const MainButton& entry) {
        return "ButtonsNode/" + std::string(entry.button_node);
    }
};

// The part of the menu that a panel hides while it is open.
std::string area_path(ContentArea area) {
    return area == ContentArea::attributes ? "AttributesAndTraitsNode" : "PotionAndBackpackNode";
}

TEST_F(MainMenuPanelsTest, EachPanelOpensAloneAndItsCloseButtonRestoresTheMenu) {
    open_menu(returning_player());
    for (const MainButton& entry : kMainButtons) {
        // These two are not opened here, but expect_others_disabled still checks them for every
        // other panel.
        if (entry.key == "time" || entry.key == "debug") {
            continue;
        }
        // Names the entry in failures, including those raised inside the helper.
        SCOPED_TRACE(std::string(entry.key));
        tap(button_path(entry));
        EXPECT_TRUE(control(std::string(entry.panel_node))->is_visible());
        EXPECT_FALSE(control(area_path(entry.covers))->is_visible());
        EXPECT_TRUE(wears(button_path(entry), "X_30_BUTTON_DEFAULT"));
        expect_others_disabled(entry.key, true);

        // A disabled main button does nothing.
        const MainButton& other = entry.key == "help" ? kMainButtons[5] : kMainButtons[1];
        // The pressed button must differ from the open one, so help is paired with kMainButtons[5]
        // and the rest with kMainButtons[1].
        tap(button_path(other));
        EXPECT_FALSE(control(std::string(other.panel_node))->is_visible());

        // The same button closes its panel: the covered area, the button's own face and the other
        // buttons all have to come back.
        tap(button_path(entry));
        EXPECT_FALSE(control(std::string(entry.panel_node))->is_visible());
        EXPECT_TRUE(control(area_path(entry.covers))->is_visible());
        EXPECT_TRUE(wears(button_path(entry), std::string(entry.face) + "_DEFAULT"));
        expect_others_disabled(entry.key, false);
    }
}

TEST_F(MainMenuPanelsTest, TheFirstMainMenuOfARecordOpensWithHelp) {
    // A default record still counts as never opened, unlike the one from returning_player.
    open_menu(PlayerData{});
    EXPECT_TRUE(control("HelpNode")->is_visible());
    EXPECT_FALSE(control("AttributesAndTraitsNode")->is_visible());
    EXPECT_TRUE(wears("ButtonsNode/HelpButton", "X_30_BUTTON_DEFAULT"));
    EXPECT_TRUE(control<TextureButton>("ButtonsNode/BackpackButton")->is_disabled());

    // The next build of the screen opens with help closed.
    root_->instantiateMainMenu();
    h_.step();
    EXPECT_FALSE(control("HelpNode")->is_visible());
    EXPECT_FALSE(control<TextureButton>("ButtonsNode/BackpackButton")->is_disabled());
}

TEST_F(MainMenuPanelsTest, ClosingSettingsShowsWaitingRewards) {
    open_menu(returning_player());
    tap("ButtonsNode/SettingsButton");
    EXPECT_TRUE(control("SettingsNode")->is_visible());
    EXPECT_FALSE(control("PotionAndBackpackNode")->is_visible());
    // Set directly while the panel is open, with no signal sent, so it is the closing that has to
    // notice it.
    root_->player_data.has_rewards_to_collect = true;
    tap("ButtonsNode/SettingsButton");
    EXPECT_FALSE(control("SettingsNode")->is_visible());
    EXPECT_TRUE(wears("ButtonsNode/SettingsButton", "SETTINGS_BUTTON_NOTIFICATION_DEFAULT"));
    EXPECT_EQ(control<TextureButton>("ButtonsNode/HelpButton")->is_disabled(), false);
}

TEST_F(MainMenuPanelsTest, EntryChecksQueueOneToastForBothCategories) {
    PlayerData record = returning_player();
    // Health 3 and 100 taps each earn an achievement, in two different categories, as soon as the
    // menu is entered.
    record.health = 3;
    record.total_camp_tap_count = 100;
    open_menu(record);
    // Time for a second toast to show up, so that a count of one really means one.
    h_.run_for(1.0);
    EXPECT_EQ(toasts_reading("Achievement unlocked!"), 1);
    EXPECT_TRUE(root_->player_data.achievements.at("1Camp").at("0000_100 Taps").achieved);
    EXPECT_TRUE(root_->player_data.achievements.at("3Main Menu").at("0000_Heart Health").achieved);
    EXPECT_TRUE(root_->player_data.has_rewards_to_collect);
    EXPECT_TRUE(wears("ButtonsNode/SettingsButton", "SETTINGS_BUTTON_NOTIFICATION_DEFAULT"));
}

TEST_F(MainMenuPanelsTest, ACompletedExpeditionMarksTheExpeditionButton) {
    PlayerData record = returning_player();
    open_menu(record);
    EXPECT_TRUE(wears("StatusPanel/ExpeditionScreenButton", "EXPEDITION_BUTTON_DEFAULT"));
    EXPECT_TRUE(wears("ButtonsNode/SettingsButton", "SETTINGS_BUTTON_DEFAULT"));
    // The signal changes the button on a menu already open; the second half of the test has the
    // record say so before the menu is built.
    root_->expedition_completed_signal.emit();
    EXPECT_TRUE(
        wears("StatusPanel/ExpeditionScreenButton", "EXPEDITION_BUTTON_NOTIFICATION_DEFAULT"));

    record.expedition_completed = true;
    write_record(main_file(), record);
    // queue_free only takes effect as the tree runs, so a step is needed before open_menu starts
    // another root.
    root_->queue_free();
    h_.step();
    open_menu(record);
    EXPECT_TRUE(
        wears("StatusPanel/ExpeditionScreenButton", "EXPEDITION_BUTTON_NOTIFICATION_DEFAULT"));
}

TEST_F(MainMenuPanelsTest, LeavingWritesTheBackupAtOnceAndTheMainSaveAfterTheFade) {
    PlayerData record = returning_player();
    open_menu(record);
    // A weak pointer watches the wallet bar without keeping it alive, so its expiry shows that the
    // bar was destroyed.
    std::weak_ptr<void> menu_wallet = utils().get_wallet_ref()->life();
    // Changed in memory alone. The backup then reads 777 right after the press, while the main
    // save keeps the 0 it was opened with until the fade is over.
    root_->player_data.gold = 777;
    tap("StatusPanel/TapScreenButton");
    EXPECT_EQ(read_record(backup_file()).gold, 777.0);
    EXPECT_EQ(read_record(main_file()).gold, 0.0);
    // A second press while the fade runs is ignored.
    tap("StatusPanel/ExpeditionScreenButton");
    h_.run_for(2.0);
    EXPECT_EQ(read_record(main_file()).gold, 777.0);
    // The camp, not the expedition: the first press decided the destination.
    EXPECT_EQ(root_->instancedMenu()->type_name(), "TapperMenu");
    EXPECT_TRUE(menu_wallet.expired()) << "the wallet bar goes with the screen";
}

TEST_F(MainMenuPanelsTest, OfflineRewardsShowsTheLastAbsenceAgainWithoutPaying) {
    PlayerData record = returning_player();
    // Puts the last visit 2 * 3600 = 7200 seconds before the manual clock's starting time, which
    // the panel later words as 02H:00M:00S.
    record.last_seen = std::to_string(static_cast<int64_t>(ManualClock().unix_time()) - 2 * 3600);
    open_menu(record);
    // Taken after the start-up payment, so any further payment by the review would show as a
    // difference.
    const double experience = root_->player_data.experience;
    EXPECT_GT(experience, 0.0) << "the start-up panel paid the two hours";
    // The start-up panel has the same name as the review panel, so it must be gone before the
    // review is opened and looked up.
    tap(root_->UI_TOP_LAYER->find_as<Control>("OfflineRewardPanel/Button"));
    h_.run_for(1.0);

    tap("ButtonsNode/OfflineRewardsButton");
    h_.run_for(1.0);
    EXPECT_EQ(root_->player_data.experience, experience) << "the review pays nothing";
    EXPECT_TRUE(control<TextureButton>("ButtonsNode/OfflineRewardsButton")->is_disabled());
    EXPECT_TRUE(control<TextureButton>("ButtonsNode/HelpButton")->is_disabled());
    auto* panel = root_->UI_TOP_LAYER->find_as<Control>("OfflineRewardPanel");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->find_as<Label>("TimeGone")->text(), "Time: 02H:00M:00S");

    tap(panel->find_as<Control>("Button"));
    // The buttons come back with the press itself, while the panel is only expected to be gone a
    // second later.
    EXPECT_FALSE(control<TextureButton>("ButtonsNode/OfflineRewardsButton")->is_disabled());
    EXPECT_FALSE(control<TextureButton>("ButtonsNode/HelpButton")->is_disabled());
    h_.run_for(1.0);
    EXPECT_EQ(root_->UI_TOP_LAYER->find("OfflineRewardPanel"), nullptr);

    root_->player_data.experience = 1500;
    // Writing the experience field does not refresh the wallet bar; the signal does, and 1500 is
    // then shown as 1.50K.
    root_->time_away_update.emit();
    EXPECT_NE(utils().get_wallet_ref()->LeftLabel->text().find(": 1.50K"), std::string::npos);
}

}  // namespace
}  // namespace gleam
