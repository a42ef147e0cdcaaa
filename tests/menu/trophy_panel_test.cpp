/*
 * Checks the trophy list inside the settings: how its rows are built, how waiting rewards are paid
 * and how the trophy button shows the state. Tests mark achievements as unlocked in a record, open
 * the settings on it and press the trophy button, which fills the list. Collecting pays into the
 * live record, saves it and announces the rewards over the following frames. The list is emptied
 * on closing and built again on opening, so rows are looked up anew.
 */
#include <gtest/gtest.h>

#include "engine/ui/box_container.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/rich_text_label.h"
#include "engine/ui/texture_rect.h"
#include "game/core/wallet_panel.h"
#include "game/menu/achievement_node.h"
#include "tests/menu/settings_fixture.h"

namespace gleam {
namespace {

constexpr const char* kList =
    "SettingsNode/AchievementNode/AchievementPanel/AchievementScrollContainer/"
    "AchievementListContainer";
constexpr const char* kCollect =
    "SettingsNode/AchievementNode/AchievementPanel/CollectRewardsButton";
constexpr const char* kTrophyButton = "SettingsNode/SettingsPanel/TrophyButton";

class TrophyPanelTest : public testing::SettingsFixture {
  protected:
    // Builds a record whose named achievements are unlocked and, if there are any, flagged as
    // waiting to be collected. Category and key must already exist in the returning player's
    // record, as they are looked up with at().
    static PlayerData with_unlocked(
        std::initializer_list<std::pair<std::string_view, std::string>> unlocked) {
        PlayerData record = returning_player();
        for (const auto& [category, key] : unlocked) {
            AchievementEntry& entry = record.achievements.at(category).at(key);
            entry.achieved = true;
            entry.date_unlocked = "12/24/2026";
        }
        record.has_rewards_to_collect = unlocked.size() > 0;
        return record;
    }

