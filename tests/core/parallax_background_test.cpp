#include "game/core/parallax_background.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "platform/headless/harness.h"

namespace gleam {
namespace {

// The whole picture pixel the scenery is drawn shifted by.
int shown_pixel(const ParallaxBackground& bg, const Image& picture) {
    const double scale = kCanvasHeight / picture.height;
    return static_cast<int>(
        std::floor(std::fmod(bg.scroll_offset(), picture.width * scale) / scale));
}

// The loop rests for the scenery's quiet time: it must end before the picture moves, and not
// long before.
TEST(ParallaxBackgroundTest, QuietUntilThePictureMovesAPixel) {
    Harness h;
    auto picture = std::make_shared<Image>(270, 480);
    auto* bg = h.add(std::make_unique<ParallaxBackground>("Scenery", picture));
    bg->toggleParallax(true);
    for (int round = 0; round < 40; ++round) {
        const int pixel = shown_pixel(*bg, *picture);
        const auto quiet_frames = static_cast<int>(std::floor(bg->quiet_seconds() * 60.0));
        h.step(quiet_frames);
        ASSERT_EQ(shown_pixel(*bg, *picture), pixel) << "round " << round;
        int more = 0;
        while (shown_pixel(*bg, *picture) == pixel) {
            h.step();
            ++more;
        }
        ASSERT_LE(more, 3) << "round " << round;
    }
}

}  // namespace
}  // namespace gleam
