#include "game/audio/tracks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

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

// The frames a reader of `clip` makes after skipping `skip`, read in pieces of uneven sizes so that
// they fall across the stream's blocks in odd places.
std::vector<int16_t> read_frames(const AudioClip& clip, size_t skip, size_t frames) {
    std::unique_ptr<SampleReader> reader = clip.source->open();
    reader->skip(skip);
    std::vector<int16_t> out(2 * frames);
    for (size_t done = 0, piece = 1; done < frames; piece = piece * 7 % 5003) {
        size_t n = std::min(piece, frames - done);
        reader->read(out.data() + 2 * done, n);
        done += n;
    }
    return out;
}

// One loop of a track as it plays, in its held 16-bit form, for measuring.
AudioClip one_loop(const AudioClip& track) {
    AudioClip loop;
    loop.sample_rate = track.sample_rate;
    loop.pcm16 = read_frames(track, 0, track.frames());
    return loop;
}

// Making a track and playing it round take a noticeable fraction of a second, so every test
// shares one of each per track.
struct Made {
    AudioClip track;
    AudioClip loop;
};
const Made& made(const std::string& name) {
    static std::map<std::string, Made> cache;
    auto found = cache.find(name);
    if (found == cache.end()) {
        AudioClip track = make_track(name);
        AudioClip loop = one_loop(track);
        found = cache.emplace(name, Made{std::move(track), std::move(loop)}).first;
    }
    return found->second;
}
const AudioClip& rendered(const std::string& name) {
    return made(name).loop;
}

class TrackTest : public testing::TestWithParam<TrackCase> {};

TEST_P(TrackTest, IsALoopOfHalfAMinuteToAMinuteMadeAsItPlays) {
    const AudioClip& clip = made(GetParam().name).track;
    EXPECT_EQ(clip.sample_rate, 44100);
    ASSERT_NE(clip.source, nullptr);
    EXPECT_TRUE(clip.samples.empty() && clip.pcm16.empty()) << "no samples are held";
    EXPECT_EQ(static_cast<int64_t>(clip.frames()), synth::song_frames(GetParam().song()));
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

    // What plays, made a block at a time, is that same loop rounded to 16 bits, nothing else: from
    // its start, round the seam and on, and from wherever a reader skips to first.
    std::vector<int16_t> expected(loop.samples.size());
    std::transform(loop.samples.begin(), loop.samples.end(), expected.begin(), to_pcm16);
    const AudioClip& track = made(GetParam().name).track;
    const size_t frames = track.frames();
    ASSERT_EQ(2 * frames, expected.size());
    struct Start {
        const char* where;
        size_t skip;
        size_t frames;
    };
    for (const Start& start : {Start{"from the start, twice round and on", 0, 2 * frames + 3000},
                               Start{"from the middle, round the seam", frames / 2 + 17, frames},
                               Start{"from just before the seam", frames - 100, 5000},
                               Start{"among the tails rung over the seam", 1234, 5000},
                               Start{"after more than a loop", frames + 4321, 5000}}) {
        std::vector<int16_t> heard = read_frames(track, start.skip, start.frames);
        size_t differing = 0;
        int worst = 0;
        for (size_t i = 0; i < heard.size(); ++i) {
            int miss = std::abs(heard[i] - expected[(2 * start.skip + i) % expected.size()]);
            differing += miss != 0 ? 1 : 0;
            worst = std::max(worst, miss);
        }
        EXPECT_EQ(differing, 0u) << start.where << ": off by up to " << worst;
    }
}

TEST_P(TrackTest, ASilentStandInHasTheTracksLengthAndNoSamples) {
    AudioClip stand_in = make_silent_track(GetParam().name);
    EXPECT_EQ(stand_in.frames(), rendered(GetParam().name).frames());
    EXPECT_TRUE(stand_in.samples.empty());
    EXPECT_TRUE(stand_in.pcm16.empty());
    EXPECT_EQ(stand_in.sample(0), 0.0f);
}

TEST_P(TrackTest, RendersTheSameEveryTime) {
    EXPECT_EQ(one_loop(make_track(GetParam().name)).pcm16, rendered(GetParam().name).pcm16);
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
