#include "game/audio/tracks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <ostream>
#include <string>

#include "game/audio/song.h"
#include "game/audio/songs.h"
#include "tests/audio/audio_measure.h"

namespace gleam {
namespace {

using audio_test::channel;
using audio_test::dbfs;

struct TrackCase {
    std::string name;
    synth::Song (*song)();
};

void PrintTo(const TrackCase& track, std::ostream* out) {
    *out << track.name;
}

// Rendering takes a noticeable fraction of a second, so every test shares one render per track.
const AudioClip& rendered(const std::string& name) {
    static std::map<std::string, AudioClip> cache;
    auto found = cache.find(name);
    if (found == cache.end()) {
        found = cache.emplace(name, make_track(name)).first;
    }
    return found->second;
}

class TrackTest : public testing::TestWithParam<TrackCase> {};

TEST_P(TrackTest, IsAStereoLoopOfHalfAMinuteToAMinute) {
    const AudioClip& clip = rendered(GetParam().name);
    EXPECT_EQ(clip.sample_rate, 44100);
    EXPECT_EQ(clip.pcm16.size() % 2, 0u);
    EXPECT_TRUE(clip.samples.empty()) << "music is kept in 16 bits";
    EXPECT_GE(clip.duration(), 30.0);
    EXPECT_LE(clip.duration(), 60.0);
}

TEST_P(TrackTest, LevelsStayBelowClippingAndAtListeningLoudness) {
    const AudioClip& clip = rendered(GetParam().name);
    for (int side = 0; side < 2; ++side) {
        std::vector<double> x = channel(clip, side);
        SCOPED_TRACE(side == 0 ? "left" : "right");
        EXPECT_LT(dbfs(audio_test::peak(x)), -1.0);
        EXPECT_GT(dbfs(audio_test::rms(x)), -20.0);
        EXPECT_LT(dbfs(audio_test::rms(x)), -12.0);
        EXPECT_NEAR(audio_test::mean(x), 0.0, 1e-3);
    }
}

TEST_P(TrackTest, SeamStepIsNoBiggerThanTheTracksOwnSteps) {
    const AudioClip& clip = rendered(GetParam().name);
    for (int side = 0; side < 2; ++side) {
        std::vector<double> x = channel(clip, side);
        std::vector<double> steps(x.size() - 1);
        for (size_t i = 0; i + 1 < x.size(); ++i) {
            steps[i] = std::abs(x[i + 1] - x[i]);
        }
        std::nth_element(steps.begin(), steps.begin() + steps.size() * 99 / 100, steps.end());
        double typical_large_step = steps[steps.size() * 99 / 100];
        EXPECT_LE(std::abs(x.front() - x.back()), typical_large_step)
            << (side == 0 ? "left" : "right");
    }
}

// A fade at either end would hide a bad seam but make the loop pump; both ends must be playing.
TEST_P(TrackTest, PlaysRightUpToTheSeamOnBothSides) {
    const AudioClip& clip = rendered(GetParam().name);
    std::vector<double> x = channel(clip, 0);
    const auto second = static_cast<ptrdiff_t>(clip.sample_rate);
    std::vector<double> first_second(x.begin(), x.begin() + second);
    std::vector<double> last_second(x.end() - second, x.end());
    EXPECT_GT(dbfs(audio_test::rms(first_second)), -35.0);
    EXPECT_GT(dbfs(audio_test::rms(last_second)), -35.0);
}

// The strongest seam check: one loop must be exactly what the second time round sounds like when
// the song is played on, tails of the last notes and echoes included.
TEST_P(TrackTest, OneLoopSoundsLikeTheSongPlayedOn) {
    synth::Song once = GetParam().song();
    synth::Song twice = once;
    twice.length_steps *= 2;
    AudioClip loop = synth::render_song(once);
    AudioClip played_on = synth::render_song(twice);
    ASSERT_EQ(played_on.samples.size(), 2 * loop.samples.size());
    ASSERT_TRUE(std::all_of(loop.samples.begin(), loop.samples.end(),
                            [](float v) { return std::isfinite(v); }));
    double worst = 0.0;
    for (size_t i = 0; i < loop.samples.size(); ++i) {
        worst = std::max(worst, static_cast<double>(std::abs(
                                    loop.samples[i] - played_on.samples[loop.samples.size() + i])));
    }
    EXPECT_LT(worst, 1e-4);

    // What is kept, made a block at a time, is that same loop rounded to 16 bits, nothing else.
    const AudioClip& kept = rendered(GetParam().name);
    ASSERT_EQ(kept.pcm16.size(), loop.samples.size());
    size_t differing = 0;
    for (size_t i = 0; i < loop.samples.size(); ++i) {
        differing += kept.pcm16[i] != to_pcm16(loop.samples[i]) ? 1 : 0;
    }
    EXPECT_EQ(differing, 0u);
}

TEST_P(TrackTest, ASilentStandInHasTheTracksLengthAndNoSamples) {
    AudioClip stand_in = make_silent_track(GetParam().name);
    EXPECT_EQ(stand_in.frames(), rendered(GetParam().name).frames());
    EXPECT_TRUE(stand_in.samples.empty());
    EXPECT_TRUE(stand_in.pcm16.empty());
    EXPECT_EQ(stand_in.sample(0), 0.0f);
}

TEST_P(TrackTest, RendersTheSameEveryTime) {
    EXPECT_EQ(make_track(GetParam().name).pcm16, rendered(GetParam().name).pcm16);
}

INSTANTIATE_TEST_SUITE_P(AllTracks, TrackTest,
                         testing::Values(TrackCase{"caves", synth::caves_song},
                                         TrackCase{"fields", synth::fields_song},
                                         TrackCase{"battle", synth::battle_song}),
                         [](const testing::TestParamInfo<TrackCase>& info) {
                             return info.param.name;
                         });

TEST(TrackNames, AnyOtherNameGivesAnEmptyClip) {
    for (std::string_view name : {"", "forest", "Caves", "caves "}) {
        AudioClip clip = make_track(name);
        EXPECT_EQ(clip.frames(), 0u) << '"' << name << '"';
        EXPECT_EQ(clip.duration(), 0.0);
        EXPECT_EQ(make_silent_track(name).frames(), 0u);
    }
}

TEST(TrackNames, EachNameIsItsOwnPiece) {
    EXPECT_NE(rendered("caves").pcm16, rendered("fields").pcm16);
    EXPECT_NE(rendered("fields").pcm16, rendered("battle").pcm16);
}

}  // namespace
}  // namespace gleam
