#include "game/audio/song_source.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "game/audio/pattern.h"
#include "game/audio/song.h"

namespace gleam::synth {
namespace {

constexpr int kRate = 8000;

// A loop of a quarter of a second where everything rings far longer: each note round the loop two
// or three times, and an echo that keeps most of its strength from one time round to the next.
Song ringing_song() {
    Song song;
    song.bpm = 240.0;
    song.steps_per_beat = 4;
    song.length_steps = 4;
    Instrument bell;
    bell.envelope = {0.002, 0.05, 0.6, 0.5};
    bell.vibrato = {0.3, 6.0, 0.05};
    song.voices.push_back({bell, parse_melody("A4 C5 - E5"), 0.8});
    Instrument hum = bell;
    hum.waveform = Waveform::Triangle;
    hum.pan = 0.5;
    song.voices.push_back({hum, parse_melody("A3 ."), 0.0, 0.5});
    song.percussion.push_back({Percussion::Drip, parse_hits("--x-"), 0.4, -0.3, 0.6});
    song.echo = {0.1, 0.9, 0.7, 0.1};
    return song;
}

TEST(SongSource, ALoopShorterThanWhatRingsInItRepeatsAsTheHeldLoopDoes) {
    const Song song = ringing_song();
    AudioClip held = render_song(song, kRate);
    std::vector<int16_t> expected(held.samples.size());
    std::transform(held.samples.begin(), held.samples.end(), expected.begin(), to_pcm16);
    SongSource source(song, kRate);
    ASSERT_EQ(2 * source.frames(), expected.size());
    const size_t loop = source.frames();

    for (size_t skip : {size_t{0}, size_t{777}, loop - 1, 2 * loop + 5}) {
        std::unique_ptr<SampleReader> reader = source.open();
        reader->skip(skip);
        std::vector<int16_t> heard(2 * 3 * loop);
        reader->read(heard.data(), 3 * loop);
        size_t differing = 0;
        for (size_t i = 0; i < heard.size(); ++i) {
            differing += heard[i] != expected[(2 * skip + i) % expected.size()] ? 1 : 0;
        }
        EXPECT_EQ(differing, 0u) << "after skipping " << skip << " frames";
    }
}

}  // namespace
}  // namespace gleam::synth
