/*
 * Drives the game root through its life on a headless harness: loading or restoring the record,
 * choosing the first screen, saving, reacting to platform events, and working out the time away,
 * played and on expedition. The usual path writes a record to disk, starts a root, sends time or
 * events, and compares the record in memory with the files. Saves run in the background, so
 * read_record() waits for the writer first. Where a test starts several roots in turn, the old one
 * is freed and a frame run before the next, since a leaving root saves once more.
 */
#include "game/core/master_node.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <limits>
#include <vector>

#include "engine/os/recording_os.h"
#include "game/core/screen.h"
#include "game/core/utils.h"
#include "tests/core/master_node_fixture.h"

namespace gleam {
namespace {

using testing::MasterNodeFixture;
using RootStartTest = MasterNodeFixture;

// "none" stands for no screen, so a check made before the screen is built fails with a readable
// name instead of following a null pointer.
std::string screen_type(MasterNode* root) {
    return root->instancedMenu() ? std::string(root->instancedMenu()->type_name()) : "none";
}

TEST_F(RootStartTest, FirstStartWritesAFreshRecordAndOpensTheMainMenu) {
    MasterNode* root = start();
    EXPECT_EQ(root->instancedMenu(), nullptr) << "the screen is built at the end of the frame";
    h_.step();
    EXPECT_EQ(screen_type(root), "MainMenu");
    EXPECT_FALSE(root->player_data.first_time_opened);
    EXPECT_TRUE(read_record(main_file()).first_time_opened)
        << "only the backup hears of the first opening until the next main save";
    EXPECT_FALSE(read_record(backup_file()).first_time_opened);
}

// The first backup is the only copy that knows the record has been opened. Restored after the
// main file is lost, it must count the time away from when it was written, not from never.
TEST_F(RootStartTest, TheFirstBackupKnowsWhenItWasWritten) {
    MasterNode* first = start();
    h_.step();
    // last_seen is written in whole seconds rounded up, so the clock is rounded the same way here.
    const int64_t opened = static_cast<int64_t>(std::ceil(h_.world().now()));
    EXPECT_EQ(read_record(backup_file()).last_seen, std::to_string(opened));
    first->queue_free();
    h_.step();

    // Removed after the old root is gone, as its parting save would put the file back.
    std::filesystem::remove(main_file());
    h_.clock().advance(600.0);
    MasterNode* restarted = start();
    EXPECT_FALSE(restarted->player_data.first_time_opened) << "the backup was restored";
    EXPECT_NEAR(restarted->total_time_gone.total_amount_seconds, 600, 2)
        << "ten minutes away, not a lifetime";
}

// Writes that a kill interrupted leave hidden temporaries beside the files they were to replace,
// in every folder the game writes to; start-up removes them, and nothing else.
TEST_F(RootStartTest, StartUpRemovesWhatInterruptedWritesLeftInEverySaveFolder) {
    const std::filesystem::path save = dir_ / "save";
    const char* litter[] = {"save/.PlayerData.json.a1B2c3", "save/.export-2026-12-30.txt.Zz09aB",
                            "save/backup/.PlayerData.json.qwerty",
                            "save/history/.PlayerData-2026-12-30.json.x1y2z3"};
    // Near misses that must survive: a finished export, a name outside the game's own, a finished
    // history file, a date with month 13, and an ending of eight characters where the temporaries
    // have six.
    const char* kept[] = {"save/export-2026-12-30.txt", "save/.notes.txt.a1B2c3",
                          "save/history/PlayerData-2026-12-30.json",
                          "save/history/.PlayerData-2026-13-40.json.x1y2z3",
                          "save/.export-2026-12-30.txt.toolong1"};
    for (const char* name : litter) {
        write_text(dir_ / name, "{");
    }
    for (const char* name : kept) {
        write_text(dir_ / name, "{}");
    }
    // No frame is run: the clean-up is done by the time start() returns.
    start();
    for (const char* name : litter) {
        EXPECT_FALSE(std::filesystem::exists(dir_ / name)) << name;
    }
    for (const char* name : kept) {
        EXPECT_TRUE(std::filesystem::exists(dir_ / name)) << name;
    }
}

TEST_F(RootStartTest, DefaultScreenChoosesTheFirstScreen) {
    // -1, 0 and 1 stand for the three screens; a value outside them, such as 2 or -5, falls back
    // to the main menu.
    const std::pair<int64_t, const char*> cases[] = {{-1, "TapperMenu"},
                                                     {0, "MainMenu"},
                                                     {1, "ExpeditionMenu"},
                                                     {2, "MainMenu"},
                                                     {-5, "MainMenu"}};
    for (const auto& [value, expected] : cases) {
        PlayerData record;
        record.default_screen = value;
        record.first_time_opened = false;
        write_record(main_file(), record);
        MasterNode* root = start();
        h_.step();
        EXPECT_EQ(screen_type(root), expected) << "default_screen " << value;
        // queue_free() takes effect in the frame that follows, so the old root and its last save
        // are out of the way before the next record is written.
        root->queue_free();
        h_.step();
    }
}

// The fall-backs themselves belong to SaveSlot; here only that start-up goes through them.
TEST_F(RootStartTest, AnUnreadableMainFileIsKeptAndTheBackupRestored) {
    PlayerData backup_record;
    backup_record.gold = 50;
    // The two files hold different gold, 50 here and 12 in the broken one, so the checks can tell
    // which was loaded. Both must be in place before the root starts.
    write_record(backup_file(), backup_record);
    write_text(main_file(), "{\"gold\": 12, truncated");
    ::testing::internal::CaptureStdout();
    MasterNode* root = start();
    std::string console = ::testing::internal::GetCapturedStdout();
    EXPECT_DOUBLE_EQ(root->player_data.gold, 50.0);
    EXPECT_DOUBLE_EQ(read_record(main_file()).gold, 50.0);
    // The broken file is set aside under a PlayerData.corrupt- name, so restoring the backup does
    // not destroy what it held.
    EXPECT_EQ(corrupt_files_in(dir_ / "save"), 1);
    EXPECT_NE(console.find("Restored from backup."), std::string::npos) << console;
}

TEST_F(RootStartTest, AFailedSaveKeepsTheOldFileSaysSoAndTheNextSaveTriesAgain) {
    MasterNode* root = start();
    h_.step();
    root->player_data.gold = 7;
    // A good save with 7 comes first, so that the main file exists both as the old state to keep
    // and as the file that blocks the bad path below.
    root->save_game();
    // A save file that would have to live inside a file cannot be written, even by root.
    root->save_data_name = "PlayerData.json/inner";
    ::testing::internal::CaptureStdout();
    root->player_data.gold = 8;
    root->save_game();
    // The failure is reported by the background writer; without this wait the message could come
    // after the capture has ended.
    root->settle_background_write();
    std::string console = ::testing::internal::GetCapturedStdout();
    EXPECT_NE(console.find("Save failed: "), std::string::npos) << console;
    EXPECT_DOUBLE_EQ(read_record(main_file()).gold, 7.0);
    root->save_data_name = "PlayerData.json";
    root->save_game();
    EXPECT_DOUBLE_EQ(read_record(main_file()).gold, 8.0);
}

// A disk that stays full fails every save: the player hears of each reason once, and again only
// after a save has worked in between.
TEST_F(RootStartTest, AFailedSaveToastsEachReasonOnceUntilASaveWorks) {
    MasterNode* root = start();
    h_.step();
    Utils& utils = utils_of(*root);
    auto save_toasts = [&] {
        std::vector<std::string> texts;
        for (const NotificationEntry& e : utils.notifications) {
            if (e.name.rfind("Could not save", 0) == 0) {
                texts.push_back(e.name);
            }
        }
        return texts;
    };
    const std::vector<std::string> one{"Could not save: Not a directory"};
    ::testing::internal::CaptureStdout();
    root->save_data_name = "PlayerData.json/inner";
    root->save_game();
    root->save_game();
    // Three failures in a row, two from the main file and one from the backup, must leave a single
    // toast.
    root->save_backup_game();
    EXPECT_TRUE(save_toasts().empty()) << "the writer has not reported yet";
    root->settle_background_write();
    EXPECT_EQ(save_toasts(), one) << "the same reason, from either file, is told once";
    EXPECT_EQ(utils.notifications.back().qty, 0) << "a bare message, not 'Obtained'";

    root->save_data_name = "PlayerData.json";
    // This save works and clears the remembered reason, so the next failure adds a second toast
    // with the same text.
    root->save_game();
    root->save_data_name = "PlayerData.json/inner";
    root->save_game();
    root->settle_background_write();
    ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(save_toasts(), (std::vector<std::string>{one[0], one[0]}))
        << "a working save in between makes the next failure news again";
}

// What one event should do: focus_out means the root stamped the time the player left, focus_in
// that it worked out the time away.
struct EventCase {
    const char* platform;
    AppEvent event;
    bool focus_out;
    bool focus_in;
};

TEST_F(RootStartTest, PlatformEventsMeanFocusByPlatform) {
    // Android goes by Paused and Resumed and ignores the focus events, while Linux and iOS go by
    // the focus events. A close request counts as leaving wherever it is tried.
    const EventCase cases[] = {
        {"Linux", AppEvent::FocusIn, false, true},
        {"Linux", AppEvent::Resumed, false, false},
        {"Linux", AppEvent::FocusOut, true, false},
        {"Linux", AppEvent::Paused, false, false},
        {"iOS", AppEvent::FocusIn, false, true},
        {"iOS", AppEvent::Paused, false, false},
        {"iOS", AppEvent::FocusOut, true, false},
        {"Android", AppEvent::FocusIn, false, false},
        {"Android", AppEvent::Resumed, false, true},
        {"Android", AppEvent::FocusOut, false, false},
        {"Android", AppEvent::Paused, true, false},
        {"Windows", AppEvent::CloseRequested, true, false},
        {"Android", AppEvent::CloseRequested, true, false},
    };
    for (const EventCase& c : cases) {
        // A fresh OS object per case also drops the quit request that an earlier close left
        // behind.
        h_.world().set_os(std::make_unique<RecordingOs>(c.platform));
        MasterNode* root = start();
        h_.step();
        // A last_seen 5 seconds into 1970 makes a new calculation yield a huge time away. With the
        // start-up's own result cleared as well, a positive value must come from this event.
        root->player_data.last_seen = "5";
        root->total_time_gone = {};
        h_.run_for(10.0);
        h_.world().app_events.emit(c.event);
        EXPECT_EQ(root->latest_timestamp_player_focused_out != 0.0, c.focus_out)
            << c.platform << " " << app_event_name(c.event);
        // Only a focus-in works out the time away again.
        EXPECT_EQ(root->total_time_gone.total_amount_seconds > 0, c.focus_in)
            << c.platform << " " << app_event_name(c.event);
        EXPECT_EQ(h_.world().os().quit_requested(), c.event == AppEvent::CloseRequested);
        root->queue_free();
        h_.step();
    }
}

TEST_F(RootStartTest, CloseAddsPlayedTimeAndWithTheDebugFlagLeavesLastSeen) {
    for (bool debug : {false, true}) {
        h_.world().set_os(std::make_unique<RecordingOs>("Linux"));
        MasterNode* root = start();
        h_.step();
        root->player_data.time_debug_flag = debug;
        root->player_data.last_seen = "1000";
        // The second round loads the first one's file, so played time is compared with this
        // starting value, not with 0.
        int64_t played = root->player_data.total_time_played;
        // 12.5 seconds of play add 12, as the fraction is dropped.
        h_.run_for(12.5);
        h_.world().app_events.emit(AppEvent::CloseRequested);
        // Read without waiting for the root's writer: the close's save is on disk already, as the
        // process may end right after it.
        LoadResult on_disk = load_player_data_file(main_file());
        ASSERT_EQ(on_disk.status, LoadStatus::Loaded);
        const PlayerData& saved = *on_disk.player_data;
        EXPECT_EQ(saved.total_time_played, played + 12) << "debug " << debug;
        EXPECT_EQ(saved.last_seen == "1000", debug) << "debug " << debug;
        if (!debug) {
            EXPECT_EQ(saved.last_seen,
                      std::to_string(static_cast<int64_t>(std::ceil(h_.world().now()))));
        }
        EXPECT_TRUE(h_.world().os().quit_requested());
        root->queue_free();
        h_.step();
    }
}

TEST_F(RootStartTest, PlayedTimeCountsFocusedSecondsOnceAndNeverGoesBack) {
    struct Step {
        double clock_move;  // seconds the wall clock moves before the event (negative: set back)
        AppEvent event;
    };
    struct Case {
        const char* name;
        std::vector<Step> steps;
        int64_t played;
    };
    // The 100 and 50 seconds spent unfocused add nothing, so the first case gives 10 and the
    // second 10 + 5. A clock set back counts as 0, not as negative play, and leaves the 20 seconds
    // already counted.
    const Case cases[] = {
        {"focus-out, then close while unfocused",
         {{10, AppEvent::FocusOut}, {100, AppEvent::CloseRequested}},
         10},
        {"two stretches of play",
         {{10, AppEvent::FocusOut}, {50, AppEvent::FocusIn}, {5, AppEvent::CloseRequested}},
         15},
        {"clock set back", {{-3600, AppEvent::CloseRequested}}, 0},
        {"clock set back after play",
         {{20, AppEvent::FocusOut}, {0, AppEvent::FocusIn}, {-100, AppEvent::CloseRequested}},
         20},
    };
    for (const Case& c : cases) {
        h_.world().set_os(std::make_unique<RecordingOs>("Linux"));
        MasterNode* root = start();
        const int64_t before = root->player_data.total_time_played;
        for (const Step& step : c.steps) {
            // Only the clock moves and no frame runs, so the played time has to come from the wall
            // clock, not from a sum of frames.
            h_.clock().advance(step.clock_move);
            h_.world().app_events.emit(step.event);
        }
        EXPECT_EQ(read_record(main_file()).total_time_played - before, c.played) << c.name;
        root->queue_free();
        h_.step();
        // Gives the next case a fresh record; the folder goes after the root, whose last save
        // would bring it back.
        std::filesystem::remove_all(dir_ / "save");
    }
    PlayerData record;
    // Ten seconds on top of max - 5 would overflow; the total stops at the largest int64_t
    // instead.
    record.total_time_played = std::numeric_limits<int64_t>::max() - 5;
    write_record(main_file(), record);
    start();
    h_.clock().advance(10);
    h_.world().app_events.emit(AppEvent::CloseRequested);
    EXPECT_EQ(read_record(main_file()).total_time_played, std::numeric_limits<int64_t>::max());
}

TEST_F(RootStartTest, AnExpeditionThatEndedWhileClosedIsMarkedCompleted) {
    struct Case {
        double end_offset;  // end time minus now, seconds
        bool ended;
    };
    // The clock stands at a whole second here, so "now rounded up" is now itself.
    for (Case c : {Case{-30.0, true}, Case{0.0, true}, Case{45.0, false}}) {
        PlayerData record;
        record.first_time_opened = false;
        record.active_expedition = true;
        record.time_left = 60;
        record.actual_time_left = 60;
        double now = h_.world().now();
        // actual_start_timestamp holds the end of the expedition despite its name: -30 puts it
        // half a minute in the past, and an end at exactly now already counts as over.
        record.actual_start_timestamp = std::to_string(static_cast<int64_t>(now + c.end_offset));
        record.start_timestamp = record.actual_start_timestamp;
        write_record(main_file(), record);
        MasterNode* root = start();
        EXPECT_EQ(root->expedition_completed_while_offline, c.ended) << c.end_offset;
        EXPECT_EQ(root->player_data.active_expedition, !c.ended) << c.end_offset;
        EXPECT_EQ(root->player_data.expedition_completed, c.ended) << c.end_offset;
        EXPECT_FALSE(read_record(main_file()).expedition_completed) << "nothing is saved here";
        root->queue_free();
        h_.step();
    }
}

// Saved times and the clock can hold anything; each is bounded to the year 9999 before it
// becomes a whole number, so no cast or difference overflows (the sanitised build checks).
TEST_F(RootStartTest, TimesBeyondAnySaneDateAreBounded) {
    struct Case {
        const char* last_seen;
        const char* expedition_end;
        bool ended;
        int64_t away;  // seconds
    };
    const int64_t now = static_cast<int64_t>(h_.world().now());
    const int64_t latest = static_cast<int64_t>(kLatestUnixTime);
    // A last_seen of 1e300 is held at the latest time, giving a negative time away, and "nan"
    // counts as 0, giving the whole of now. 9.3e18 and -9223372036854775809 lie just outside
    // int64_t, where a plain cast from double would be undefined.
    for (Case c : {Case{"1e300", "1e300", false, now - latest},
                   Case{"-1e300", "-1e300", true, 0},  // a negative last_seen becomes now
                   Case{"nan", "9.3e18", false, now},
                   Case{"9223372036854775807", "-9223372036854775809", true, now - latest}}) {
        PlayerData record;
        record.first_time_opened = false;
        record.last_seen = c.last_seen;
        record.active_expedition = true;
        record.time_left = 300;
        record.actual_time_left = 300;
        record.actual_start_timestamp = c.expedition_end;
        write_record(main_file(), record);
        MasterNode* root = start();
        EXPECT_EQ(root->player_data.expedition_completed, c.ended) << c.expedition_end;
        // The clock has moved by a few frames since `now` was read.
        EXPECT_NEAR(static_cast<double>(root->total_time_gone.total_amount_seconds),
                    static_cast<double>(c.away), 1.0)
            << c.last_seen;
        root->queue_free();
        h_.step();
    }
    // The clock itself is bounded on both sides, so a difference of two times stays far inside
    // int64_t.
    h_.clock().set(1e19);
    EXPECT_EQ(h_.world().now(), kLatestUnixTime);
    h_.clock().set(-1e300);
    EXPECT_EQ(h_.world().now(), -kLatestUnixTime);
}

TEST(DebugTimerTextTest, MinutesAndSecondsOfTheValueBeforeTheTick) {
    // The text shows one second less than the value given: 61 gives 60, shown as 01M:00S, and 3600
    // gives 3599, shown as 59M:59S.
    EXPECT_EQ(debug_timer_text("DEBUG ACTUAL TIMER: ", 61), "DEBUG ACTUAL TIMER: 01M:00S");
    EXPECT_EQ(debug_timer_text("DEBUG ACTUAL TIMER: ", 1), "DEBUG ACTUAL TIMER: 00M:00S");
    EXPECT_EQ(debug_timer_text("DEBUG PRETEND TIMER: ", 3600), "DEBUG PRETEND TIMER: 59M:59S");
}

}  // namespace
}  // namespace gleam
