/*
 * Steps screen fades frame by frame, at 60 frames a second, and checks their sweep, callback and
 * lifetime. Covering moves pos from 1.0 down to -1.5 and uncovering moves it back, both at 5 per
 * second, so either takes 2.5 / 5 = 0.5 s, or 30 frames. A covering fade then runs its callback,
 * and both kinds free themselves.
 */
#include <gtest/gtest.h>

#include "engine/text/text_cache.h"
#include "engine/ui/button.h"
#include "engine/ui/gui_router.h"
#include "engine/ui/sweep_cover.h"
#include "game/core/transition_screen.h"
#include "tests/core/utils_fixture.h"

namespace gleam {
namespace {

using TransitionFade = testing::UtilsFixture;

TEST_F(TransitionFade, ACoveringFadeCallsBackOnceAfterHalfASecondAndIsGoneByTheNextFrame) {
    int calls = 0;
    Transition_Screen* fade = utils_->spawn_transition_screen(true, [&] { ++calls; });
    // The weak pointer shows when the fade is gone without touching the raw pointer, which dangles
    // after frame 30.
    std::weak_ptr<void> life = fade->life();
    EXPECT_DOUBLE_EQ(fade->blackness->sweep_position(), 1.0) << "starts uncovered";

    h_.step(29);
    EXPECT_EQ(calls, 0);
    EXPECT_NEAR(fade->pos, 1.0 - 29.0 / 60.0 * 5.0, 1e-9);
    EXPECT_DOUBLE_EQ(fade->blackness->sweep_position(), fade->pos);
    h_.step();
    EXPECT_EQ(calls, 1) << "0.5 s";
    EXPECT_TRUE(life.expired()) << "freed at the end of the frame that called back";
    h_.step(30);
    EXPECT_EQ(calls, 1);
}

TEST_F(TransitionFade, AnUncoveringFadeSweepsBackAndFreesItselfWithoutACallback) {
    Transition_Screen* fade = utils_->spawn_transition_screen(false);
    std::weak_ptr<void> life = fade->life();
    EXPECT_DOUBLE_EQ(fade->blackness->covered_fraction(), 1.0) << "starts covered";
    EXPECT_EQ(fade->mouse_filter(), MouseFilter::Ignore) << "the new screen is usable at once";
    h_.step(15);
    // 15 frames add 15 / 60 * 5 = 1.25, half of the way, so pos is -0.25. total_counter holds the
    // distance travelled, not the position.
    EXPECT_NEAR(fade->pos, -1.5 + 1.25, 1e-9);
    EXPECT_NEAR(fade->total_counter, 1.25, 1e-9);
    h_.step(15);
    EXPECT_TRUE(life.expired());
    EXPECT_TRUE(in_top_layer<Transition_Screen>().empty());
}

TEST_F(TransitionFade, ACoveringFadeIsATransitionInProgressUntilItsCallbackRan) {
    EXPECT_FALSE(utils_->transition_in_progress());
    utils_->spawn_transition_screen(false);
    EXPECT_FALSE(utils_->transition_in_progress()) << "uncovering does not count";

    bool seen_during_callback = false;
    // The callback samples the state from inside, so the transition has to count as running until
    // the callback has returned.
    utils_->spawn_transition_screen(
        true, [&] { seen_during_callback = utils_->transition_in_progress(); });
    EXPECT_TRUE(utils_->transition_in_progress());
    h_.step(30);
    EXPECT_TRUE(seen_during_callback);
    EXPECT_FALSE(utils_->transition_in_progress());
}

TEST_F(TransitionFade, AChainedFadeUncoversFromItsCallback) {
    Transition_Screen* second = nullptr;
    utils_->spawn_transition_screen(true, [&] { second = utils_->spawn_transition_screen(false); });
    h_.step(30);
    ASSERT_NE(second, nullptr);
    // The first fade is freed in the frame that spawned the second, so just one is left, and it
    // starts fully covered with no gap between them.
    EXPECT_EQ(in_top_layer<Transition_Screen>().size(), 1u);
    EXPECT_DOUBLE_EQ(second->blackness->covered_fraction(), 1.0);
    h_.step(30);
    EXPECT_TRUE(in_top_layer<Transition_Screen>().empty());
}

TEST_F(TransitionFade, ACoveringFadeSwallowsPressesMeantForTheScreenBelow) {
    TextCache text(h_.world().fonts());
    GuiRouter router(text);
    h_.tree().set_input_router(&router);
    auto* button = mid_->make_child<Button>("GoButton", "Go");
    button->set_rect({{340, 900}, {400, 150}});
    int presses = 0;
    button->pressed.connect(button, [&] { ++presses; });
    auto click = [&] {
        // The point is the middle of the button: 340 + 400 / 2 = 540 and 900 + 150 / 2 = 975.
        // Press and release go in together, and one step lets the tree handle them.
        h_.tree().push_input(InputEvent::mouse_button({540, 975}, true));
        h_.tree().push_input(InputEvent::mouse_button({540, 975}, false));
        h_.step();
    };

    click();
    ASSERT_EQ(presses, 1);
    utils_->spawn_transition_screen(true, [] {});
    click();
    EXPECT_EQ(presses, 1) << "a second press during the fade never reaches the button";
    // The blocked click already used one frame, so 30 more carry the fade past its end.
    h_.step(30);
    click();
    EXPECT_EQ(presses, 2);
}

}  // namespace
}  // namespace gleam
