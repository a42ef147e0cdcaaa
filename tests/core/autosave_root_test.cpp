#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "game/camp/tap_manager.h"
#include "game/camp/tapper_menu.h"
#include "game/core/master_node.h"
#include "game/data/save_history.h"
#include "tests/camp/camp_fixture.h"

namespace gleam {
namespace {

namespace fs = std::filesystem;

class AutosaveRootTest : public testing::CampFixture {
  protected:
    void start_quiet_camp(const std::function<void(PlayerData&)>& prepare = {}) {
        start_camp(prepare);
        // The auto-tapper would change the record on its own.
        tapper_->session().pin({.auto_toggled = false});
    }
    // What is on disk once the autosave's write has landed.
    PlayerData on_disk(const fs::path& file) {
        root_->settle_background_write();
        return read_record(file);
    }
    fs::path history_file(CalendarDay day) const {
        return dir_ / "save" / "history" / history_file_name(day);
    }
};

TEST_F(AutosaveRootTest, TheOpenScreenIsWrittenEveryThirtySecondsOnlyWhenItChanged) {
    start_quiet_camp([](PlayerData& record) { record.gold = 10; });
    // Put a marker in the main file: a write replaces it, no write leaves it.
    PlayerData marker;
    marker.gold = 424242;  // gold this record never has
    write_record(main_file(), marker);
    h_.run_for(31.0);
    EXPECT_EQ(on_disk(main_file()).gold, 424242) << "nothing changed, nothing written";

    // The check ran at 30 s; the next one comes at 60 s.
    root_->player_data.gold = 777;
    h_.run_for(28.0);
    EXPECT_EQ(on_disk(main_file()).gold, 424242);
    h_.run_for(1.5);
    const PlayerData saved = on_disk(main_file());
    EXPECT_EQ(saved.gold, 777);
    // A crash now pays no time away for the minute just played.
    const auto seen = std::stoll(saved.last_seen);
    EXPECT_LE(seen, static_cast<int64_t>(std::ceil(h_.world().now())));
    EXPECT_GE(seen, static_cast<int64_t>(h_.world().now()) - 2);

    write_record(main_file(), marker);
    h_.run_for(31.0);
    EXPECT_EQ(on_disk(main_file()).gold, 424242) << "the last write already holds the record";
}

// The loop may rest while the root is quiet: the quiet time must end with the autosave's frame.
TEST_F(AutosaveRootTest, TheRootIsQuietUntilTheAutosaveIsDue) {
    start_quiet_camp();
    h_.run_for(10.0);
    EXPECT_NEAR(root_->quiet_seconds(), 20.0, 1.5 / 60.0);
    root_->player_data.gold = 55;
    const int64_t writes = root_->autosave_writes();
    const auto frames = static_cast<int>(std::lround(root_->quiet_seconds() * 60.0));
    h_.step(frames - 1);
    EXPECT_GT(root_->quiet_seconds(), 0.0);
    h_.step();
    EXPECT_EQ(root_->quiet_seconds(), 0.0) << "the changed record is stamped in the next frame";
    h_.step();
    EXPECT_EQ(root_->autosave_writes(), writes + 1);
    EXPECT_EQ(root_->quiet_seconds(), 0.0) << "a write's outcome is told on the frame it arrives";
    root_->settle_background_write();
    EXPECT_NEAR(root_->quiet_seconds(), 30.0, 1.5 / 60.0);
}

TEST_F(AutosaveRootTest, AScreenChangeRestartsTheIntervalAndNoScreenMeansNoAutosave) {
    start_quiet_camp();
    h_.run_for(20.0);
    root_->save_game();
    root_->player_data.gold = 55;
    h_.run_for(25.0);
    EXPECT_NE(on_disk(main_file()).gold, 55) << "30 s since the last save, not since start";
    h_.run_for(6.0);
    EXPECT_EQ(on_disk(main_file()).gold, 55);
}

TEST_F(AutosaveRootTest, TheFirstSaveOfEachDayIsKeptInTheHistory) {
    start_quiet_camp([](PlayerData& record) { record.gold = 40; });
    const CalendarDay first = root_->today();
    root_->save_game();
    root_->settle_background_write();
    ASSERT_TRUE(fs::exists(history_file(first)));
    EXPECT_EQ(on_disk(history_file(first)).gold, 40);

    root_->player_data.gold = 90;
    h_.run_for(31.0);
    EXPECT_EQ(on_disk(history_file(first)).gold, 40) << "only the day's first save";

    h_.clock().advance(86400.0);
    root_->player_data.gold = 120;
    h_.run_for(31.0);
    const CalendarDay second = root_->today();
    ASSERT_NE(second, first);
    EXPECT_EQ(on_disk(history_file(second)).gold, 120);
    EXPECT_EQ(list_history(dir_ / "save" / "history").size(), 2u);
}

TEST_F(AutosaveRootTest, AFailedAutosaveIsTriedAgainAtTheNextInterval) {
    start_quiet_camp();
    root_->save_game();
    // A save file that would have to live inside a file cannot be written, even by root.
    root_->save_data_name = "PlayerData.json/inner";
    root_->player_data.gold = 31;
    ::testing::internal::CaptureStdout();
    h_.run_for(31.0);
    root_->settle_background_write();
    const std::string console = ::testing::internal::GetCapturedStdout();
    EXPECT_NE(console.find("Save failed: "), std::string::npos) << console;
    EXPECT_EQ(root_->autosave_writes(), 1);

    root_->save_data_name = "PlayerData.json";
    h_.run_for(30.5);
    EXPECT_EQ(root_->autosave_writes(), 2)
        << "the record has not changed, but the disk has not got it";
    EXPECT_EQ(on_disk(main_file()).gold, 31);
}

}  // namespace
}  // namespace gleam
