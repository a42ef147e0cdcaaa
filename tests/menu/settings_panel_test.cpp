/*
 * Exercises the settings panel and its delete question by tapping the real menu and checking the
 * record, the sounds, the button faces and the files. The first fixture covers the default screen
 * choice, the toggles and moving between the panels. The second holds the delete button for
 * measured times on the simulated clock and follows the wipe that covers the screen as the hold
 * goes on. Changes to settings reach the record at once but not the file, while a completed delete
 * writes the files and builds a new main menu.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "engine/ui/label.h"
#include "engine/ui/texture_button.h"
#include "game/core/parallax_background.h"
#include "game/data/save_history.h"
#include "tests/data/temp_folder.h"
#include "tests/menu/settings_fixture.h"

namespace gleam {
namespace {

class SettingsPanelTest : public testing::SettingsFixture {
  protected:
    // The answers come in the order Camp, Main, Expn, which matches the stored values -1, 0 and 1.
    std::vector<bool> choices() {
        std::vector<bool> out;
        for (const char* name : {"Camp", "Main", "Expn"}) {
            out.push_back(
                control<TextureButton>("SettingsNode/SettingsPanel/DefaultScreenControl/" +
                                       std::string(name))
                    ->is_pressed());
        }
        return out;
    }
};

TEST_F(SettingsPanelTest, OpeningSelectsTheStoredScreenSilentlyAndStoresNothing) {
    struct Case {
        int64_t stored;
        std::vector<bool> selected;
    };
    // The last two values lie outside -1 to 1 and both show Expn as selected. The stored number
    // must still stay as it was, so opening the panel with -5 does not turn it into 1.
    const std::vector<Case> cases = {
        {-1, {true, false, false}}, {0, {false, true, false}},  {1, {false, false, true}},
        {2, {false, false, true}},  {-5, {false, false, true}},
    };
    open_menu(returning_player());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        // The value goes into the live record and the menu is then built anew, so the panel opens
        // for the first time with it in each case.
        root_->player_data.default_screen = c.stored;
        root_->instantiateMainMenu();
        h_.step();
        const size_t before = clicks();
        tap("ButtonsNode/SettingsButton");
        EXPECT_EQ(choices(), c.selected);
        EXPECT_EQ(root_->player_data.default_screen, c.stored);
        EXPECT_EQ(clicks(), before + 1) << "only the settings button's own click";
    }
}

TEST_F(SettingsPanelTest, ChoosingAScreenStoresTheChoiceNowSelectedWithAClick) {
    open_settings(returning_player());
    const std::string group = "SettingsNode/SettingsPanel/DefaultScreenControl/";
    struct Step {
        const char* choice;
        int64_t stored;
    };
    // Main comes twice in a row to cover a tap on the choice already selected: it must stay
    // pressed and the record must stay 0, not switch off.
    for (const Step& step :
         {Step{"Camp", -1}, Step{"Expn", 1}, Step{"Main", 0}, Step{"Main", 0}, Step{"Expn", 1}}) {
        SCOPED_TRACE(step.choice);
        const size_t before = clicks();
        tap(group + step.choice);
        EXPECT_EQ(root_->player_data.default_screen, step.stored);
        EXPECT_TRUE(control<TextureButton>(group + step.choice)->is_pressed());
        // An upper bound, because a repeated choice may be silent; what is ruled out is more than
        // one click for a tap.
        EXPECT_LE(clicks(), before + 1);
    }
    // Nothing is saved until the root's next save.
    EXPECT_EQ(read_record(main_file()).default_screen, 0);
}

TEST_F(SettingsPanelTest, TheTogglesFlipTheRecordTheSceneryTheMusicAndTheirFaces) {
    open_settings(returning_player());
    const std::string panel = "SettingsNode/SettingsPanel/";
    ASSERT_TRUE(wears(panel + "BtnToggleParallax", "PARALLAX_ON_DEFAULT"));
    ASSERT_TRUE(wears(panel + "MusicButton", "MUSIC_ON_DEFAULT"));
    ASSERT_TRUE(audio().music_playing());

    tap(panel + "BtnToggleParallax");
    EXPECT_FALSE(root_->player_data.parallaxToggled);
    // Turning the parallax off stops the background's processing, and turning it on again starts
    // it, checked on the cave here and on the camp below.
    EXPECT_FALSE(root_->cave_bg->is_processing());
    EXPECT_TRUE(wears(panel + "BtnToggleParallax", "PARALLAX_OFF_DEFAULT"));
    tap(panel + "BtnToggleParallax");
    EXPECT_TRUE(root_->player_data.parallaxToggled);
    EXPECT_TRUE(root_->camp_bg->is_processing());
    EXPECT_TRUE(wears(panel + "BtnToggleParallax", "PARALLAX_ON_DEFAULT"));

    tap(panel + "MusicButton");
    EXPECT_TRUE(root_->player_data.is_muted);
    EXPECT_FALSE(audio().music_playing());
    EXPECT_TRUE(wears(panel + "MusicButton", "MUSIC_OFF_DEFAULT"));
    // Counted after the tap that muted the game, so a click from that tap itself does not matter
    // to the comparison.
    const size_t muted_clicks = clicks();
    tap(panel + "BtnToggleParallax");
    EXPECT_EQ(clicks(), muted_clicks) << "the one flag silences the button sounds too";
    tap(panel + "MusicButton");
    EXPECT_FALSE(root_->player_data.is_muted);
    EXPECT_TRUE(audio().music_playing());
    EXPECT_TRUE(wears(panel + "MusicButton", "MUSIC_ON_DEFAULT"));

    // The sound button does nothing at all.
    const PlayerData before = root_->player_data;
    // Sound is on again at this point, so a click from the button would raise the count; while
    // muted this check would prove nothing.
    const size_t before_clicks = clicks();
    tap(panel + "SfxButton");
    EXPECT_EQ(root_->player_data, before);
    EXPECT_EQ(clicks(), before_clicks);
}

TEST_F(SettingsPanelTest, TheDeleteQuestionStaysUntilNoIsPressed) {
    open_settings(returning_player());
    tap("SettingsNode/SettingsPanel/DataButton");
    EXPECT_FALSE(control("SettingsNode/SettingsPanel")->is_visible());
    EXPECT_TRUE(control("SettingsNode/DeleteDataPanel")->is_visible());
    EXPECT_EQ(
        control<Label>("SettingsNode/DeleteDataPanel/Label")->text(),
        "Are you sure you want to delete all your data?\nYou will start over. Your game now is "
        "kept as today's copy: Earlier Day can bring it back.\n(If yes, press and hold for 3 "
        "seconds.)");

    // Two taps close the settings and open them again; the delete question must still be the panel
    // in front.
    tap("ButtonsNode/SettingsButton");
    tap("ButtonsNode/SettingsButton");
    EXPECT_TRUE(control("SettingsNode/DeleteDataPanel")->is_visible());
    tap("SettingsNode/DeleteDataPanel/NoButton");
    EXPECT_TRUE(control("SettingsNode/SettingsPanel")->is_visible());
    EXPECT_FALSE(control("SettingsNode/DeleteDataPanel")->is_visible());
}

class DeleteDataTest : public testing::SettingsFixture {
  protected:
    // A record with progress everywhere the reset must reach, muted, with settings changed.
    static PlayerData seasoned_player() {
        PlayerData record = returning_player();
        record.gold = 5000;
        record.experience = 700;
        record.health = 12;
        record.total_camp_tap_count = 100;
        record.parallaxToggled = false;
        record.is_muted = true;
        record.add_building_material_to_inventory("Wood", 4, "Building Material");
        return record;
    }

    // saved_ is read from disk once the question is open, so it holds what the main file contained
    // just before the hold. Tests compare against it to show that the file was not written.
    void ask_to_delete(const PlayerData& record) {
        open_settings(record);
        tap("SettingsNode/SettingsPanel/DataButton");
        saved_ = read_record(main_file());
    }

    PlayerData saved_;
};

TEST_F(DeleteDataTest, LettingGoAfterTwoPointNineSecondsDeletesNothingAndDrawsTheWipeBack) {
    ask_to_delete(seasoned_player());
    press_down("SettingsNode/DeleteDataPanel/YesButton", 1.5);
    ASSERT_NE(wipe(), nullptr);
    // The wipe runs from 1.0 down by 5/6 per second, reaching -1.5 after three seconds. At 1.5
    // seconds it is at 1.0 - 1.25 = -0.25, the middle of that way.
    EXPECT_NEAR(wipe()->sweep_position(), 1.0 - 1.5 * 5.0 / 6.0, 1e-9) << "halfway to covered";
    h_.run_for(1.4);
    EXPECT_NEAR(wipe()->sweep_position(), 1.0 - 2.9 * 5.0 / 6.0, 1e-9);
    lift();

    EXPECT_EQ(root_->player_data.gold, 5000.0);
    EXPECT_EQ(read_record(main_file()), saved_);
    EXPECT_FALSE(std::filesystem::exists(backup_file()));
    EXPECT_TRUE(control("SettingsNode/DeleteDataPanel")->is_visible());

    // Drawn back at 6 per second and removed once past 3.0: (3.0 - -1.42) / 6 is under 0.75 s.
    h_.run_for(0.3);
    ASSERT_NE(wipe(), nullptr);
    // From about -1.42, 0.3 seconds at 6 per second adds 1.8 and gives roughly 0.38. The next half
    // second adds 3.0, which takes it past the end, so the wipe is gone.
    EXPECT_GT(wipe()->sweep_position(), 0.0);
    h_.run_for(0.5);
    EXPECT_EQ(wipe(), nullptr);
    EXPECT_FALSE(settings()->is_processing());
    h_.run_for(5.0);
    EXPECT_EQ(root_->player_data.gold, 5000.0) << "the let-go stopped the hold for good";
}

TEST_F(DeleteDataTest, AFullThreeSecondHoldStartsAFreshRecordOnAFreshMainMenu) {
    ask_to_delete(seasoned_player());
    // This flag lives on the root and not in the record, so replacing the record alone would leave
    // the new menu announcing an expedition.
    root_->expedition_completed_while_offline = true;
    MainMenu* old_menu = dynamic_cast<MainMenu*>(root_->instancedMenu());
    // Stops one frame before three seconds, so the single step below is the frame that completes
    // the hold. This pins the limit to the exact frame.
    press_down("SettingsNode/DeleteDataPanel/YesButton", 3.0 - Harness::kFrame);
    EXPECT_EQ(root_->player_data.gold, 5000.0) << "one frame short of the full hold";
    h_.step();
    // The old menu is only compared by address here and must not be used, as the delete has
    // replaced it.
    EXPECT_NE(root_->instancedMenu(), old_menu);
    EXPECT_EQ(root_->player_data, [this] {
        PlayerData fresh;
        // The new main menu has opened once, and the time away counts from then.
        fresh.first_time_opened = false;
        fresh.last_seen = std::to_string(static_cast<int64_t>(std::ceil(h_.world().now())));
        return fresh;
    }());
    lift();

    EXPECT_EQ(wipe(), nullptr);
    EXPECT_TRUE(control("HelpNode")->is_visible()) << "the fresh record opens with help";
    EXPECT_TRUE(wears("StatusPanel/ExpeditionScreenButton", "EXPEDITION_BUTTON_DEFAULT"))
        << "no expedition of the deleted record is waiting";
    EXPECT_TRUE(root_->cave_bg->is_processing()) << "scenery on again";
    EXPECT_TRUE(audio().music_playing()) << "the fresh record is not muted";
    // The two files differ on purpose of the check: the main file has the bare defaults, while the
    // backup matches the live record, including what opening the new menu changed.
    EXPECT_EQ(read_record(main_file()), PlayerData{});
    EXPECT_EQ(read_record(backup_file()), root_->player_data);

    // The new menu's settings show the defaults.
    tap("ButtonsNode/HelpButton");
    tap("ButtonsNode/SettingsButton");
    EXPECT_TRUE(wears("SettingsNode/SettingsPanel/MusicButton", "MUSIC_ON_DEFAULT"));
    EXPECT_TRUE(wears("SettingsNode/SettingsPanel/BtnToggleParallax", "PARALLAX_ON_DEFAULT"));
    EXPECT_TRUE(control<TextureButton>("SettingsNode/SettingsPanel/DefaultScreenControl/Main")
                    ->is_pressed());
}

TEST_F(DeleteDataTest, PressingAgainWhileTheWipeRetractsStartsTheHoldOver) {
    ask_to_delete(seasoned_player());
    press_down("SettingsNode/DeleteDataPanel/YesButton", 2.0);
    lift();
    // Two seconds of hold bring the wipe to about -0.67, and 0.1 seconds of drawing back adds only
    // 0.6, so it is still there when the second press comes.
    h_.run_for(0.1);
    ASSERT_NE(wipe(), nullptr);
    SweepCover* first = wipe();

    press_down("SettingsNode/DeleteDataPanel/YesButton", Harness::kFrame);
    EXPECT_EQ(wipe(), first) << "the wipe is reused";
    EXPECT_NEAR(wipe()->sweep_position(), 1.0 - Harness::kFrame * 5.0 / 6.0, 1e-9);
    // One frame plus 2.9 seconds is still short of three, though with the first hold's two seconds
    // it would be well past. The last 0.1 seconds then completes the new hold.
    h_.run_for(2.9);
    EXPECT_EQ(root_->player_data.gold, 5000.0) << "the first hold's time does not count";
    h_.run_for(0.1);
    EXPECT_EQ(root_->player_data.gold, 0.0);
    lift();
}

TEST_F(DeleteDataTest, TheDeletedGameIsKeptAsTodaysCopyOrNothingIsDeleted) {
    namespace fs = std::filesystem;
    ask_to_delete(seasoned_player());
    // Played on since any earlier copy of the day: the copy must be of the game as deleted.
    root_->player_data.gold = 6000;
    const fs::path history = dir_ / "save" / "history";
    const fs::path today = history / history_file_name(root_->today());

    // First with no way to keep it: the history folder replaced by a file.
    fs::remove_all(history);
    testing::write_text(history, "not a folder");
    press_down("SettingsNode/DeleteDataPanel/YesButton", 3.2);
    lift();
    EXPECT_EQ(root_->player_data.gold, 6000) << "nothing deleted";
    // Even the change from 5000 to 6000 gold stays out of the main file: a refused delete does not
    // save.
    EXPECT_EQ(read_record(main_file()), saved_);
    // The reason takes the place of the question's own text, and the panel stays open, so the hold
    // below can try again without going through the menu.
    EXPECT_EQ(control<Label>("SettingsNode/DeleteDataPanel/Label")->text(),
              "Could not keep the current game: Not a directory. Nothing was changed.");

    fs::remove(history);
    // The blocking file is gone but no folder was put back, so keeping today's copy now also means
    // creating the history folder.
    press_down("SettingsNode/DeleteDataPanel/YesButton", 3.2);
    lift();
    EXPECT_EQ(root_->player_data.gold, 0.0);
    EXPECT_EQ(read_record(main_file()), PlayerData{});
    EXPECT_EQ(read_record(today).gold, 6000) << "Earlier Day can bring the deleted game back";
}

}  // namespace
}  // namespace gleam
