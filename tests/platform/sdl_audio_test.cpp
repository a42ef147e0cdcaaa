#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "platform/sdl/audio_mixer.h"
#include "platform/sdl/sdl_audio.h"
#include "tests/platform/headless_sdl.h"

namespace gleam {
namespace {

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

TEST(SdlAudio, DummyDeviceMovesTheMusicInRealTime) {
    auto platform = make_headless_sdl();
    ASSERT_NE(platform, nullptr);
    AudioService& audio = platform->audio();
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
