#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/common/audio_mixer.h"
#include "platform/sdl/sdl_audio.h"
#include "tests/engine/counting_source.h"

namespace gleam {
namespace {

using namespace std::chrono_literals;
using testing::CountingSource;

AudioClipRef constant_clip(double seconds, float value, int rate = 44100) {
    auto clip = std::make_shared<AudioClip>();
    clip->sample_rate = rate;
    clip->samples.assign(static_cast<size_t>(seconds * rate) * 2, value);
    return clip;
}

TEST(SdlAudioMixer, LoopingMusicWrapsAndCountsEveryEnd) {
    AudioMixer mixer(44100);
    mixer.play_music(constant_clip(0.5, 0.1f), 0.25, true);
    mixer.skip(44100 * 5 / 4);  // 1.25 s from 0.25 s: ends at 0.5, 1.0 and 1.5
    EXPECT_TRUE(mixer.music_playing());
    EXPECT_EQ(mixer.music_end_count(), 3u);
    EXPECT_NEAR(mixer.music_position(), 0.0, 1e-6);

    // A start past the end of a looping clip wraps into it.
    mixer.play_music(constant_clip(0.5, 0.1f), 1.2, true);
    EXPECT_NEAR(mixer.music_position(), 0.2, 1e-6);
    EXPECT_EQ(mixer.music_end_count(), 3u);
}

TEST(SdlAudioMixer, SingleShotMusicStopsAtItsEnd) {
    AudioMixer mixer(44100);
    mixer.play_music(constant_clip(0.1, 0.1f), 0.0, false);
    std::vector<float> out(44100 * 2);
    mixer.mix(out.data(), 44100 / 5);
    EXPECT_FALSE(mixer.music_playing());
    EXPECT_EQ(mixer.music_position(), 0.0);
    EXPECT_EQ(mixer.music_end_count(), 1u);
    EXPECT_FLOAT_EQ(out[0], 0.1f);
    EXPECT_FLOAT_EQ(out[44100 / 10 * 2 + 10], 0.0f);
}

TEST(SdlAudioMixer, EffectsAddOverMusicAndClip) {
    AudioMixer mixer(44100);
    mixer.play_music(constant_clip(1.0, 0.25f), 0.0, true);
    mixer.play_effect(constant_clip(0.01, 0.5f));
    mixer.play_effect(constant_clip(0.01, 0.5f));
    std::vector<float> out(2000 * 2);
    mixer.mix(out.data(), 2000);
    EXPECT_FLOAT_EQ(out[0], 1.0f);  // 0.25 + 0.5 + 0.5, clipped
    EXPECT_FLOAT_EQ(out[1], 1.0f);
    EXPECT_FLOAT_EQ(out[1000 * 2], 0.25f);  // both effects over after 441 frames
    EXPECT_EQ(mixer.effects_playing(), 0u);

    for (size_t i = 0; i < AudioMixer::kMaxEffects + 5; ++i) {
        mixer.play_effect(constant_clip(1.0, 0.01f));
    }
    EXPECT_EQ(mixer.effects_playing(), AudioMixer::kMaxEffects);
}

TEST(SdlAudioMixer, ClipsAtOtherRatesKeepTheirTiming) {
    AudioMixer mixer(48000);
    mixer.play_music(constant_clip(2.0, 0.1f, 22050), 0.0, false);
    std::vector<float> out(48000 * 2);
    mixer.mix(out.data(), 48000);
    EXPECT_NEAR(mixer.music_position(), 1.0, 1e-6);
}

AudioClipRef streamed_clip(std::shared_ptr<const SampleSource> source) {
    auto clip = std::make_shared<AudioClip>();
    clip->source = std::move(source);
    return clip;
}

// The frames a CountingSource makes, held.
AudioClipRef counted_clip(size_t frames) {
    auto clip = std::make_shared<AudioClip>();
    for (size_t f = 0; f < frames; ++f) {
        clip->pcm16.push_back(CountingSource::left_of(f));
        clip->pcm16.push_back(static_cast<int16_t>(-CountingSource::left_of(f)));
    }
    return clip;
}

// Mixes one frame at a time until the music has moved on, checking that every frame it waited
// for its stream was silent; false if it waited for seconds.
bool mix_a_heard_frame(AudioMixer& mixer, float (&out)[2]) {
    auto deadline = std::chrono::steady_clock::now() + 5s;
    for (;;) {
        const double position = mixer.music_position();
        const uint64_t ends = mixer.music_end_count();
        mixer.mix(out, 1);
        if (mixer.music_position() != position || mixer.music_end_count() != ends) {
            return true;
        }
        EXPECT_EQ(out[0], 0.0f);
        EXPECT_EQ(out[1], 0.0f);
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        std::this_thread::sleep_for(100us);
    }
}

TEST(SdlAudioMixer, AStreamedClipSoundsLikeTheSameFramesHeld) {
    const size_t loop = 3000;
    AudioClipRef streamed = streamed_clip(std::make_shared<CountingSource>(loop));
    AudioClipRef held = counted_clip(loop);
    struct Case {
        int output_rate;
        double from_seconds;
        bool loop;
    };
    // The same rate, rates that lean between frames or step over them, a start past the end,
    // and a stream that ends.
    for (Case c : {Case{44100, 0.0, true}, Case{48000, 0.05, true}, Case{22050, 0.2, true},
                   Case{32000, 0.03, false}}) {
        SCOPED_TRACE(c.output_rate);
        AudioMixer from_stream(c.output_rate);
        AudioMixer from_held(c.output_rate);
        from_stream.play_music(streamed, c.from_seconds, c.loop);
        from_held.play_music(held, c.from_seconds, c.loop);
        ASSERT_EQ(from_stream.music_position(), from_held.music_position());
        for (size_t heard = 0; heard < 3 * loop && from_held.music_playing(); ++heard) {
            float streamed_out[2];
            float held_out[2];
            ASSERT_TRUE(mix_a_heard_frame(from_stream, streamed_out)) << "stuck after " << heard;
            from_held.mix(held_out, 1);
            ASSERT_EQ(streamed_out[0], held_out[0]) << heard;
            ASSERT_EQ(streamed_out[1], held_out[1]) << heard;
            ASSERT_EQ(from_stream.music_position(), from_held.music_position()) << heard;
            ASSERT_EQ(from_stream.music_end_count(), from_held.music_end_count()) << heard;
        }
        EXPECT_EQ(from_stream.music_playing(), c.loop);
        EXPECT_GE(from_stream.music_end_count(), c.loop ? 2u : 1u);
    }
}

// Whole device buffers, as the sound device asks for them: the music alone, then with an effect
// that starts in one buffer and ends in another, round the loop's end and to a stream's end.
TEST(SdlAudioMixer, AStreamedClipInWholeBuffersSoundsLikeTheSameFramesHeld) {
    const size_t loop = 3000;
    AudioClipRef streamed = streamed_clip(std::make_shared<CountingSource>(loop));
    AudioClipRef held = counted_clip(loop);
    AudioClipRef effect = constant_clip(0.03, 0.25f);
    for (bool looping : {true, false}) {
        SCOPED_TRACE(looping);
        AudioMixer from_stream(44100, BufferedStream::Reading::on_demand);
        AudioMixer from_held(44100);
        from_stream.play_music(streamed, 0.01, looping);
        from_held.play_music(held, 0.01, looping);
        std::vector<float> streamed_out(2 * 1024);
        std::vector<float> held_out(2 * 1024);
        for (int buffer = 0; buffer < 8; ++buffer) {
            SCOPED_TRACE(buffer);
            if (buffer == 4) {
                from_stream.play_effect(effect);
                from_held.play_effect(effect);
            }
            from_stream.mix(streamed_out.data(), 1024);
            from_held.mix(held_out.data(), 1024);
            ASSERT_EQ(streamed_out, held_out);
            ASSERT_EQ(from_stream.music_position(), from_held.music_position());
            ASSERT_EQ(from_stream.music_end_count(), from_held.music_end_count());
            ASSERT_EQ(from_stream.music_playing(), from_held.music_playing());
        }
        EXPECT_EQ(from_stream.music_playing(), looping);
        EXPECT_GE(from_stream.music_end_count(), 1u);
    }
}

// The music alone is copied from its stream's ring in pieces: buffers that straddle the ring's
// end and the loop's end, over both several times, sound as the same frames held do.
TEST(SdlAudioMixer, MusicAloneCopiedRoundTheRingSoundsLikeTheSameFramesHeld) {
    const size_t loop = 50'000;  // neither a whole number of buffers nor of the ring
    AudioMixer from_stream(44100, BufferedStream::Reading::on_demand);
    AudioMixer from_held(44100);
    from_stream.play_music(streamed_clip(std::make_shared<CountingSource>(loop)), 0.5, true);
    from_held.play_music(counted_clip(loop), 0.5, true);
    std::vector<float> streamed_out(2 * 1000);
    std::vector<float> held_out(2 * 1000);
    for (size_t heard = 0; heard < 3 * BufferedStream::kCapacity; heard += 1000) {
        from_stream.mix(streamed_out.data(), 1000);
        from_held.mix(held_out.data(), 1000);
        ASSERT_EQ(streamed_out, held_out) << heard;
        ASSERT_EQ(from_stream.music_position(), from_held.music_position()) << heard;
    }
    EXPECT_EQ(from_stream.music_end_count(), from_held.music_end_count());
    EXPECT_GE(from_stream.music_end_count(), 3u);
}

TEST(SdlAudioMixer, AStreamStillOnItsWayHoldsItsPlaceWhileTheMusicBeforeItPlaysOn) {
    // Five chunks to skip at 40 ms each: a fifth of a second before the first frame.
    const size_t from = 5 * BufferedStream::kChunk;
    const double from_seconds = static_cast<double>(from) / 44100;
    AudioClipRef slow = streamed_clip(std::make_shared<CountingSource>(1'000'000, 40ms));
    AudioMixer mixer(44100);
    mixer.play_music(slow, from_seconds, true);
    std::vector<float> out(2 * 1024, 1.0f);
    mixer.mix(out.data(), 1024);
    EXPECT_TRUE(std::all_of(out.begin(), out.end(), [](float v) { return v == 0.0f; }))
        << "nothing was heard before it";
    EXPECT_DOUBLE_EQ(mixer.music_position(), from_seconds);
    float frame[2];
    ASSERT_TRUE(mix_a_heard_frame(mixer, frame));
    EXPECT_EQ(frame[0], CountingSource::left_of(from) / kPcm16Scale);

    // Once heard, it plays on under the next slow stream, and gives way to it when it is ready.
    mixer.play_music(slow, from_seconds, true);
    mixer.mix(out.data(), 1024);
    for (size_t i = 0; i < 1024; ++i) {
        ASSERT_EQ(out[2 * i], CountingSource::left_of(from + 1 + i) / kPcm16Scale) << i;
    }
    EXPECT_DOUBLE_EQ(mixer.music_position(), from_seconds);
    EXPECT_EQ(mixer.music_end_count(), 0u);
    auto deadline = std::chrono::steady_clock::now() + 5s;
    while (mixer.music_position() == from_seconds && std::chrono::steady_clock::now() < deadline) {
        mixer.mix(frame, 1);
    }
    mixer.mix(frame, 1);
    EXPECT_EQ(frame[0], CountingSource::left_of(from + 1) / kPcm16Scale) << "the new stream";
}

TEST(SdlAudioMixer, AStreamedClipMovedOnSilentlyIsHeardFromWhereItLanded) {
    AudioMixer mixer(44100);
    mixer.play_music(streamed_clip(std::make_shared<CountingSource>(3000)), 0.0, true);
    mixer.skip(4000);
    EXPECT_EQ(mixer.music_end_count(), 1u);
    float frame[2];
    ASSERT_TRUE(mix_a_heard_frame(mixer, frame));
    EXPECT_EQ(frame[0], CountingSource::left_of(1000) / kPcm16Scale);
}

TEST(SdlAudio, DummyDeviceMovesTheMusicInRealTime) {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    auto device = SdlAudio::open(false);
    ASSERT_EQ(device->driver(), "dummy");
    AudioService& audio = *device;
    auto clip = constant_clip(0.05, 0.0f);
    audio.play_music(clip, 0.0, true);
    auto start = std::chrono::steady_clock::now();
    while (audio.music_end_count() < 2 &&
           std::chrono::steady_clock::now() - start < std::chrono::milliseconds(400)) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_GE(audio.music_end_count(), 2u);
    EXPECT_TRUE(audio.music_playing());
    EXPECT_LT(audio.music_position(), clip->duration());
    audio.stop_music();
    EXPECT_FALSE(audio.music_playing());
    EXPECT_EQ(audio.music_position(), 0.0);
}

// Sets an environment variable for a scope and puts back what was there.
class ScopedEnv {
  public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        const char* old = getenv(name);
        had_ = old != nullptr;
        old_ = had_ ? old : "";
        setenv(name, value, 1);
    }
    ~ScopedEnv() {
        if (had_) {
            setenv(name_, old_.c_str(), 1);
        } else {
            unsetenv(name_);
        }
    }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

