/*
 * Runs a MasterNode and its expedition clock through simulated time, checking that an expedition
 * ends once and on time. Tests either spawn a timer by hand or write a saved record first and let
 * start() rebuild the clock from it, then move time with the harness and read back the player
 * record, the timer and sometimes the main file. Two lengths run side by side: the actual time,
 * which decides the end, and the pretend time, which the countdown shows. Tests that loop over
 * cases share one harness, so each pass frees its root and steps a frame before the next root
 * starts.
 */
#include "game/core/master_timer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/os/recording_os.h"
#include "engine/ui/control.h"
#include "game/core/expedition_view.h"
#include "tests/core/master_node_fixture.h"

namespace gleam {
namespace {

using testing::MasterNodeFixture;
using MasterTimerTest = MasterNodeFixture;

// Records what the clock asks of the Expedition screen.
class FakeExpeditionScreen : public Control, public ExpeditionView {
  public:
    FakeExpeditionScreen() : Control("FakeEXPEDITION") {}
    void update_master_timer_label(int64_t t) override { labels.push_back(t); }
    void prefill_log(int64_t t) override { prefills.push_back(t); }
    void expedition_over() override { ++payouts; }
    void update_attributes_label() override { ++attribute_updates; }

    // Both lists keep call order, so front() is the first value the screen received and back() the
    // latest.
    std::vector<int64_t> labels;
    std::vector<int64_t> prefills;
    int payouts = 0;
    int attribute_updates = 0;
};

// Base record of a saved game in mid-expedition. It leaves lengths and end times unset, so callers
// fill them in before writing it to the main file.
PlayerData running_expedition() {
    PlayerData record;
    record.first_time_opened = false;
    record.last_seen = testing::no_time_away_last_seen();
    record.active_expedition = true;
    return record;
}

// A running five-minute expedition whose stored end times are the Unix second `end`.
PlayerData five_minutes_ending_at(int64_t end) {
    // Planned and actual length are equal here, so no early defeat is involved; endurance is in
    // minutes and both time fields in seconds, 5 * 60 = 300.
    PlayerData record = running_expedition();
    record.expedition_endurance = 5;
    record.time_left = 300;
    record.actual_time_left = 300;
    record.start_timestamp = std::to_string(end);
    record.actual_start_timestamp = std::to_string(end);
    return record;
}

// Rounds the wall clock up to a whole second: 1000.2 gives 1001. An end stored as now_up() + 300
// is therefore at least 300 and less than 301 seconds away.
int64_t now_up(Harness& h) {
    return static_cast<int64_t>(std::ceil(h.world().now()));
}

// The first spawn argument is the actual length (180 s, the defeat) and the second the planned one
// (300 s). The prefill follows the first and the countdown the second, until the defeat ends both.
TEST_F(MasterTimerTest, DefeatShortensTheActualTimeAndTheScreenIsPaidOnceAtItsEnd) {
    MasterNode* root = start();
    root->player_data.active_expedition = true;
    auto* screen = h_.add(std::make_unique<FakeExpeditionScreen>());
    root->spawn_master_timer(180, 300, screen, screen);

    h_.run_for(120.0);
    // Prefills arrive as whole minutes of actual time run out: 180 - 60 = 120, then 180 - 120 =
    // 60. The starting value of 180 is not reported.
    EXPECT_EQ(screen->prefills, (std::vector<int64_t>{120, 60}));
    EXPECT_EQ(screen->labels.front(), 300) << "the countdown shows the planned time";
    // The planned time has 300 - 120 = 180 seconds left, although only 60 actual seconds remain.
    EXPECT_EQ(root->debug_pretend_timer_label->text(), "DEBUG PRETEND TIMER: 03M:00S");

    // This reaches 181 s, one second past the defeat, while the plan would still have 119 s to go.
    // The end adds two zero prefills but just one payout.
    h_.run_for(61.0);
    EXPECT_EQ(screen->prefills, (std::vector<int64_t>{120, 60, 0, 0}));
    EXPECT_EQ(screen->labels.back(), 0) << "the countdown jumps to zero at the defeat";
    EXPECT_EQ(screen->payouts, 1);
    EXPECT_TRUE(root->player_data.expedition_completed);
    EXPECT_FALSE(root->player_data.active_expedition);
    EXPECT_EQ(root->get_master_timer_ref(), nullptr);

    // Running on after the end shows that no leftover tick pays a second time.
    h_.run_for(5.0);
    EXPECT_EQ(screen->payouts, 1);
}

// With no screen passed to the timer, nobody can pay out, so the end marks the record completed,
// leaves rewarded false, clears the stored end time and raises the signal once.
TEST_F(MasterTimerTest, EndingAwayFromTheScreenMarksCompletedWithoutPaying) {
    MasterNode* root = start();
    root->player_data.active_expedition = true;
    int attention = 0;
    root->expedition_completed_signal.connect(root, [&] { ++attention; });
    root->spawn_master_timer(60, 60);
    h_.run_for(61.0);
    EXPECT_TRUE(root->player_data.expedition_completed);
    EXPECT_FALSE(root->player_data.rewarded);
    EXPECT_EQ(root->player_data.start_timestamp, "0.0");
    EXPECT_EQ(attention, 1);
    EXPECT_TRUE(read_record(main_file()).expedition_completed) << "the end reaches the main file";
}

// Both ways of abandoning a one-second clock halfway must drop it. The following three seconds run
// well past the old end, so a timer that was merely hidden would still show up as a completion.
TEST_F(MasterTimerTest, AStoppedOrResetExpeditionIsNeverCompleted) {
    for (const bool reset : {false, true}) {
        MasterNode* root = start();
        h_.step();
        root->player_data.active_expedition = true;
        root->spawn_master_timer(1, 1);
        h_.run_for(0.5);
        if (reset) {
            // reset_data() has to drop the clock by itself; the other branch clears the active
            // flag and stops the timer explicitly.
            root->reset_data();
        } else {
            root->player_data.active_expedition = false;
            root->stop_master_timer();
        }
        EXPECT_EQ(root->get_master_timer_ref(), nullptr) << "reset " << reset;
        h_.run_for(3.0);
        EXPECT_FALSE(root->player_data.expedition_completed) << "reset " << reset;
        root->queue_free();
        h_.step();
    }
}

// Five seconds is enough for the first clock's two-second end to pass. The second must then have
// lost just those five seconds, 120 - 5 = 115.
TEST_F(MasterTimerTest, ANewClockReplacesTheOldOneSoOnlyItsOwnEndCounts) {
    MasterNode* root = start();
    root->player_data.active_expedition = true;
    root->spawn_master_timer(2, 2);
    root->spawn_master_timer(120, 120);
    h_.run_for(5.0);
    EXPECT_TRUE(root->player_data.active_expedition) << "the first clock must not end the second";
    EXPECT_EQ(root->get_master_timer_ref()->get_actual_time(), 115);
}

// Start-up derives each remaining time from its own stored end: 150 s for the actual end and 300 s
// for the planned one.
TEST_F(MasterTimerTest, StartUpCountsTheClockBackFromTheStoredEndTimes) {
    const auto now = static_cast<int64_t>(std::ceil(h_.world().now()));
    PlayerData record = running_expedition();
    record.time_left = 300;
    record.actual_time_left = 150;
    record.actual_start_timestamp = std::to_string(now + 150);
    record.start_timestamp = std::to_string(now + 300);
    write_record(main_file(), record);
    MasterNode* root = start();
    ASSERT_NE(root->get_master_timer_ref(), nullptr);
    EXPECT_EQ(root->get_master_timer_ref()->get_actual_time(), 150);
    EXPECT_EQ(root->get_master_timer_ref()->get_pretend_time(), 300);

    // Only the actual end moves into the past; the planned end still lies ahead. That alone makes
    // start-up complete the expedition, flag it as finished offline and create no clock.
    record.actual_start_timestamp = std::to_string(now - 10);
    write_record(main_file(), record);
    root->queue_free();
    h_.step();
    root = start();
    EXPECT_EQ(root->get_master_timer_ref(), nullptr);
    EXPECT_TRUE(root->player_data.expedition_completed);
    EXPECT_TRUE(root->expedition_completed_while_offline);
}

// The computer sleeps or a frame stalls: the wall clock moves two minutes while the clock's
// ticks do not. Whatever the platform, the clock afterwards counts from the stored end times.
TEST_F(MasterTimerTest, AClockThatMissedTicksCatchesUpWithTheStoredEndTimes) {
    struct Case {
        const char* platform;
        std::vector<AppEvent> before;  // events before the stall
        std::vector<AppEvent> after;   // events after it (none: a frame took the two minutes)
    };
    // Each platform row sends the events used for its sleep and wake. The last row sends none, so
    // the clock has to notice the gap during an ordinary frame.
    const Case cases[] = {
        {"Linux", {AppEvent::FocusOut}, {AppEvent::FocusIn}},
        {"Windows", {AppEvent::FocusOut}, {AppEvent::FocusIn}},
        {"iOS", {AppEvent::FocusOut}, {AppEvent::FocusIn}},
        {"Android", {AppEvent::Paused}, {AppEvent::Resumed}},
        {"Linux", {}, {}},
    };
    for (const Case& c : cases) {
        const std::string what = std::string(c.platform) + (c.after.empty() ? " stall" : " sleep");
        h_.world().set_os(std::make_unique<RecordingOs>(c.platform));
        const int64_t end = now_up(h_) + 300;
        write_record(main_file(), five_minutes_ending_at(end));
        MasterNode* root = start();
        h_.run_for(10.0);
        // The screen joins after ten normal seconds, so what it records cannot come from that
        // stretch.
        auto* screen = h_.add(std::make_unique<FakeExpeditionScreen>());
        root->set_expedition_ref_to_timer(screen, screen);
        for (AppEvent e : c.before) {
            h_.world().app_events.emit(e);
        }
        // Advancing the clock directly moves the wall time without running frames, which is how
        // the missed ticks come about.
        h_.clock().advance(120.0);
        for (AppEvent e : c.after) {
            h_.world().app_events.emit(e);
        }
        h_.step();
        ASSERT_NE(root->get_master_timer_ref(), nullptr) << what;
        // About 300 - 10 - 120 = 170 seconds should remain. Rounding up and the extra frame can
        // shift this by a second, hence the tolerance of 1.
        const int64_t left = end - now_up(h_);
        EXPECT_NEAR(root->get_master_timer_ref()->get_actual_time(), left, 1) << what;
        EXPECT_NEAR(root->get_master_timer_ref()->get_pretend_time(), left, 1) << what;
        if (c.after.empty()) {
            // No focus-in rebuilds the screen here, so the clock shows it the minutes passed.
            ASSERT_FALSE(screen->prefills.empty()) << what;
            EXPECT_NEAR(screen->prefills.back(), left, 1) << what;
        }
        screen->queue_free();
        root->queue_free();
        h_.step();
    }
}

// A wall clock set back a day, or an end time far in the future, never makes the countdown
// longer than the expedition, and the expedition still ends on time.
TEST_F(MasterTimerTest, TimeLeftIsNeverMoreThanThePlannedLength) {
    struct Case {
        const char* what;
        int64_t end_after_plan;  // seconds the stored end lies beyond the plan's end
        bool at_focus_in;        // the clock is set back at a focus-in, not before start-up
    };
    const Case cases[] = {
        {"clock set back a day before start-up", 86'400, false},
        {"end time far in the future", 4'000'000'000, false},
        {"clock set back a day during play", 86'400, true},
    };
    for (const Case& c : cases) {
        // Computed afresh on each pass, because the previous case has already moved the clock.
        const int64_t plan_end = now_up(h_) + 300;
        // For the focus-in case the stored end is correct at start-up, and setting the clock back
        // afterwards creates the excess.
        write_record(main_file(), five_minutes_ending_at(
                                      c.at_focus_in ? plan_end : plan_end + c.end_after_plan));
        MasterNode* root = start();
        h_.step();
        if (c.at_focus_in) {
            h_.clock().advance(-static_cast<double>(c.end_after_plan));
            h_.world().app_events.emit(AppEvent::FocusIn);
        }
        MasterTimer* timer = root->get_master_timer_ref();
        ASSERT_NE(timer, nullptr) << c.what;
        // Uncapped, a day's shift would show 86,400 + 300 = 86,700 seconds. The lower bound of 299
        // allows for the second that may pass during the step.
        EXPECT_LE(timer->get_pretend_time(), 300) << c.what;
        EXPECT_GE(timer->get_pretend_time(), 299) << c.what;
        EXPECT_LE(timer->get_actual_time(), 300) << c.what;
        // One second beyond the full plan, so a clock capped at 300 must have ended by now.
        h_.run_for(301.0);
        EXPECT_TRUE(root->player_data.expedition_completed) << c.what;
        EXPECT_FALSE(root->player_data.active_expedition) << c.what;
        root->queue_free();
        h_.step();
    }
}

}  // namespace
}  // namespace gleam
