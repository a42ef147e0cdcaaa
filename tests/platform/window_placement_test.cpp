/*
 * Checks where a window opens, whether a remembered one may return, and how its settings are
 * stored. Rectangles describe the window's content, with the borders lying outside them, so
 * placement and the fit test both have to add the frame before comparing with a display. The
 * settings test goes from text in memory to a real file in a temporary folder.
 */
#include "platform/common/window_placement.h"

#include <gtest/gtest.h>

#include "tests/data/temp_folder.h"

namespace gleam {
namespace {

TEST(WindowPlacement, OpensAtTheLargestPortraitSizeThatFitsCentred) {
    struct Case {
        const char* name;
        WindowRect usable;
        WindowBorders borders;
        WindowRect expected;
    };
    // With the title bar, 768 - 23 - 1 leaves 744, which rounds down to 46 steps of 16: 736 high
    // and 46 * 9 = 414 wide. The framed height is 760, so 4 pixels stay above it and y is 4 + 23 =
    // 27. In the last row, centring 480 + 20 in 400 would put y at -30; it is held at 20 instead.
    const Case cases[] = {
        {"1366 x 768, no frame", {0, 0, 1366, 768}, {}, {467, 0, 432, 768}},
        {"1366 x 768 with a title bar", {0, 0, 1366, 768}, {23, 1, 1, 1}, {476, 27, 414, 736}},
        {"1280 x 1024 less a panel", {0, 0, 1280, 1000}, {30, 0, 0, 0}, {370, 35, 540, 960}},
        {"a tall screen caps the size", {0, 0, 2560, 1440}, {}, {1010, 240, 540, 960}},
        {"a second display", {1920, 0, 1366, 768}, {}, {2387, 0, 432, 768}},
        {"too small: the smallest size, title bar on-screen",
         {0, 0, 640, 400},
         {20, 0, 0, 0},
         {185, 20, 270, 480}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const WindowRect got = opening_window(c.usable, c.borders);
        EXPECT_EQ(got, c.expected) << got.x << "," << got.y << " " << got.w << "x" << got.h;
        // Multiplying across keeps the ratio check in integers, with no rounding.
        EXPECT_EQ(got.w * 16, got.h * 9) << "exactly 9:16";
    }
}

TEST(WindowPlacement, AKeptWindowComesBackOnlyInsideOneDisplay) {
    const std::vector<WindowRect> displays{{0, 0, 1366, 768}, {1366, 0, 1920, 1080}};
    const WindowBorders frame{20, 1, 1, 1};
    EXPECT_TRUE(fits_a_display({100, 50, 360, 640}, frame, displays));
    EXPECT_TRUE(fits_a_display({1500, 100, 540, 960}, frame, displays)) << "on the second display";
    EXPECT_FALSE(fits_a_display({100, 10, 360, 640}, frame, displays)) << "title bar above the top";
    EXPECT_FALSE(fits_a_display({100, 100, 540, 960}, frame, displays)) << "too tall for the first";
    EXPECT_FALSE(fits_a_display({1200, 50, 360, 640}, frame, displays)) << "across both";
    EXPECT_FALSE(fits_a_display({100, 50, 360, 640}, frame, {})) << "no display connected";
    // This spot lies inside the first display, so the zero width alone is what refuses it.
    EXPECT_FALSE(fits_a_display({100, 50, 0, 640}, {}, displays));
}

TEST(WindowPlacement, SettingsSurviveTheFileAndBadTextFallsBack) {
    // A negative x is legal and must survive, while a negative width below voids the whole
    // rectangle.
    const WindowSettings kept{WindowRect{-20, 35, 414, 736}, true};
    EXPECT_EQ(parse_window_settings(format_window_settings(kept)), kept);
    EXPECT_EQ(parse_window_settings(format_window_settings({})), WindowSettings{});

    struct Case {
        const char* text;
        bool has_rect;
    };
    for (Case c : {Case{"x=1\ny=2\nwidth=3\nheight=4\n", true}, Case{"x=1\ny=2\nwidth=3\n", false},
                   Case{"x=1\ny=2\nwidth=-3\nheight=4\n", false},
                   Case{"x=1\ny=2\nwidth=3px\nheight=4\n", false}, Case{"\xff\xfe garbage", false},
                   Case{"", false}}) {
        EXPECT_EQ(parse_window_settings(c.text).windowed.has_value(), c.has_rect) << c.text;
    }

    testing::TempFolder folder;
    const auto file = folder.path() / "window.ini";
    EXPECT_EQ(load_window_settings(file), WindowSettings{}) << "no file yet";
    ASSERT_TRUE(save_window_settings(file, kept));
    EXPECT_EQ(load_window_settings(file), kept);
    // A regular file cannot act as a folder, which makes this write fail on purpose.
    EXPECT_FALSE(save_window_settings(file / "inside-a-file", kept));
}

}  // namespace
}  // namespace gleam
