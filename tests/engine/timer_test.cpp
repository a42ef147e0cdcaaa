/*
 * Counts how often a timer fires over simulated frames while it repeats, runs once, starts by
 * itself on entering the tree, is stopped, or is freed while running.
 */
#include "engine/timer.h"

#include <gtest/gtest.h>

#include "platform/headless/harness.h"

namespace gleam {
namespace {

TEST(TimerTest, RepeatingOneSecondTimerFiresOncePerSecondOfFrames) {
    // Over 600 s a small rounding error in each frame would add up and could push a firing past
    // the end of the run, which one second would hardly show.
    for (int seconds : {1, 10, 600}) {
        Harness h;
        auto* timer = h.add(std::make_unique<Timer>("Tick", 1.0));
        int fired = 0;
        timer->timeout.connect(timer, [&] { ++fired; });
        timer->start();
        h.run_for(seconds);
        EXPECT_EQ(fired, seconds) << "after " << seconds << " s";
    }
}

TEST(TimerTest, OneShotFiresOnceThenStops) {
    Harness h;
    auto* timer = h.add(std::make_unique<Timer>("Once", 0.5, true));
    int fired = 0;
    timer->timeout.connect(timer, [&] { ++fired; });
    timer->start();
    h.run_for(0.49);
    EXPECT_EQ(fired, 0);
    h.run_for(2.0);
    EXPECT_EQ(fired, 1);
    EXPECT_TRUE(timer->is_stopped());
}

TEST(TimerTest, AutostartAndStopAndLeavingTheTree) {
    Harness h;
    auto timer = std::make_unique<Timer>("Auto", 1.0);
    timer->set_autostart(true);
    int fired = 0;
    timer->timeout.connect([&] { ++fired; });
    auto* t = h.add(std::move(timer));
    h.run_for(2.0);
    EXPECT_EQ(fired, 2);
    t->stop();
    h.run_for(2.0);
    EXPECT_EQ(fired, 2);
    // The timer is running again when it is freed, so the unchanged count comes from leaving the
    // tree and not from the stop above.
    t->start();
    t->queue_free();
    h.run_for(3.0);
    EXPECT_EQ(fired, 2) << "a freed timer never fires";
}

}  // namespace
}  // namespace gleam
