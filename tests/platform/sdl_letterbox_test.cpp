/*
 * Checks the mapping between a window and the 1080 x 1920 canvas. Letterbox::fit derives one scale
 * and one offset from the window size, and to_output and to_canvas then convert points in either
 * direction with them. The cases cover bars on either axis, no bars, and a window without area.
 */
#include "platform/common/letterbox.h"

#include <gtest/gtest.h>

namespace gleam {
namespace {

struct LetterboxCase {
    const char* name;
    double width, height;
    double scale;
    Vec2 offset;
};

TEST(SdlLetterbox, FitsTheCanvasCentredWithBars) {
    // The scale is the smaller of width / 1080 and height / 1920, and the spare length is split
    // evenly: 1920 x 1080 gives 0.5625, a canvas 607.5 wide and side bars of (1920 - 607.5) / 2 =
    // 656.25.
    const LetterboxCase cases[] = {
        {"default window", 540, 960, 0.5, {0, 0}},
        {"exact canvas", 1080, 1920, 1.0, {0, 0}},
        {"taller portrait", 540, 1200, 0.5, {0, 120}},
        {"landscape", 1920, 1080, 0.5625, {656.25, 0}},
        {"square", 800, 800, 800.0 / 1920.0, {(800 - 1080 * (800.0 / 1920.0)) / 2, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Letterbox box = Letterbox::fit(c.width, c.height);
        EXPECT_DOUBLE_EQ(box.scale, c.scale);
        EXPECT_DOUBLE_EQ(box.offset.x, c.offset.x);
        EXPECT_DOUBLE_EQ(box.offset.y, c.offset.y);
        // The canvas corners land on the viewport, and window points map back onto them.
        Rect2 v = box.viewport();
        EXPECT_NEAR(v.end().x + box.offset.x, c.width, 1e-9);
        EXPECT_NEAR(v.end().y + box.offset.y, c.height, 1e-9);
        Vec2 back = box.to_canvas(box.to_output({1080, 1920}));
        EXPECT_NEAR(back.x, 1080, 1e-9);
        EXPECT_NEAR(back.y, 1920, 1e-9);
    }
}

TEST(SdlLetterbox, MapsWindowPointsToCanvasUnits) {
    Letterbox landscape = Letterbox::fit(1920, 1080);
    Vec2 centre = landscape.to_canvas({960, 540});
    EXPECT_DOUBLE_EQ(centre.x, 540);
    EXPECT_DOUBLE_EQ(centre.y, 960);
    // A press in the left bar lies left of the canvas, so it hits nothing on it.
    EXPECT_LT(landscape.to_canvas({100, 540}).x, 0.0);

    Letterbox portrait = Letterbox::fit(540, 960);
    Vec2 p = portrait.to_canvas({270, 480});
    EXPECT_DOUBLE_EQ(p.x, 540);
    EXPECT_DOUBLE_EQ(p.y, 960);
}

TEST(SdlLetterbox, EmptyWindowMapsEverythingToTheOrigin) {
    Letterbox box = Letterbox::fit(0, 0);
    EXPECT_EQ(box.scale, 0.0);
    // With a scale of zero there is nothing to divide by, so the result must be the origin, not
    // infinity or NaN.
    Vec2 p = box.to_canvas({10, 10});
    EXPECT_EQ(p, Vec2{});
}

}  // namespace
}  // namespace gleam
