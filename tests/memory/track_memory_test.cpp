#include <gtest/gtest.h>

#include <chrono>
#include <string_view>
#include <thread>

#include "engine/audio/buffered_stream.h"
#include "game/audio/tracks.h"
#include "tests/memory/heap_meter.h"

namespace gleam {
namespace {

constexpr size_t kMiB = 1024 * 1024;

// A loop held whole in 16 bits is 6 to 9 MB a track, and its distinct notes as much again; a
// track made as it plays costs its sounds' places, its drum takes and two copies of its echo.
TEST(TrackMemory, MakingATrackAndPlayingItFromMidwayHoldsAFewMegabytesAtMost) {
    for (std::string_view name : {"caves", "fields", "battle"}) {
        testing::heap_peak_since_last();
        const size_t before = testing::heap_in_use();
        {
            AudioClip track = make_track(name);
            ASSERT_NE(track.source, nullptr);
            // As the game starts a track where the last one had got to.
            BufferedStream stream(track.source, track.frames() / 2);
            auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
            for (size_t heard = 0; heard < 5 * 44100;) {
                ASSERT_LT(std::chrono::steady_clock::now(), deadline) << name;
                size_t n = stream.ready();
                stream.consume(n);
                heard += n;
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
        }
        const size_t peak = testing::heap_peak_since_last() - before;
        EXPECT_LE(peak, 6 * kMiB) << name << " took " << peak / 1024 << " KiB at its peak";
    }
}

}  // namespace
}  // namespace gleam