  private:
    const char* name_;
    bool had_ = false;
    std::string old_;
};

// Waits, within reason, for the device to have played the music past `ends` ends.
bool music_ends_pass(const AudioService& audio, uint64_t ends) {
    auto deadline = std::chrono::steady_clock::now() + 2s;
    while (audio.music_end_count() <= ends) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        std::this_thread::sleep_for(5ms);
    }
    return true;
}

TEST(SdlAudio, ADeviceWithNothingToPlayRestsAndOpensAgainForTheNextSound) {
    // A driver that is heard (as far as the game can tell) and plays in real time.
    ScopedEnv driver("SDL_AUDIODRIVER", "disk");
    ScopedEnv file("SDL_DISKAUDIOFILE", "/dev/null");
    auto device = SdlAudio::open(false);
    ASSERT_EQ(device->driver(), "disk");
    AudioService& audio = *device;
    const double a_while = SdlAudio::kRestAfterSeconds + 0.1;

    // Music or an effect still sounding keeps it awake however long the game runs.
    audio.play_music(constant_clip(0.02, 0.0f), 0.0, true);
    audio.advance(a_while);
    audio.advance(a_while);
    EXPECT_TRUE(device->has_device());
    ASSERT_TRUE(music_ends_pass(audio, 0));
    audio.stop_music();
    audio.play_effect(constant_clip(30.0, 0.0f));
    audio.advance(a_while);
    EXPECT_TRUE(device->has_device()) << "an effect still sounding";

    // Quiet for a while after its last sound ended: it rests, and the game still counts it as
    // heard.
    device.reset();
    device = SdlAudio::open(false);
    AudioService& fresh = *device;
    fresh.play_effect(constant_clip(0.001, 0.0f));
    std::this_thread::sleep_for(100ms);
    fresh.advance(SdlAudio::kRestAfterSeconds / 2);
    EXPECT_TRUE(device->has_device()) << "not quiet for long enough yet";
    fresh.advance(SdlAudio::kRestAfterSeconds / 2 + 0.01);
    EXPECT_FALSE(device->has_device());
    EXPECT_TRUE(fresh.audible());
    fresh.advance(a_while);
    EXPECT_FALSE(fresh.music_playing());
    EXPECT_EQ(fresh.music_position(), 0.0);

    // The next sound opens it again, and the music plays from where it was asked to.
    fresh.play_music(constant_clip(0.05, 0.0f), 0.04, true);
    EXPECT_TRUE(device->has_device());
    EXPECT_NEAR(fresh.music_position(), 0.04, 1e-9);
    EXPECT_TRUE(music_ends_pass(fresh, 0)) << "the music moves in real time again";
    fresh.stop_music();
    fresh.advance(a_while);
    ASSERT_FALSE(device->has_device());
    fresh.play_effect(constant_clip(0.01, 0.0f));
    EXPECT_TRUE(device->has_device());
}

TEST(SdlAudio, SilentFallbackKeepsTimeThroughAdvance) {
    auto audio = SdlAudio::silent();
    EXPECT_FALSE(audio->has_device());
    audio->play_music(constant_clip(1.0, 0.1f), 0.25, false);
    for (int i = 0; i < 30; ++i) {
        audio->advance(1.0 / 60.0);
    }
    EXPECT_NEAR(audio->music_position(), 0.75, 1e-4);
    EXPECT_EQ(audio->music_end_count(), 0u);
    audio->advance(0.5);
    EXPECT_FALSE(audio->music_playing());
    EXPECT_EQ(audio->music_end_count(), 1u);
    EXPECT_EQ(audio->music_position(), 0.0);
}

}  // namespace
}  // namespace gleam
