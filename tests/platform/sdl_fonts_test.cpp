/*
 * Checks how text is measured and rasterised by the font service of a headless SDL platform. The
 * tests share one platform, made before the first of them and deleted after the last, and compare
 * sizes with each other rather than with fixed pixel counts.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/platform/headless_sdl.h"

namespace gleam {
namespace {

class SdlFontsTest : public ::testing::Test {
  protected:
    // release() hands ownership to the raw static pointer, so the suite's teardown has to delete
    // it.
    static void SetUpTestSuite() { platform_ = make_headless_sdl().release(); }
    static void TearDownTestSuite() {
        delete platform_;
        platform_ = nullptr;
    }
    // A fatal failure here skips the test body, which would otherwise dereference a null platform
    // in fonts().
    void SetUp() override { ASSERT_NE(platform_, nullptr); }
    FontService& fonts() { return platform_->fonts(); }

    static SdlPlatform* platform_;
};

SdlPlatform* SdlFontsTest::platform_ = nullptr;

TEST_F(SdlFontsTest, WidthGrowsWithLengthAndSize) {
    FontStyle small{20, false, false};
    FontStyle large{40, false, false};
    double short_width = fonts().measure("Gold", large).x;
    double long_width = fonts().measure("Gold and shards", large).x;
    EXPECT_GT(short_width, 0.0);
    EXPECT_GT(long_width, short_width);
    // Twice the point size should give roughly twice the width; 1.5 leaves room for rounding.
    EXPECT_GT(short_width, fonts().measure("Gold", small).x * 1.5);
    EXPECT_GT(fonts().line_height(large), fonts().line_height(small));
    EXPECT_GT(fonts().measure("Gold", {40, false, true}).x, short_width);
}

TEST_F(SdlFontsTest, EmptyTextIsZeroWideAndOneLineHigh) {
    FontStyle style{32, false, false};
    Vec2 size = fonts().measure("", style);
    EXPECT_EQ(size.x, 0.0);
    EXPECT_EQ(size.y, fonts().line_height(style));
    EXPECT_GT(size.y, 0.0);
    ImageRef image = fonts().rasterize("", style);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->width, 0);
}

TEST_F(SdlFontsTest, RasterisedTextIsWhiteWithCoverageInAlpha) {
    for (FontStyle style :
         {FontStyle{48, false, false}, FontStyle{48, true, false}, FontStyle{48, true, true}}) {
        SCOPED_TRACE(::testing::Message() << "italic " << style.italic << " bold " << style.bold);
        ImageRef image = fonts().rasterize("Héllo 123", style);
        ASSERT_NE(image, nullptr);
        Vec2 measured = fonts().measure("Héllo 123", style);
        EXPECT_NEAR(image->width, measured.x, 1.0);
        EXPECT_EQ(image->height, measured.y);
        size_t covered = 0;
        size_t clear = 0;
        bool all_white = true;
        // Four bytes a pixel, alpha last: the colour must be white even where alpha is 0.
        for (size_t i = 0; i < image->rgba.size(); i += 4) {
            all_white &=
                image->rgba[i] == 255 && image->rgba[i + 1] == 255 && image->rgba[i + 2] == 255;
            // Partly covered edge pixels, with alpha from 1 to 254, count in neither total.
            covered += image->rgba[i + 3] == 255;
            clear += image->rgba[i + 3] == 0;
        }
        EXPECT_TRUE(all_white);
        EXPECT_GT(covered, 100u);
        EXPECT_GT(clear, covered);
    }
}

}  // namespace
}  // namespace gleam
