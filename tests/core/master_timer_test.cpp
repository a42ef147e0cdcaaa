#include "game/core/master_timer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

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

    std::vector<int64_t> labels;
    std::vector<int64_t> prefills;
    int payouts = 0;
    int attribute_updates = 0;
};

PlayerData running_expedition() {
    PlayerData record;
    record.first_time_opened = false;
    record.last_seen = testing::no_time_away_last_seen();
    record.active_expedition = true;
    return record;
}

TEST_F(MasterTimerTest, DefeatShortensTheActualTimeAndTheScreenIsPaidOnceAtItsEnd) {
    MasterNode* root = start();
    root->player_data.active_expedition = true;
    auto* screen = h_.add(std::make_unique<FakeExpeditionScreen>());
    root->spawn_master_timer(180, 300, screen, screen);

    h_.run_for(120.0);
    EXPECT_EQ(screen->prefills, (std::vector<int64_t>{120, 60}));
    EXPECT_EQ(screen->labels.front(), 300) << "the countdown shows the planned time";
    EXPECT_EQ(root->debug_pretend_timer_label->text(), "DEBUG PRETEND TIMER: 03M:00S");

    h_.run_for(61.0);
    EXPECT_EQ(screen->prefills, (std::vector<int64_t>{120, 60, 0, 0}));
    EXPECT_EQ(screen->labels.back(), 0) << "the countdown jumps to zero at the defeat";
    EXPECT_EQ(screen->payouts, 1);
    EXPECT_TRUE(root->player_data.expedition_completed);
    EXPECT_FALSE(root->player_data.active_expedition);
    EXPECT_EQ(root->get_master_timer_ref(), nullptr);

    h_.run_for(5.0);
    EXPECT_EQ(screen->payouts, 1);
}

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

TEST_F(MasterTimerTest, AStoppedOrResetExpeditionIsNeverCompleted) {
    for (const bool reset : {false, true}) {
        MasterNode* root = start();
        h_.step();
        root->player_data.active_expedition = true;
        root->spawn_master_timer(1, 1);
        h_.run_for(0.5);
        if (reset) {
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

TEST_F(MasterTimerTest, ANewClockReplacesTheOldOneSoOnlyItsOwnEndCounts) {
    MasterNode* root = start();
    root->player_data.active_expedition = true;
    root->spawn_master_timer(2, 2);
    root->spawn_master_timer(120, 120);
    h_.run_for(5.0);
    EXPECT_TRUE(root->player_data.active_expedition) << "the first clock must not end the second";
    EXPECT_EQ(root->get_master_timer_ref()->get_actual_time(), 115);
}

TEST_F(MasterTimerTest, StartUpCountsTheClockBackFromTheStoredEndTimes) {
    const auto now = static_cast<int64_t>(std::ceil(h_.world().now()));
    PlayerData record = running_expedition();
    record.actual_start_timestamp = std::to_string(now + 150);
    record.start_timestamp = std::to_string(now + 300);
    write_record(main_file(), record);
    MasterNode* root = start();
    ASSERT_NE(root->get_master_timer_ref(), nullptr);
    EXPECT_EQ(root->get_master_timer_ref()->get_actual_time(), 150);
    EXPECT_EQ(root->get_master_timer_ref()->get_pretend_time(), 300);

    record.actual_start_timestamp = std::to_string(now - 10);
    write_record(main_file(), record);
    root->queue_free();
    h_.step();
    root = start();
    EXPECT_EQ(root->get_master_timer_ref(), nullptr);
    EXPECT_TRUE(root->player_data.expedition_completed);
    EXPECT_TRUE(root->expedition_completed_while_offline);
}

}  // namespace
}  // namespace gleam
