#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/audio/audio_clip.h"

namespace gleam {
namespace {

// Halves round away from zero, so the music's 16-bit frames are what they always were.
TEST(Pcm16, RoundsHalvesAwayFromZeroAndClipsAtFullScale) {
    struct Case {
        float sample;
        int16_t expected;
    };
    const float inf = std::numeric_limits<float>::infinity();
    // 0.5 is the one sample that lands exactly half-way, on 16383.5.
    for (Case c :
         {Case{0.5f, 16384}, Case{-0.5f, -16384}, Case{0.0f, 0}, Case{-0.0f, 0}, Case{1.0f, 32767},
          Case{-1.0f, -32767}, Case{1.5f, 32767}, Case{-7.0f, -32767}, Case{inf, 32767},
          Case{-inf, -32767}, Case{std::numeric_limits<float>::quiet_NaN(), 0}}) {
        EXPECT_EQ(to_pcm16(c.sample), c.expected) << c.sample;
    }
    // Every float near each of the first thousand steps' halves, either sign.
    for (int step = 0; step < 1000; ++step) {
        const float half = (static_cast<float>(step) + 0.5f) / kPcm16Scale;
        float s = half;
        for (int i = 0; i < 8; ++i) {
            s = std::nextafter(s, 0.0f);
        }
        for (int i = 0; i < 17; ++i, s = std::nextafter(s, 1.0f)) {
            const auto expected =
                static_cast<int16_t>(std::lround(static_cast<double>(s) * kPcm16Scale));
            ASSERT_EQ(to_pcm16(s), expected) << s;
            ASSERT_EQ(to_pcm16(-s), -expected) << -s;
        }
    }
}

}  // namespace
}  // namespace gleam
