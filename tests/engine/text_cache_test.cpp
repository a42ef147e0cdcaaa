/*
 * Checks that a text cache keeps to two limits, a number of entries and a number of picture bytes,
 * by dropping the least recently used entries. The fonts give pictures of predictable size, so the
 * byte totals can be worked out by hand. The rasterized count tells hits from misses: it rises
 * when a line has to be drawn.
 */
#include "engine/text/text_cache.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/text/fixed_metrics_fonts.h"

namespace gleam {
namespace {

// At size 40 a FixedMetricsFonts line of n characters is 20n x 50 pixels: 4000n bytes.
constexpr FontStyle kStyle{40, false, false};

TEST(TextCacheBytes, StaysWithinItsByteBoundDroppingTheLeastRecentlyUsed) {
    FixedMetricsFonts fonts;
    TextCache cache(fonts, 1024, 10 * 4000);  // room for ten one-character lines
    for (int i = 0; i < 100; ++i) {
        cache.line(std::to_string(i % 10), kStyle);
        cache.line("pop " + std::to_string(i), kStyle);  // 5 or 6 characters each
        EXPECT_LE(cache.bytes(), size_t{10 * 4000});
    }
    // The last round left "9" with 4000 bytes and "pop 99" with 24000. The 24000 of "pop 98" on
    // top would exceed 40000, so it was dropped.
    size_t before = cache.rasterized();
    cache.line("9", kStyle);
    EXPECT_EQ(cache.rasterized(), before) << "the most recent line is still there";
    cache.line("0", kStyle);
    EXPECT_EQ(cache.rasterized(), before + 1) << "an old one went first";
}

TEST(TextCacheBytes, KeepsALineLargerThanTheWholeBoundWhileItIsNewest) {
    FixedMetricsFonts fonts;
    TextCache cache(fonts, 1024, 4000);
    cache.line("a", kStyle);
    ImageRef big = cache.line("far too long", kStyle);
    ASSERT_TRUE(big);
    // Twelve characters make 48000 bytes against a bound of 4000, yet only the older "a" is
    // dropped.
    EXPECT_EQ(cache.bytes(), big->rgba.size());
    EXPECT_EQ(cache.size(), 1u);
    cache.line("far too long", kStyle);
    EXPECT_EQ(cache.rasterized(), 2u);
}

TEST(TextCacheBytes, CountsOnlyPicturesAndForgetsTheBytesOfWhatItDrops) {
    FixedMetricsFonts fonts;
    // The byte bound of 1 MiB is never reached by these short lines, so the limit of two entries
    // does the dropping.
    TextCache cache(fonts, 2, 1 << 20);
    cache.measure("measured only", kStyle);
    EXPECT_EQ(cache.bytes(), 0u);
    cache.line("ab", kStyle);
    cache.line("cd", kStyle);  // the measured entry goes
    cache.line("ef", kStyle);  // "ab" goes
    EXPECT_EQ(cache.size(), 2u);
    EXPECT_EQ(cache.bytes(), size_t{2 * 8000});
}

// Text in a half-size window is a quarter of the pixels, but the bound never falls below half.
TEST(TextCacheBytes, TheBoundFollowsTheWindowsScaleAndShrinkingItDropsTheOldest) {
    constexpr size_t kMiB = size_t{1} << 20;
    struct Case {
        double scale;
        size_t bytes;
    };
    // The bound goes with the square of the scale, held between 2 and 4 MiB: 0.75 squared is 9/16,
    // and 9/16 of 4 MiB is 9/4 MiB.
    for (Case c : {Case{1.0, 4 * kMiB}, Case{2.0, 4 * kMiB}, Case{0.75, 9 * kMiB / 4},
                   Case{0.5, 2 * kMiB}, Case{0.25, 2 * kMiB}, Case{0.0, 2 * kMiB}}) {
        EXPECT_EQ(TextCache::bytes_for_scale(c.scale), c.bytes) << c.scale;
    }
    FixedMetricsFonts fonts;
    TextCache cache(fonts, 1024, 10 * 4000);
    for (const char* text : {"a", "b", "c", "d"}) {
        cache.line(text, kStyle);
    }
    cache.set_capacity_bytes(2 * 4000);
    EXPECT_EQ(cache.bytes(), size_t{2 * 4000});
    const size_t before = cache.rasterized();
    cache.line("d", kStyle);
    cache.line("c", kStyle);
    EXPECT_EQ(cache.rasterized(), before) << "the two newest stayed";
    cache.line("a", kStyle);
    EXPECT_EQ(cache.rasterized(), before + 1);
}

}  // namespace
}  // namespace gleam
