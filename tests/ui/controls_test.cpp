/*
 * Drives a slider and a group of toggle buttons with mouse events sent through the scene tree to a
 * GuiRouter, then reads back their values and pressed states. Each test builds its own fixture,
 * adds controls under the root and calls press, which also steps the harness so that the checks
 * see the settled result.
 */
#include <gtest/gtest.h>

#include "engine/text/text_cache.h"
#include "engine/ui/gui_router.h"
#include "engine/ui/slider.h"
#include "engine/ui/texture_button.h"
#include "platform/headless/harness.h"

namespace gleam {
namespace {

struct ControlsFixture {
    ControlsFixture() : text(h.world().fonts()), router(text) {
        h.tree().set_input_router(&router);
    }
    // The motion between press and release makes this a drag; with both points equal it is a plain
    // click.
    void press(Vec2 at, Vec2 release_at) {
        h.tree().push_input(InputEvent::mouse_button(at, true));
        h.tree().push_input(InputEvent::motion(release_at, true));
        h.tree().push_input(InputEvent::mouse_button(release_at, false));
        h.step();
    }
    // Members are built in this order: text needs the fonts of h, and router needs text.
    Harness h;
    TextCache text;
    GuiRouter router;
};

TEST(ControlsTest, SliderTakesWholeStepsFromZeroToAHundredAndFollowsADrag) {
    ControlsFixture f;
    auto* slider = f.h.root().make_child<Slider>();
    slider->set_rect({{0, 0}, {1100, 100}});  // 50 px grabber margins leave a 1000 px track
    std::vector<double> seen;
    slider->value_changed.connect(slider, [&](double v) { seen.push_back(v); });
    // The press lands 333.3 px along the 1000 px track, which is 33.33 and gives 33; the motion to
    // 712.6 gives 71. The release at that same point must not signal a third value.
    f.press({50 + 333.3, 50}, {50 + 712.6, 50});
    EXPECT_EQ(seen, (std::vector<double>{33, 71})) << "whole steps along the drag";
    f.press({1000, 50}, {5000, 50});
    EXPECT_DOUBLE_EQ(slider->value(), 100.0) << "a drag past the end stops at 100";
    f.press({60, 50}, {-500, 50});
    EXPECT_DOUBLE_EQ(slider->value(), 0.0) << "and past the start at 0";
}

TEST(ControlsTest, ToggleButtonsOfAGroupAreExclusiveAndStayPressed) {
    ControlsFixture f;
    auto group = std::make_shared<ButtonGroup>();
    std::vector<TextureButton*> buttons;
    for (int i = 0; i < 3; ++i) {
        auto* b = f.h.root().make_child<TextureButton>("Choice" + std::to_string(i));
        b->set_rect({{i * 200.0, 0}, {150, 150}});
        // Joining the group is the only setup here, and it is enough to make a button stay down
        // after its release.
        b->set_button_group(group);
        buttons.push_back(b);
    }
    auto pressed = [&] {
        std::vector<bool> out;
        for (auto* b : buttons) {
            out.push_back(b->is_pressed());
        }
        return out;
    };
    f.press({75, 75}, {75, 75});
    EXPECT_EQ(pressed(), (std::vector<bool>{true, false, false}));
    // x = 475 falls in the third button, which spans 400 to 550, so the first must let go.
    f.press({475, 75}, {475, 75});
    EXPECT_EQ(pressed(), (std::vector<bool>{false, false, true}));
    f.press({475, 75}, {475, 75});
    EXPECT_EQ(pressed(), (std::vector<bool>{false, false, true})) << "pressing it again keeps it";
    EXPECT_EQ(group->pressed_button(), buttons[2]);
}

}  // namespace
}  // namespace gleam
