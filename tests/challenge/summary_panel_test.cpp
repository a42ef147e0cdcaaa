#include <gtest/gtest.h>

#include "engine/canvas/sprite.h"
#include "game/camp/tap_breakable.h"
#include "platform/headless/tree_dump.h"
#include "tests/challenge/challenge_fixture.h"

namespace gleam::testing {
namespace {

class SummaryPanelTest : public ChallengeFixture {};

bool overlap(Rect2 a, Rect2 b) {
    return a.position.x < b.position.x + b.size.x && b.position.x < a.position.x + a.size.x &&
           a.position.y < b.position.y + b.size.y && b.position.y < a.position.y + a.size.y;
}

// A player still tapping the target as the time runs out sees the result: the close button
// takes no press while it slides in, and at rest it lies clear of the target.
TEST_F(SummaryPanelTest, TapsOnTheTargetAcrossTheTimeOutLeaveTheSummaryOpen) {
    start_camp();
    ActiveExpeditionManager* r = start_run();
    ASSERT_NE(r, nullptr);
    h_.run_for(static_cast<double>(r->timer) - 0.5);
    Rect2 target = canvas_rect_of(*r->tapper_target->sprite());
    ASSERT_GT(target.size.x * target.size.y, 0.0);
    Vec2 aim = target.position + target.size * 0.5;
    for (int frame = 0; frame < 120; ++frame) {
        h_.tree().push_input(InputEvent::mouse_button(aim, true));
        h_.tree().push_input(InputEvent::mouse_button(aim, false));
        h_.step();
        ASSERT_EQ(run(), r) << "the summary was closed " << frame << " frames into the taps";
    }
    ASSERT_NE(r->summary(), nullptr);
    auto* close = r->summary()->find_as<Control>("CloseButton");
    EXPECT_FALSE(overlap(close->global_rect(), target));

    click(close);
    h_.run_for(1.5);
    EXPECT_EQ(camp_->mode(), TapperMenu::MODE::ACTIVE);
}

// Escape is the close button's press: it too waits for the panel to come to rest.
TEST_F(SummaryPanelTest, EscapeDuringTheSlideInLeavesTheSummaryOpen) {
    start_camp();
    ActiveExpeditionManager* r = start_run();
    ASSERT_NE(r, nullptr);
    while (r->summary() == nullptr) {
        h_.step();
    }
    r->summary()->_on_close_button_pressed();
    h_.run_for(1.0);
    EXPECT_EQ(run(), r);
    r->summary()->_on_close_button_pressed();
    h_.run_for(1.5);
    EXPECT_EQ(camp_->mode(), TapperMenu::MODE::ACTIVE);
}

}  // namespace
}  // namespace gleam::testing
