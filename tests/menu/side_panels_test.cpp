/*
 * Drives the help, statistics, link, secret and debug panels of the main menu by tapping buttons
 * at node paths and reading back what a player would see. A test opens the menu on a prepared
 * record, taps through the fixture, then compares labels, visibility and root_->player_data. Where
 * saving matters, read_record(main_file()) is compared as well, because some debug buttons change
 * the live record and leave the saved one alone. Hidden panels need their revealing presses first,
 * then the button those bring up. instantiateMainMenu followed by a step builds the screen anew,
 * which separates state held by panels from state held by the record.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/os/recording_os.h"
#include "engine/text/text_cache.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "engine/ui/rich_text_label.h"
#include "engine/ui/texture_button.h"
#include "game/core/wallet_panel.h"
#include "game/menu/potion_and_backpack_node.h"
#include "game/menu/secret_rules.h"
#include "game/menu/web_links.h"
#include "tests/menu/main_menu_fixture.h"

namespace gleam {
namespace {

// Adds path-based shorthands to the menu fixture. The readers look the control up on each call and
// dereference the result, so a path must name an existing node; a missing one is not reported as a
// failed expectation.
class SidePanelsTest : public testing::MainMenuFixture {
  protected:
    // Lays the screen out first, as a drawn frame would: a panel that has just opened has not
    // placed its rows yet.
    void tap(const std::string& path) {
        // Layout has to come before the press, because a tap needs the place of its target on the
        // screen and rows of a panel opened by the previous tap have none yet.
        layout_tree(h_.tree().root(), layout_text_);
        // The qualified name is needed: this tap hides the one of the base class, and an
        // unqualified call would recurse without end.
        MainMenuFixture::tap(path);
    }
    std::string text(const std::string& path) { return control(path)->visible_text(); }
    bool shown(const std::string& path) { return control(path)->is_visible(); }
    bool disabled(const std::string& path) { return control(path)->is_disabled(); }
    // Goes through the tap above, so the layout is redone before each press and a panel that
    // changes between presses is still hit.
    void tap_times(const std::string& path, int n) {
        for (int i = 0; i < n; ++i) {
            tap(path);
        }
    }
    // The cast to a reference throws std::bad_cast if the world runs on another kind of Os, so a
    // wrong setup fails the test instead of reading garbage.
    RecordingOs& os() { return dynamic_cast<RecordingOs&>(h_.world().os()); }
    // Reveals and opens the stats debug panel.
    void open_debug() {
        // The order matters: the toggle in ButtonsNode stays hidden until the full number of
        // presses on ShowDebugButton is reached. Needs an open menu whose debug panel has not been
        // revealed yet, since the second step is a toggle.
        tap_times("StatusPanel/ShowDebugButton", kShowDebugButtonPresses);
        tap("ButtonsNode/EnableDebugButton");
    }

    // Declared in the derived class, so it is built after the base and h_ already exists when its
    // fonts are asked for.
    TextCache layout_text_{h_.world().fonts()};
};

const std::string kHelp = "HelpNode/HowToPlayPanel/";

// Page n of 9 shows the node HtpPage(n - 1), with Intro standing in for page 1. Eight presses
// therefore end at "9 / 9" on HtpPage8, and the buttons at both ends are disabled instead of
// wrapping round.
TEST_F(SidePanelsTest, HelpPagesTurnWithinTheirLimitsAndKeepTheirPage) {
    open_menu(PlayerData{});
    EXPECT_EQ(text(kHelp + "PageNumberLabel"), "1 / 9");
    EXPECT_TRUE(disabled(kHelp + "LastPageButton"));
    EXPECT_TRUE(shown(kHelp + "Intro"));
    tap_times(kHelp + "NextPageButton", 8);
    EXPECT_EQ(text(kHelp + "PageNumberLabel"), "9 / 9");
    EXPECT_TRUE(disabled(kHelp + "NextPageButton"));
    EXPECT_TRUE(shown(kHelp + "HtpPage8"));
    EXPECT_FALSE(shown(kHelp + "HtpPage7"));
    EXPECT_NE(text(kHelp + "HtpPage8/CreatedByLabel").find("Created By"), std::string::npos);
    // A press on the disabled button must leave the page at 9. The two steps back that follow then
    // give 9 - 2 = 7, which is HtpPage6; had the extra press been counted, the result would
    // differ.
    tap(kHelp + "NextPageButton");
    EXPECT_EQ(text(kHelp + "PageNumberLabel"), "9 / 9");
    tap(kHelp + "LastPageButton");
    tap(kHelp + "LastPageButton");

    // Closing and reopening keeps the page; a new build of the screen starts at the intro.
    tap("ButtonsNode/HelpButton");
    tap("ButtonsNode/HelpButton");
    EXPECT_EQ(text(kHelp + "PageNumberLabel"), "7 / 9");
    EXPECT_TRUE(shown(kHelp + "HtpPage6"));
    root_->instantiateMainMenu();
    h_.step();
    EXPECT_EQ(text(kHelp + "PageNumberLabel"), "1 / 9");
}

// The labels are filled when the panel opens and stay as they are until it is opened again. The
// expedition label shows one less than the stored count: 5 reads as 4, and 9 as 8.
TEST_F(SidePanelsTest, StatisticsAreReadAfreshOnEachPress) {
    open_menu(returning_player());
    root_->player_data.expedition_count = 5;
    // 90061 seconds are 25 x 3600 + 1 x 60 + 1, so the hours run past 24 instead of turning into
    // days, and minutes and seconds are padded to two digits.
    root_->player_data.total_time_played = 90061;
    tap("ButtonsNode/PlayerStatsButton");
    const std::string list =
        "PlayerStatsNode/PlayerStatsPanel/PlayerStatsScrollContainer/"
        "PlayerStatsListContainer/";
    EXPECT_EQ(text(list + "ExpeditionsCountLabel"), "Expedition Count: 4");
    EXPECT_EQ(text(list + "TotalTimePlayedLabel"), "Total Time Played: 25h:01m:01s");
    root_->player_data.expedition_count = 9;
    h_.step();
    EXPECT_EQ(text(list + "ExpeditionsCountLabel"), "Expedition Count: 4") << "not while open";
    // The first press closes the panel and the second opens it, which is the moment the changed
    // count is read.
    tap("ButtonsNode/PlayerStatsButton");
    tap("ButtonsNode/PlayerStatsButton");
    EXPECT_EQ(text(list + "ExpeditionsCountLabel"), "Expedition Count: 8");
}

TEST_F(SidePanelsTest, LinkButtonsOpenTheirFixedAddressesAndChangeNothing) {
    open_menu(returning_player());
    // A copy, not a reference: it has to keep the state from before the taps for the comparison at
    // the end.
    const PlayerData before = root_->player_data;
    tap("ButtonsNode/BrambleguardButton");
    EXPECT_TRUE(shown("SupportUsNode/SupportUsPanel/LinksRow/iOSButton")) << "on Linux";
    tap("SupportUsNode/SupportUsPanel/LinksRow/AndroidButton");
    tap("SupportUsNode/SupportUsPanel/LinksRow/iOSButton");
    tap("SupportUsNode/SupportUsPanel/LinksRow/BuyMeACoffeeButton");
    tap("ButtonsNode/BrambleguardButton");
    tap("ButtonsNode/DiscordButton");
    tap("DiscordNode/DiscordPanel/LinksRow/DiscordLinkButton");
    tap("DiscordNode/DiscordPanel/LinksRow/YouTubeButton");
    // Listed in the order of the taps above, because the whole vector is compared with the
    // recorded one. A missing, repeated or swapped opening fails the test.
    const std::vector<std::string> expected = {
        std::string(web_address(WebLink::android_store)),
        std::string(web_address(WebLink::ios_store)),
        std::string(web_address(WebLink::donation)),
        std::string(web_address(WebLink::community)),
        std::string(web_address(WebLink::video_channel)),
    };
    EXPECT_EQ(os().opened_urls(), expected);
    // rfind with start position 0 can match at the very beginning and nowhere else, so this is a
    // prefix test.
    for (const std::string& url : expected) {
        EXPECT_EQ(url.rfind("https://", 0), 0u) << url;
    }
    EXPECT_EQ(root_->player_data, before);
}

TEST_F(SidePanelsTest, AndroidAndWindowsShowOnlyTheGooglePlayButton) {
    for (const char* platform : {"Android", "Windows"}) {
        SCOPED_TRACE(platform);
        // Set before the menu opens, so that the link row is built for this platform.
        os().set_platform_name(platform);
        open_menu(returning_player());
        EXPECT_TRUE(shown("SupportUsNode/SupportUsPanel/LinksRow/AndroidButton"));
        EXPECT_FALSE(shown("SupportUsNode/SupportUsPanel/LinksRow/iOSButton"));
        // The old menu is queued for removal and the step lets that happen, so the next platform
        // starts with a menu of its own.
        root_->queue_free();
        h_.step();
    }
}

// One press short of kSecretButtonPresses nothing shows and the record is unchanged; the next
// press brings up the message and the menu button and sets reveal_secret_1. That flag lives in the
// record, which is why the reveal outlasts a new build.
TEST_F(SidePanelsTest, TheSecretButtonRevealsTheSecretMenuOnTheFixedPressForGood) {
    open_menu(returning_player());
    EXPECT_FALSE(shown("DiscordNode/DiscordPanel/SecretButton"));
    tap("ButtonsNode/DiscordButton");
    // SecretButton takes presses although it is drawn like part of the panel; what it needs is an
    // open Discord panel, hence the tap before this line.
    tap_times("DiscordNode/DiscordPanel/SecretButton", kSecretButtonPresses - 1);
    EXPECT_FALSE(shown("DiscordNode/DiscordPanel/SecretMsgLabel"));
    EXPECT_FALSE(shown("StatusPanel/SecretMenuButton"));
    EXPECT_FALSE(root_->player_data.reveal_secret_1);
    tap("DiscordNode/DiscordPanel/SecretButton");
    EXPECT_TRUE(shown("DiscordNode/DiscordPanel/SecretMsgLabel"));
    EXPECT_TRUE(shown("StatusPanel/SecretMenuButton"));
    EXPECT_TRUE(root_->player_data.reveal_secret_1);

    // Closing hides the message but not the button; the next build still shows the secret menu.
    tap("ButtonsNode/DiscordButton");
    EXPECT_FALSE(shown("DiscordNode/DiscordPanel/SecretMsgLabel"));
    root_->instantiateMainMenu();
    h_.step();
    EXPECT_TRUE(shown("StatusPanel/SecretMenuButton"));
    EXPECT_FALSE(shown("DiscordNode/DiscordPanel/SecretButton"));
}

// With secret_1 already set the reward counts as paid. Pressing three times the needed number
// covers the exact count and its multiples as well as the presses between them.
TEST_F(SidePanelsTest, NoSuperSecretButtonOnceTheRewardIsPaid) {
    PlayerData record = returning_player();
    record.reveal_secret_1 = true;
    record.secret_1 = true;
    open_menu(record);
    tap_times("StatusPanel/SecretMenuButton", 3 * kSecretMenuButtonPresses);
    EXPECT_FALSE(shown("ButtonsNode/SuperSecretButton"));
}

// Walks the whole chain: the presses on SecretMenuButton bring up SuperSecretButton, that opens
// SecretNode, and closing it pays. The record must have reveal_secret_1 set beforehand, otherwise
// the first button is not shown.
TEST_F(SidePanelsTest, TheSecretPanelPaysOnceAndShowsTheNewPotions) {
    PlayerData record = returning_player();
    record.reveal_secret_1 = true;
    record.gold = 10.0;
    open_menu(record);
    tap_times("StatusPanel/SecretMenuButton", kSecretMenuButtonPresses - 1);
    EXPECT_FALSE(shown("ButtonsNode/SuperSecretButton"));
    tap("StatusPanel/SecretMenuButton");
    // An assertion that ends the test, since the steps below depend on this button being there to
    // tap.
    ASSERT_TRUE(shown("ButtonsNode/SuperSecretButton"));
    tap("ButtonsNode/SuperSecretButton");
    EXPECT_TRUE(shown("SecretNode"));
    // Cleared just before the payout, so the count of eight below covers the reward notices alone.
    // They are spread over time, hence the three seconds after the tap.
    toasts_.clear();
    tap("SecretNode/SecretPanel/SecretCloseButton");
    h_.run_for(3.0);

    // A reference into the live record, so the check after the second walk sees the current
    // insight and not the value at this point.
    const PlayerData& data = root_->player_data;
    EXPECT_TRUE(data.secret_1);
    EXPECT_EQ(data.experience, 431632.0);
    EXPECT_EQ(data.insight, 52496);
    // The reward is added to what the wallet holds: 10 + 36100 = 36110.
    EXPECT_EQ(data.gold, 36110.0);
    EXPECT_EQ(toasts_.size(), 8u);
    EXPECT_EQ(toasts_reading("Obtained: 32x Gleamore Shard"), 1);
    EXPECT_EQ(read_record(main_file()).secret_1, true) << "the flag and the reward are saved";
    EXPECT_EQ(read_record(main_file()).insight, 52496);
    EXPECT_NE(control("PotionAndBackpackNode")->find("PotionScroll/PotionListContainer/LuckPotion"),
              nullptr);
    // 52496 is abbreviated with two decimals: 52.496 thousand is rounded to 52.50K.
    EXPECT_NE(utils().get_wallet_ref()->RightLabel->text().find("52.50K"), std::string::npos);
    EXPECT_FALSE(shown("SecretNode"));
    EXPECT_FALSE(shown("ButtonsNode/SuperSecretButton"));

    // However the chain is walked again, nothing more is paid.
    tap_times("StatusPanel/SecretMenuButton", kSecretMenuButtonPresses);
    EXPECT_FALSE(shown("ButtonsNode/SuperSecretButton"));
    EXPECT_EQ(data.insight, 52496);
}

// The debug panel takes the place of PotionAndBackpackNode and disables HelpButton while it is
// open; closing it has to undo both. The generator can be left through its StatsButton alone, as
// the toggle is disabled meanwhile.
TEST_F(SidePanelsTest, TheDebugToggleAppearsOnTheExactPressOfTheHiddenControl) {
    open_menu(returning_player());
    tap_times("StatusPanel/ShowDebugButton", kShowDebugButtonPresses - 1);
    EXPECT_FALSE(shown("ButtonsNode/EnableDebugButton"));
    tap("StatusPanel/ShowDebugButton");
    EXPECT_TRUE(shown("ButtonsNode/EnableDebugButton"));
    tap("ButtonsNode/EnableDebugButton");
    EXPECT_TRUE(shown("DebugPanel"));
    EXPECT_FALSE(shown("PotionAndBackpackNode"));
    EXPECT_TRUE(disabled("ButtonsNode/HelpButton"));

    // The item generator takes the panel's place, and the toggle waits until it is left.
    tap("DebugPanel/InventoryButton");
    EXPECT_TRUE(shown("DebugItemGeneratorPanel"));
    EXPECT_FALSE(shown("DebugPanel"));
    EXPECT_TRUE(disabled("ButtonsNode/EnableDebugButton"));
    tap("DebugItemGeneratorPanel/StatsButton");
    EXPECT_TRUE(shown("DebugPanel"));
    tap("ButtonsNode/EnableDebugButton");
    EXPECT_FALSE(shown("DebugPanel"));
    EXPECT_TRUE(shown("PotionAndBackpackNode"));
    EXPECT_FALSE(disabled("ButtonsNode/HelpButton"));

    // The count starts again with the next build.
    root_->instantiateMainMenu();
    h_.step();
    EXPECT_FALSE(shown("ButtonsNode/EnableDebugButton"));
    tap("StatusPanel/ShowDebugButton");
    EXPECT_FALSE(shown("ButtonsNode/EnableDebugButton"));
}

// Health starts at 1 and Luck at 60, so a step outwards must leave them there. Power moves from 4
// to 3, and its lock icon on the regular stat panel appears without the menu being rebuilt.
TEST_F(SidePanelsTest, DebugAttributeSteppersStopAt1And60AndRepaintTheStatPanel) {
    PlayerData record = returning_player();
    record.luck = 60;
    record.power = 4;
    open_menu(record);
    open_debug();
    const std::string attributes = "DebugPanel/AttributesPanel/";
    tap(attributes + "minusHealthButton");
    EXPECT_EQ(text(attributes + "HealthLabel"), "Health: 1");
    tap(attributes + "PlusLuckButton");
    EXPECT_EQ(text(attributes + "LuckLabel"), "Luck: 60");
    tap(attributes + "minusPowerButton");
    EXPECT_EQ(text(attributes + "PowerLabel"), "Power: 3");
    EXPECT_TRUE(shown("AttributesAndTraitsNode/PowerStatPanel/PowerLockIcon"));
    EXPECT_EQ(read_record(main_file()).power, 4) << "steppers do not save";
}

// The step selector multiplies by ten per press, and the wallet buttons take their captions and
// their amounts from it. The time selector on the offline panel works alike, but in whole hours
// from 1 to 12.
TEST_F(SidePanelsTest, TheWalletStepSelectorCyclesAndSetsTheButtonTexts) {
    PlayerData record = returning_player();
    record.experience = 400.0;
    open_menu(record);
    open_debug();
    tap("DebugPanel/WalletButton");
    const std::string wallet = "DebugPanel/WalletPanel/";
    // Three presses lead from 1 over 10 and 100 to 1000.
    tap_times(wallet + "MultiplierButton", 3);
    EXPECT_EQ(text(wallet + "MultiplierButton"), "x1000");
    EXPECT_EQ(text(wallet + "minusExperienceButton"), "-1000");
    EXPECT_EQ(text(wallet + "PlusInsightButton"), "+1000");
    // Taking 1000 from 400 stops at zero, so the wallet does not go negative.
    tap(wallet + "minusExperienceButton");
    EXPECT_EQ(root_->player_data.experience, 0.0);
    EXPECT_EQ(text(wallet + "ExpereinceLabel"), "Experience: 0.000");
    tap(wallet + "PlusGoldButton");
    EXPECT_EQ(text(wallet + "GoldLabel"), "Gold: 1000.00000");
    EXPECT_NE(utils().get_wallet_ref()->MidLabel->text().find("1.00K"), std::string::npos);
    // From 1000 the presses give 10000, 100000, 1000000, then 1 again and finally 10.
    tap_times(wallet + "MultiplierButton", 5);
    EXPECT_EQ(text(wallet + "MultiplierButton"), "x10") << "past 1000000 it starts again at 1";

    tap("DebugPanel/OfflineButton");
    const std::string offline = "DebugPanel/OfflinePanel/";
    // Eleven presses lead from 1 to 12 hours. The caption beside it counts in minutes, 12 x 60 =
    // 720, and a twelfth press returns to 1.
    tap_times(offline + "ChangeTimeButton", 11);
    EXPECT_EQ(text(offline + "ChangeTimeButton"), "12 hours");
    EXPECT_EQ(text(offline + "PlusMinuteButton"), "+720M");
    tap(offline + "ChangeTimeButton");
    EXPECT_EQ(text(offline + "ChangeTimeButton"), "1 hours");
}

TEST_F(SidePanelsTest, MovingLastSeenBackAndTheTimeDebugFlag) {
    open_menu(returning_player());
    root_->player_data.last_seen = "1767000000.0";
    // Puts the known time into the file, so the check below can tell a moved live value from an
    // unchanged saved one.
    root_->save_game();
    open_debug();
    tap("DebugPanel/OfflineButton");
    const std::string offline = "DebugPanel/OfflinePanel/";
    // One press selects 2 hours, and the next button moves the time back by 2 x 3600 = 7200
    // seconds: 1767000000 becomes 1766992800.
    tap(offline + "ChangeTimeButton");
    tap(offline + "PlusMinuteButton");
    EXPECT_EQ(text(offline + "LastSeenLabel"), "Last Seen: 1766992800.0");
    EXPECT_EQ(read_record(main_file()).last_seen, "1767000000.0") << "moving it does not save";

    tap(offline + "DebugOnButton");
    EXPECT_TRUE(read_record(main_file()).time_debug_flag);
    // While the flag is on, losing focus keeps the moved time.
    h_.world().app_events.emit(AppEvent::FocusOut);
    EXPECT_EQ(read_record(main_file()).last_seen, "1766992800.0");
    tap(offline + "DebugOffButton");
    EXPECT_FALSE(read_record(main_file()).time_debug_flag);
}

TEST_F(SidePanelsTest, DebugLabelsFollowChangesMadeWhileThePanelWasClosed) {
    PlayerData record = returning_player();
    record.experience = 400.0;
    open_menu(record);
    open_debug();
    // Closes the panel before the purchase, so the labels can catch up only when it is opened
    // again. The level costs 50, which leaves 400 - 50 = 350 experience.
    tap("ButtonsNode/EnableDebugButton");
    tap("AttributesAndTraitsNode/HealthStatPanel/HealthExperiencePriceButton");
    tap("ButtonsNode/EnableDebugButton");
    EXPECT_EQ(text("DebugPanel/AttributesPanel/HealthLabel"), "Health: 2");
    tap("DebugPanel/WalletButton");
    EXPECT_EQ(text("DebugPanel/WalletPanel/ExpereinceLabel"), "Experience: 350.000");
}

// A purchase made while the debug panel shows refreshes its labels at once: the bought level and
// the wallet it was paid from.
TEST_F(SidePanelsTest, DebugLabelsFollowAPurchaseMadeWhileThePanelShows) {
    PlayerData record = returning_player();
    record.experience = 400.0;
    open_menu(record);
    open_debug();
    tap("AttributesAndTraitsNode/HealthStatPanel/HealthExperiencePriceButton");
    EXPECT_EQ(text("DebugPanel/AttributesPanel/HealthLabel"), "Health: 2");
    tap("AttributesAndTraitsNode/AvariceStatPanel/AvariceExperiencePriceButton");
    EXPECT_EQ(text("DebugPanel/TraitsPanel/AvariceLabel"), "Avarice: 2");
    // Two purchases at 50 each leave 400 - 100 = 300. WalletButton has not been pressed here, so
    // the label must be refreshed even though its section was not opened.
    EXPECT_EQ(text("DebugPanel/WalletPanel/ExpereinceLabel"), "Experience: 300.000");
}

// Levels and prices go back to their starting values, 8 to 1 and 2300 to 50, while gold,
// experience and the two stored potions stay. The file is read first to show the button saves by
// itself; the labels then show that both panels repaint.
TEST_F(SidePanelsTest, ResetPricesKeepsTheWalletAndStorageAndSaves) {
    PlayerData record = returning_player();
    record.health = 8;
    record.health_experience_price = 2300;
    record.gold = 55.0;
    record.experience = 70.0;
    record.add_potion_to_inventory("Power Potion", 1, 2, "Potion");
    open_menu(record);
    open_debug();
    tap("DebugPanel/ActionsRow/ResetPricesButton");
    const PlayerData saved = read_record(main_file());
    EXPECT_EQ(saved.health, 1);
    EXPECT_EQ(saved.health_experience_price, 50);
    EXPECT_EQ(saved.gold, 55.0);
    EXPECT_EQ(saved.experience, 70.0);
    EXPECT_EQ(saved.check_item_quantity("Power Potion"), 2);
    EXPECT_EQ(text("AttributesAndTraitsNode/HealthStatPanel/HealthLevelLabel"), "1");
    EXPECT_EQ(text("AttributesAndTraitsNode/HealthStatPanel/HealthExperiencePriceButton/"
                   "HealthPriceLabel"),
              " : 50.00");
    EXPECT_EQ(text("DebugPanel/AttributesPanel/HealthLabel"), "Health: 1");
}

TEST_F(SidePanelsTest, UnlockTrophiesMeetsTheToolAndExpeditionGoals) {
    open_menu(returning_player());
    open_debug();
    tap("DebugPanel/ActionsRow/UnlockTrophiesButton");
    const PlayerData& data = root_->player_data;
    // Lower bounds, because the button has to reach the goals and higher values would meet them
    // too.
    EXPECT_GE(data.pickaxe_level, 10);
    EXPECT_GE(data.sword_level, 10);
    EXPECT_GE(data.expedition_count, 10);
    EXPECT_TRUE(data.achievements.at("2Expedition").at("0010_Will of Steel").achieved);
}

// Adding a potion updates the count on the panel and also creates its row in the regular potion
// list. Taking one from an empty stock stays at 0, and clearing writes the empty inventory to the
// file.
TEST_F(SidePanelsTest, ItemGeneratorAddsAndClearsTheStorage) {
    open_menu(returning_player());
    open_debug();
    tap("DebugPanel/InventoryButton");
    tap("DebugItemGeneratorPanel/PotionButton");
    const std::string potions = "DebugItemGeneratorPanel/PotionPanel/";
    tap_times(potions + "PlusHealthPotionButton", 2);
    EXPECT_EQ(text(potions + "HealthPotionLabel"), "Health Potion: 2");
    EXPECT_NE(
        control("PotionAndBackpackNode")->find("PotionScroll/PotionListContainer/HealthPotion"),
        nullptr);
    tap(potions + "minusLuckPotionButton");
    EXPECT_EQ(text(potions + "LuckPotionLabel"), "Luck Potion: 0");
    tap("DebugItemGeneratorPanel/ActionsRow/ClearInventoryButton");
    EXPECT_EQ(text(potions + "HealthPotionLabel"), "Health Potion: 0");
    EXPECT_TRUE(read_record(main_file()).inventory.empty());
}

}  // namespace
}  // namespace gleam
