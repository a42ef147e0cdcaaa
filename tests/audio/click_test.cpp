/*
 * Holds the generated button click to limits on length, fades, level and brightness. The tests
 * measure the left channel, and one of them shows that the right is identical, so the limits hold
 * for both.
 */
#include "game/audio/button_click.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "tests/audio/audio_measure.h"

namespace gleam {
namespace {

using audio_test::channel;
using audio_test::dbfs;

TEST(ClickTest, IsShortAndStereo) {
    AudioClip click = make_button_click();
    EXPECT_EQ(click.sample_rate, 44100);
    EXPECT_EQ(click.samples.size() % 2, 0u);
    EXPECT_GE(click.duration(), 0.040);
    EXPECT_LE(click.duration(), 0.080);
}

TEST(ClickTest, StartsAndEndsInSilence) {
    AudioClip click = make_button_click();
    std::vector<double> x = channel(click, 0);
    // 44100 / 500 is 88 samples once the fraction is dropped.
    const size_t two_ms = static_cast<size_t>(click.sample_rate / 500);
    EXPECT_LT(std::abs(x.front()), 1e-3);
    EXPECT_LT(std::abs(x.back()), 1e-3);
    EXPECT_LT(audio_test::peak(std::vector<double>(x.end() - two_ms, x.end())), 0.01);
    EXPECT_LT(std::abs(x[1]), 0.02) << "the click should fade in, not jump";
}

TEST(ClickTest, IsAudibleWithoutClippingOrOffset) {
    AudioClip click = make_button_click();
    std::vector<double> x = channel(click, 0);
    // Between -20 and -1 dB the peak lies between 0.1 and about 0.89 of full scale.
    EXPECT_GT(dbfs(audio_test::peak(x)), -20.0);
    EXPECT_LT(dbfs(audio_test::peak(x)), -1.0);
    EXPECT_NEAR(audio_test::mean(x), 0.0, 1e-4);
    EXPECT_EQ(channel(click, 0), channel(click, 1));
}

// A harsh click is one whose energy sits high up. The energy of the sample-to-sample steps
// against the energy of the samples gives the RMS frequency of the sound.
TEST(ClickTest, IsSoftRatherThanHarsh) {
    AudioClip click = make_button_click();
    std::vector<double> x = channel(click, 0);
    double energy = 0.0;
    double step_energy = 0.0;
    // Stops one sample early because each step needs the next sample.
    for (size_t i = 0; i + 1 < x.size(); ++i) {
        energy += x[i] * x[i];
        step_energy += (x[i + 1] - x[i]) * (x[i + 1] - x[i]);
    }
    // For a low sine the root of the ratio is about 2 * pi * f / rate, solved here for f: a root
    // of 0.1 at 44100 gives about 702 Hz.
    double rms_hz = click.sample_rate * std::sqrt(step_energy / energy) / (2.0 * std::numbers::pi);
    EXPECT_LT(rms_hz, 3000.0);
    EXPECT_GT(rms_hz, 300.0) << "too dull to read as a click";
}

}  // namespace
}  // namespace gleam
