#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "game/audio/decibels.h"
#include "game/audio/echo.h"
#include "game/audio/loop_mix.h"
#include "game/audio/mastering.h"

namespace gleam::synth {
namespace {

const PanGains kCentre = pan_gains(0.0);

TEST(SynthLoopMix, SoundRingingPastTheEndWrapsToTheStart) {
    LoopMix mix(1000, 10);
    const std::vector<float> sound = {1, 2, 3, 4, 5};
    mix.add(sound, 8, 1.0, kCentre, 0.0);
    mix.add(sound, -21, 0.5, kCentre, 0.0);  // -21 is frame 9 of the loop
    EXPECT_EQ(mix.left(),
              (std::vector<float>{3 + 1, 4 + 1.5f, 5 + 2, 2.5f, 0, 0, 0, 0, 1, 2 + 0.5f}));
    EXPECT_EQ(mix.left(), mix.right());
}

TEST(SynthLoopMix, PanAndEchoSendShareTheSound) {
    LoopMix mix(1000, 4);
    mix.add(std::vector<float>{1}, 0, 0.5, pan_gains(-1.0), 0.4);
    EXPECT_NEAR(mix.left()[0], 0.5 * std::sqrt(2.0), 1e-6);
    EXPECT_NEAR(mix.right()[0], 0.0, 1e-6);
    EXPECT_NEAR(mix.echo_send()[0], 0.5 * 0.4 * std::sqrt(2.0) / 2.0, 1e-6);
    EXPECT_NEAR(kCentre.left, 1.0, 1e-12);
    EXPECT_NEAR(kCentre.right, 1.0, 1e-12);
}

TEST(SynthEcho, RepeatsPingPongAndWrapRoundTheLoop) {
    const int rate = 1000;
    LoopMix mix(rate, 100);
    // An impulse near the end of the loop; its echoes land in the next time round.
    mix.add(std::vector<float>{1}, 95, 1.0, kCentre, 1.0);
    EchoSettings echo{0.010, 0.5, 0.8, 0.0};
    add_loop_echo(echo, mix);
    EXPECT_FLOAT_EQ(mix.left()[95], 1.0f);  // the dry impulse itself
    EXPECT_FLOAT_EQ(mix.left()[5], 0.8f);   // first repeat, left, 10 frames on
    EXPECT_FLOAT_EQ(mix.right()[5], 0.0f);
    EXPECT_FLOAT_EQ(mix.right()[15], 0.4f);  // second repeat, right
    EXPECT_FLOAT_EQ(mix.left()[25], 0.2f);   // third, back on the left
    EXPECT_FLOAT_EQ(mix.left()[94], 0.0f);
}

TEST(SynthEcho, DampingDarkensLaterRepeats) {
    const int rate = 1000;
    LoopMix mix(rate, 2000);  // long enough that nothing from the last time round is left
    mix.add(std::vector<float>{1}, 0, 1.0, kCentre, 1.0);
    add_loop_echo({0.020, 0.5, 1.0, 0.5}, mix);
    // A damped impulse is spread over several frames, so its peak is lower than its sum.
    double first_sum = 0.0;
    double first_peak = 0.0;
    for (int i = 20; i < 40; ++i) {
        first_sum += mix.left()[i];
        first_peak = std::max(first_peak, static_cast<double>(mix.left()[i]));
    }
    EXPECT_NEAR(first_sum, 1.0, 1e-4);
    EXPECT_NEAR(first_peak, 0.5, 1e-6);
}

TEST(SynthMastering, RemovesOffsetAndSetsThePeak) {
    LoopMix mix(1000, 4);
    mix.add(std::vector<float>{1.2f, 0.2f, 0.2f, -0.6f}, 0, 1.0, kCentre, 0.0);
    AudioClip clip = master(mix, -6.0);
    ASSERT_EQ(clip.samples.size(), 8u);
    const double target = db_to_gain(-6.0);
    // Mean 0.25: centred the samples are 0.95, -0.05, -0.05, -0.85.
    EXPECT_NEAR(clip.samples[0], target, 1e-6);
    EXPECT_NEAR(clip.samples[2], -0.05 / 0.95 * target, 1e-6);
    EXPECT_NEAR(clip.samples[6], -0.85 / 0.95 * target, 1e-6);
    EXPECT_EQ(clip.samples[0], clip.samples[1]);
}

TEST(SynthMastering, SilenceStaysSilent) {
    LoopMix mix(1000, 4);
    AudioClip clip = master(mix, -1.0);
    for (float v : clip.samples) {
        EXPECT_EQ(v, 0.0f);
    }
}

}  // namespace
}  // namespace gleam::synth
