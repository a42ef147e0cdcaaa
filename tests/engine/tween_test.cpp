/*
 * Checks how a tween plays its steps over simulated frames, one after another, side by side or in
 * loops, and how it ends: by finishing, by being killed, or with the node that created it. Steps
 * mostly read and write the box through lambdas, and the expected values follow from the share of
 * the duration that has passed.
 */
#include "engine/tween.h"

#include <gtest/gtest.h>

#include "platform/headless/harness.h"

namespace gleam {
namespace {

struct Box : Node {
    Box() : Node("Box") {}
    double x = 0.0;
    double alpha = 1.0;
};

TEST(TweenTest, SequentialStepsFollowEachOtherAndCallTheFinishedCallbackOnce) {
    Harness h;
    auto* box = h.add(std::make_unique<Box>());
    Tween* tw = box->create_tween();
    tw->tween_property<double>([&] { return box->x; }, [&](double v) { box->x = v; }, 10.0, 0.5);
    // Its start is read when the step begins, not here, where x is still 0. A start taken now
    // would run from 0 to 0 and miss the 5 expected halfway.
    tw->tween_property<double>([&] { return box->x; }, [&](double v) { box->x = v; }, 0.0, 0.5);
    int finished = 0;
    tw->finished.connect(box, [&] { ++finished; });

    h.run_for(0.25);
    EXPECT_NEAR(box->x, 5.0, 1e-6);
    h.run_for(0.25);
    EXPECT_NEAR(box->x, 10.0, 1e-6);
    h.run_for(0.25);
    EXPECT_NEAR(box->x, 5.0, 1e-6) << "the second step starts from where the first ended";
    EXPECT_EQ(finished, 0);
    h.run_for(0.5);
    EXPECT_NEAR(box->x, 0.0, 1e-9);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(h.tree().tween_count(), 0u);
}

TEST(TweenTest, ParallelStepsRunSideBySideAndCallbacksRunInOrder) {
    Harness h;
    auto* box = h.add(std::make_unique<Box>());
    std::vector<std::string> log;
    Tween* tw = box->create_tween();
    tw->set_parallel(true);
    tw->tween_property<double>([&] { return box->x; }, [&](double v) { box->x = v; }, 4.0, 0.2);
    tw->tween_property<double>([&] { return box->alpha; }, [&](double v) { box->alpha = v; }, 0.0,
                               0.4);
    // The chain call ends the parallel group, so the callback waits for the longer step of 0.4 s
    // and not for the first one to finish.
    tw->chain().tween_callback([&] { log.push_back("after both"); });
    h.run_for(0.2);
    EXPECT_NEAR(box->x, 4.0, 1e-9);
    EXPECT_NEAR(box->alpha, 0.5, 1e-6);
    EXPECT_TRUE(log.empty());
    h.run_for(0.2);
    EXPECT_EQ(log, (std::vector<std::string>{"after both"}));
}

TEST(TweenTest, EasingShapesTheValueAndRelativeTweensAddToTheStart) {
    Harness h;
    auto* box = h.add(std::make_unique<Box>());
    box->x = 100.0;
    box->create_tween()
        ->tween_property<double>([&] { return box->x; }, [&](double v) { box->x = v; }, -4.0, 0.1)
        .as_relative()
        .set_trans(Trans::Cubic)
        .set_ease(Ease::Out);
    h.step(3);
    // Six frames make up 0.1 s, so three are halfway. Cubic ease-out has then covered 1 - 0.5^3 =
    // 0.875 of the way, and 100 - 4 * 0.875 = 96.5.
    double t = 3.0 / 6.0;
    EXPECT_NEAR(box->x, 100.0 - 4.0 * (1.0 - std::pow(1.0 - t, 3.0)), 1e-6);
    h.step(10);
    EXPECT_NEAR(box->x, 96.0, 1e-9);
}

TEST(TweenTest, FreeingTheBoundNodeStopsTheTweenWithoutTouchingIt) {
    Harness h;
    auto* box = h.add(std::make_unique<Box>());
    double last = 0.0;
    bool called = false;
    Tween* tw = box->create_tween();
    tw->tween_method<double>([&](double v) { last = v; }, 0.0, 1.0, 1.0);
    tw->tween_callback([&] { called = true; });
    h.run_for(0.5);
    double at_free = last;
    box->queue_free();
    h.step();
    h.run_for(1.0);
    // The free waits for the end of its frame, so the tween may advance once more, by up to 1/60.
    EXPECT_NEAR(last, at_free, 1.0 / 60.0 + 1e-9);
    EXPECT_FALSE(called);
    EXPECT_EQ(h.tree().tween_count(), 0u);
}

TEST(TweenTest, LoopsRepeatAndKillEndsAtOnce) {
    Harness h;
    auto* box = h.add(std::make_unique<Box>());
    int calls = 0;
    Tween* tw = &box->create_tween()->set_loops(3);
    tw->tween_interval(0.1);
    tw->tween_callback([&] { ++calls; });
    h.run_for(1.0);
    EXPECT_EQ(calls, 3);

    Tween* forever = &box->create_tween()->set_loops(0);
    forever->tween_interval(0.1);
    forever->tween_callback([&] { ++calls; });
    h.run_for(0.5);
    // Zero loops means no end: 0.5 s holds five rounds of 0.1 s, on top of the three counted
    // before.
    EXPECT_EQ(calls, 8);
    forever->kill();
    h.run_for(0.5);
    EXPECT_EQ(calls, 8);
}

}  // namespace
}  // namespace gleam
