/*
 * Drives the expedition screen as a player would: a test prepares a record, opens the game on it,
 * taps controls by node path and lets simulated time run. Results are read from the controls, from
 * the live player data and from the main save file. Starting an expedition settles its log and
 * expected rewards at once; finishing and paying come later as separate steps, and most of the
 * checks here guard that split across screen changes and restarts.
 */
#include "game/expedition/expedition_menu.h"

#include <gtest/gtest.h>

#include "engine/ui/label.h"
#include "engine/ui/rich_text_label.h"
#include "engine/ui/texture_button.h"
#include "game/core/master_timer.h"
#include "game/core/screen_manager.h"
#include "game/data/item_records.h"
#include "tests/menu/main_menu_fixture.h"

namespace gleam {
namespace {

using testing::MainMenuFixture;

class ExpeditionScreenTest : public MainMenuFixture {
  protected:
    static PlayerData explorer() {
        PlayerData record = returning_player();
        // Opens the game straight on the expedition screen, so the tests can tap its controls
        // without navigating first.
        record.default_screen = 1;
        record.endurance = 3;
        return record;
    }

    ExpeditionMenu* open(const PlayerData& record) {
        open_menu(record);
        return screen();
    }
    // Null when the menu now shown is another screen, for example the Camp.
    ExpeditionMenu* screen() { return dynamic_cast<ExpeditionMenu*>(root_->instancedMenu()); }
    // Goes through root_ on each call. Do not keep the reference across restart(), which frees the
    // root that owns the record.
    PlayerData& data() { return root_->player_data; }
    std::string text(const std::string& path) { return control<Label>(path)->text(); }