    // Asked for afresh on each call, because opening, closing and rebuilding replace the rows and
    // would leave kept pointers stale.
    std::vector<Node*> plates() { return control(kList)->children(); }
    Button* collect() { return control<Button>(kCollect); }
    std::string plate_text(Node* plate, const char* label) {
        return plate->find_as<Label>(label)->text();
    }
};

TEST_F(TrophyPanelTest, AFreshRecordListsEveryAchievementLockedAndNothingToCollect) {
    open_settings(returning_player());
    EXPECT_TRUE(wears(kTrophyButton, "TROPHY_BUTTON_DEFAULT"));
    tap(kTrophyButton);
    // Ends the test on a wrong count, since front() and back() further down must not be called on
    // an empty list.
    ASSERT_EQ(plates().size(), 55u);
    EXPECT_TRUE(wears(kTrophyButton, "X_30_BUTTON_DEFAULT"));
    EXPECT_TRUE(collect()->is_disabled());
    for (Node* plate : plates()) {
        SCOPED_TRACE(plate->name());
        EXPECT_EQ(plate->find_as<TextureRect>("TrophyIcon")->texture(),
                  picture("TROPHY_ICON_DARK"));
        EXPECT_EQ(plate_text(plate, "DateLabel"), "");
    }
    Node* first = plates().front();
    EXPECT_EQ(plate_text(first, "TitleLabel"), "100 Taps");
    EXPECT_EQ(plate_text(first, "RewardLabel"), "Reward: Wood x 3 (Building Material)");
    EXPECT_EQ(
        plate_text(first, "DescriptionLabel"),
        root_->player_data.achievements.at(kCampAchievements).at("0000_100 Taps").description);
    EXPECT_EQ(plate_text(plates().back(), "TitleLabel"), "The World In The Palm Of My Hands");
}

TEST_F(TrophyPanelTest, EveryOpeningShowsEachAchievementExactlyOnce) {
    open_settings(returning_player());
    tap(kTrophyButton);
    tap(kTrophyButton);
    EXPECT_TRUE(plates().empty()) << "closing empties the list";
    tap(kTrophyButton);
    EXPECT_EQ(plates().size(), 55u);
    // Building while the list is already filled has to clear it first; otherwise there would be
    // 110 rows.
    settings()->achievements()->build_achievement_panel();
    EXPECT_EQ(plates().size(), 55u);

    // Closing the settings closes the list too; they open again with it closed.
    tap("ButtonsNode/SettingsButton");
    tap("ButtonsNode/SettingsButton");
    EXPECT_FALSE(control("SettingsNode/AchievementNode")->is_visible());
    EXPECT_TRUE(wears(kTrophyButton, "TROPHY_BUTTON_DEFAULT"));
}

// The setup names the expedition entry first, yet the camp rewards are paid before it and in the
// order of their keys. The expected notices therefore begin with the wood of "0000_100 Taps".
TEST_F(TrophyPanelTest, OnePressPaysThreeRewardsOfTwoCategoriesInOrderAndSaves) {
    open_settings(with_unlocked({{kExpeditionAchievements, "0030_Rise Above Monsters"},
                                 {kCampAchievements, "0120_Captain Toad"},
                                 {kCampAchievements, "0000_100 Taps"}}));
    EXPECT_TRUE(wears(kTrophyButton, "TROPHY_BUTTON_NOTIFICATION_DEFAULT"));
    tap(kTrophyButton);
    EXPECT_EQ(plates().front()->find_as<TextureRect>("TrophyIcon")->texture(),
              picture("TROPHY_ICON"));
    EXPECT_EQ(plate_text(plates().front(), "DateLabel"), "12/24/2026");
    ASSERT_FALSE(collect()->is_disabled());

    toasts_.clear();
    tap(kCollect);
    EXPECT_TRUE(collect()->is_disabled());
    // The two experience rewards add up: 15000 + 6000 = 21000, which the wallet bar abbreviates to
    // 21.00K.
    EXPECT_DOUBLE_EQ(root_->player_data.experience, 21000.0);
    EXPECT_NE(utils().get_wallet_ref()->LeftLabel->text().find(": 21.00K"), std::string::npos)
        << "the wallet bar follows at once";
    EXPECT_EQ(root_->player_data.check_item_quantity("Wood"), 3);
    EXPECT_EQ(control(std::string("InventoryNode/InventoryScroll/InventoryListContainer"))
                  ->children()
                  .size(),
              1u)
        << "the storage lists are refilled";
    EXPECT_FALSE(root_->player_data.has_rewards_to_collect);

    const PlayerData saved = read_record(main_file());
    EXPECT_EQ(saved.experience, 21000.0);
    EXPECT_FALSE(saved.has_rewards_to_collect);
    EXPECT_TRUE(saved.achievements.at(kCampAchievements).at("0120_Captain Toad").reward_collected);

    // The notices do not all appear in the frame of the press, so time has to pass before their
    // order is compared.
    h_.run_for(1.0);
    EXPECT_EQ(toasts_, (std::vector<std::string>{"Obtained: 3x Wood", "Obtained: 15000x Experience",
                                                 "Obtained: 6000x Experience"}));

    // The plain trophy once the list closes.
    tap(kTrophyButton);
    EXPECT_TRUE(wears(kTrophyButton, "TROPHY_BUTTON_DEFAULT"));
}

TEST_F(TrophyPanelTest, ARewardIsPaidOnceEvenWhenPressedTwiceInAFrameOrAfterARebuild) {
    open_settings(with_unlocked({{kExpeditionAchievements, "0110_Demon Crest"}}));
    tap(kTrophyButton);
    const Vec2 at = collect()->global_rect().center();
    // Both clicks are pushed into the input queue before the single step, so the second arrives
    // before a new frame could show the button as disabled.
    for (int i = 0; i < 2; ++i) {
        h_.tree().push_input(InputEvent::mouse_button(at, true));
        h_.tree().push_input(InputEvent::mouse_button(at, false));
    }
    h_.step();
    EXPECT_DOUBLE_EQ(root_->player_data.gold, 200000.0);

    settings()->achievements()->build_achievement_panel();
    EXPECT_TRUE(collect()->is_disabled()) << "a collected reward no longer waits";
    // Calls the handler directly, past the disabled button. The payout itself must therefore skip
    // rewards already collected, and not rely on the button to block a second one.
    settings()->achievements()->_on_collect_rewards_button_pressed();
    EXPECT_DOUBLE_EQ(root_->player_data.gold, 200000.0);
    h_.run_for(1.0);
    EXPECT_EQ(toasts_reading("Obtained: 200000x Gold"), 1);
}

// The goal of 100 taps is already met in the file, yet two seconds after the start there is still
// no notice. It comes once instantiateMainMenu runs, which also marks the achievement and flags
// its reward as waiting.
TEST_F(TrophyPanelTest, CampGoalsAreNoticedOnlyWhenTheMainMenuOpens) {
    PlayerData record = returning_player();
    record.default_screen = -1;
    record.total_camp_tap_count = 100;
    write_record(main_file(), record);
    start();
    // Counts notices by adding a fixed word for each signal, as this test needs their number and
    // not their text.
    utils().notification_spawned.connect([this] { toasts_.push_back("toast"); });
    h_.run_for(2.0);
    EXPECT_TRUE(toasts_.empty());
    EXPECT_FALSE(
        root_->player_data.achievements.at(kCampAchievements).at("0000_100 Taps").achieved);

    root_->instantiateMainMenu();
    h_.run_for(1.0);
    EXPECT_EQ(toasts_.size(), 1u);
    EXPECT_TRUE(root_->player_data.achievements.at(kCampAchievements).at("0000_100 Taps").achieved);
    EXPECT_TRUE(root_->player_data.has_rewards_to_collect);
}

}  // namespace
}  // namespace gleam