    // queue_free() only marks the old root, so a step has to pass before the next one starts, or
    // two would be alive together. The ASSERT at the end leaves this helper only; the calling test
    // goes on.
    void restart() {
        root_->queue_free();
        h_.step();
        MasterNode* root = start();
        h_.step();
        h_.run_for(1.0);
        ASSERT_NE(root->instancedMenu(), nullptr);
    }
};

TEST_F(ExpeditionScreenTest, TheFirstVisitExplainsAndShowsABlankSlate) {
    PlayerData record = explorer();
    open(record);
    EXPECT_TRUE(control("HelpPanelNode")->is_visible());
    EXPECT_EQ(text("ExpeditionCountLabel"), "Preparing for next expedition.");
    EXPECT_EQ(text("MasterTimerLabel"), "Timer will be set once we set sail.");
    EXPECT_NE(control<RichTextLabel>("AttributesPanel/HealthLabel")->text().find(" : -"),
              std::string::npos);
    EXPECT_TRUE(control<TextureButton>("ExpeditionSummaryButton")->is_disabled());
    // An open help panel holds this button disabled, which is why the tests that tap buttons first
    // set expedition_count to 2.
    EXPECT_TRUE(control<TextureButton>("StatusPanel/CampButton")->is_disabled())
        << "help closes first";
}

// The map is a picture of nine artifacts: owning all ten key items shows nine.
TEST_F(ExpeditionScreenTest, TheArtifactMapShowsAtMostNineArtifacts) {
    PlayerData record = explorer();
    record.expedition_count = 2;
    for (const auto& [key, entry] : KeyItem::key_item_data()) {
        record.add_key_item_to_inventory(entry.name, 1, "Key Item", false);
    }
    // Guards the premise: with a table of nine items the count below would pass without proving
    // the limit.
    ASSERT_EQ(KeyItem::key_item_data().size(), 10u);
    open(record);
    tap("MapButton");
    ASSERT_TRUE(control("ArtifactNode")->is_visible());
    int shown = 0;
    for (Node* n : control("ArtifactNode")->children()) {
        auto* item = dynamic_cast<CanvasItem*>(n);
        // Children that are no CanvasItem fail the cast and count as 0, as do hidden ones and
        // those with other names.
        shown += item && item->is_visible() && n->name().starts_with("Artifact") ? 1 : 0;
    }
    EXPECT_EQ(shown, 9);
}

TEST_F(ExpeditionScreenTest, StartingUsesThePotionsOnceAndSavesTheWholeStartAtOnce) {
    PlayerData record = explorer();
    record.expedition_count = 2;
    // Two Health Potions and one Luck Potion reach the backpack, one per move. That gives the +2
    // health, the +1 luck and the 3 potions consumed expected below.
    record.add_potion_to_inventory("Health Potion", 1, 2, "Potion");
    record.move_potion_to_backpack("Health Potion", 1, 1, "Potion");
    record.move_potion_to_backpack("Health Potion", 1, 1, "Potion");
    record.add_potion_to_inventory("Luck Potion", 1, 1, "Potion");
    record.move_potion_to_backpack("Luck Potion", 1, 1, "Potion");
    open(record);
    tap("StartExpeditionButton");

    // record is the test's own copy from before the tap, so it serves as the baseline.
    EXPECT_EQ(data().expedition_health, record.health + 2);
    EXPECT_EQ(data().expedition_luck, record.luck + 1);
    EXPECT_TRUE(data().backpack.empty());
    EXPECT_EQ(data().total_potions_consumed, 3);
    // A bonus label takes the place of the plain one where a potion raised the attribute; power
    // got none.
    EXPECT_TRUE(control("AttributesPanel/BonusHealthLabel")->is_visible());
    EXPECT_FALSE(control("AttributesPanel/HealthLabel")->is_visible());
    EXPECT_TRUE(control("AttributesPanel/BonusLuckLabel")->is_visible());
    EXPECT_FALSE(control("AttributesPanel/BonusPowerLabel")->is_visible());
    EXPECT_TRUE(control<TextureButton>("StartExpeditionButton")->is_disabled());
    EXPECT_EQ(text("StartExpeditionButton/StartExpeditionLabel"), "In Progress");

    // Read back from disk, not from memory. A file with the expedition active but the backpack
    // still full would return the potions after a restart.
    const PlayerData saved = read_record(main_file());
    EXPECT_TRUE(saved.active_expedition);
    EXPECT_TRUE(saved.backpack.empty());
    EXPECT_FALSE(saved.expedition_log.empty()) << "the main file holds the simulated expedition";
    EXPECT_EQ(saved.actual_start_timestamp, data().actual_start_timestamp);
    // The timestamps are decimal strings, and comparing them as text would go wrong once their
    // lengths differ.
    EXPECT_LE(std::stoll(saved.actual_start_timestamp), std::stoll(saved.start_timestamp));

    tap("StartExpeditionButton");
    EXPECT_EQ(data().total_potions_consumed, 3) << "a second press starts nothing";
}

enum class Path { StayOnScreen, CampAndBack, RestartMidway, RestartAfterEnd };

TEST_F(ExpeditionScreenTest, EveryPathPaysExactlyOnce) {
    const std::pair<Path, const char*> paths[] = {{Path::StayOnScreen, "stay"},
                                                  {Path::CampAndBack, "camp and back"},
                                                  {Path::RestartMidway, "restart midway"},
                                                  {Path::RestartAfterEnd, "restart after end"}};
    for (const auto& [path, name] : paths) {
        // Each path needs a fresh save: the one before it left expedition_count at 3, and the
        // checks below count up from 2.
        settle_root();
        std::filesystem::remove_all(dir_ / "save");
        PlayerData record = explorer();
        record.expedition_count = 2;
        open(record);
        tap("StartExpeditionButton");
        // The Camp earns gold meanwhile; insight comes only from the payout.
        const int64_t insight = data().expected_insight;
        // Read right after the start, while it still holds the full length; the waits below are
        // measured from it.
        const int64_t seconds = data().actual_time_left;

        switch (path) {
            case Path::StayOnScreen:
                h_.run_for(static_cast<double>(seconds) + 2.0);
                break;
            case Path::CampAndBack:
                tap("StatusPanel/CampButton");
                h_.run_for(static_cast<double>(seconds) + 2.0);
                // Away from the screen the expedition completes but the count stays at 2. The
                // payout waits until the expedition screen is shown again.
                EXPECT_EQ(data().expedition_count, 2)
                    << name << ": never paid away from the screen";
                EXPECT_TRUE(data().expedition_completed) << name;
                root_->screens().change_to(ScreenId::expedition, root_->instancedMenu());
                h_.run_for(1.0);
                break;
            case Path::RestartMidway:
                // Just over one minute passes before the restart. The timer must then exist again,
                // and waiting the full length more than covers what is left.
                h_.run_for(61.0);
                restart();
                ASSERT_NE(root_->get_master_timer_ref(), nullptr) << name;
                h_.run_for(static_cast<double>(seconds));
                break;
            case Path::RestartAfterEnd:
                // Jumps the clock 5 seconds past the end instead of running the frames between, as
                // if the game had been closed meanwhile.
                h_.clock().advance(static_cast<double>(seconds) + 5.0);
                restart();
                break;
        }
        // Shared by the four paths: a missed payout would leave 2 here and a double one would give
        // 4.
        EXPECT_EQ(data().expedition_count, 3) << name;
        EXPECT_EQ(data().insight, insight) << name;
        EXPECT_TRUE(data().rewarded) << name;
        EXPECT_EQ(read_record(main_file()).expedition_count, 3) << name << ": the payout is saved";

        // Loads the record that was saved as paid, so a payout decided by the elapsed time alone
        // would show up as a count of 4.
        restart();
        EXPECT_EQ(data().expedition_count, 3) << name << ": opening again pays nothing";
        EXPECT_EQ(data().insight, insight) << name;
        EXPECT_FALSE(control<TextureButton>("ExpeditionSummaryButton")->is_disabled()) << name;
    }
}

TEST_F(ExpeditionScreenTest, TheDebugStopEndsWithoutRewardsAndFreesTheClock) {
    PlayerData record = explorer();
    record.expedition_count = 2;
    open(record);
    tap("StartExpeditionButton");
    // The debug switch takes repeated presses to appear, and enabling it closes the results panel
    // again.
    for (int i = 0; i < ExpeditionMenu::kShowDebugPresses; ++i) {
        tap("StatusPanel/ShowDebugButton");
    }
    tap("ResultsNode/EnableDebugButton");
    EXPECT_FALSE(control("ResultsNode")->is_visible());
    tap("DebugButtonsNode/StopExpeditionButton");
    EXPECT_EQ(root_->get_master_timer_ref(), nullptr);
    // Gives a timer that survived the stop time to complete the expedition and pay.
    h_.run_for(400.0);
    EXPECT_EQ(data().expedition_count, 2);
    EXPECT_FALSE(data().expedition_completed);
    EXPECT_FALSE(control<TextureButton>("StartExpeditionButton")->is_disabled());
    EXPECT_EQ(text("ExpeditionCountLabel"), "Preparing for next expedition.");
}

}  // namespace
}  // namespace gleam
