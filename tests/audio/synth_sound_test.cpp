/*
 * Checks the sound makers from single values up to whole notes and drum hits. The envelope,
 * oscillator and noise tests step through values one at a time, while the instrument and
 * percussion tests render a whole sound into a vector and measure it. Many expected values follow
 * from the durations and the sample rate, so changing either in a test means working its frame
 * numbers out again. A recurring rule is that a sound begins at exactly zero and ends at or very
 * near it, since a jump at either end would be heard as a click.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "game/audio/envelope.h"
#include "game/audio/instrument.h"
#include "game/audio/oscillators.h"
#include "game/audio/percussion.h"

namespace gleam::synth {
namespace {

// Takes the cursor by value, so the caller's own cursor stays where it was.
std::vector<double> run(EnvelopeCursor envelope, int64_t frames) {
    std::vector<double> levels;
    for (int64_t i = 0; i < frames; ++i) {
        levels.push_back(envelope.next());
    }
    return levels;
}

TEST(SynthEnvelope, RisesDecaysToSustainAndReleasesToSilence) {
    // At 1000 Hz one frame is one millisecond.
    EnvelopeCursor envelope({0.010, 0.050, 0.5, 0.020}, 0.100, 1000);
    // 100 ms of note and 20 ms of release make 120 frames; the ten more that are run lie past the
    // end, where the level must be exactly zero.
    ASSERT_EQ(envelope.total_frames(), 120);
    std::vector<double> level = run(envelope, 130);
    EXPECT_EQ(level[0], 0.0);
    EXPECT_NEAR(level[5], 0.5, 1e-9);
    EXPECT_NEAR(level[10], 1.0, 1e-9);
    EXPECT_NEAR(level[60], 0.5, 0.5 * 0.05 + 1e-9);
    EXPECT_NEAR(level[99], 0.5, 5e-3);
    // The release begins at frame 100, so 101 is the first frame with a release frame before it.
    for (size_t i = 101; i < 120; ++i) {
        EXPECT_LT(level[i], level[i - 1]) << i;
    }
    EXPECT_LT(level[119], 0.01);
    EXPECT_EQ(level[120], 0.0);
    EXPECT_EQ(level[129], 0.0);
}

TEST(SynthEnvelope, NoteShorterThanItsAttackReleasesFromWhereItGot) {
    EnvelopeCursor envelope({0.010, 0.050, 0.5, 0.020}, 0.004, 1000);
    std::vector<double> level = run(envelope, envelope.total_frames() + 1);
    double highest = *std::max_element(level.begin(), level.end());
    // The note ends 4 ms into a 10 ms attack, so it peaks at 4 / 10 = 0.4 and never reaches the
    // sustain level of 0.5.
    EXPECT_NEAR(highest, 0.4, 1e-9);
    EXPECT_EQ(level.back(), 0.0);
}

TEST(SynthOscillator, PulseHasNoOffsetAndTheRequestedDuty) {
    const int samples = 4000;
    for (double duty : {0.125, 0.25, 0.5}) {
        SCOPED_TRACE(duty);
        double sum = 0.0;
        double high = 0.0;
        double highest = -2.0;
        for (int i = 0; i < samples; ++i) {
            double value = pulse_wave(static_cast<double>(i) / samples, duty, 1.0 / samples);
            sum += value;
            high += value > 0.0 ? 1.0 : 0.0;
            highest = std::max(highest, value);
        }
        // A zero mean with the top at 1.0 needs a low level that depends on the duty: at 0.25 it
        // is -1/3, as 0.25 * 1 - 0.75 / 3 = 0.
        EXPECT_NEAR(sum / samples, 0.0, 1e-3);
        EXPECT_NEAR(high / samples, duty, 2.0 / samples);
        EXPECT_NEAR(highest, 1.0, 1e-9);
    }
}

TEST(SynthOscillator, PulseEdgesAreSmoothedAcrossOneStep) {
    // Right at the rising edge the corrected wave sits halfway between its two levels.
    const double duty = 0.5;
    EXPECT_NEAR(pulse_wave(0.0, duty, 0.01), 0.0, 1e-9);
    EXPECT_NEAR(pulse_wave(duty, duty, 0.01), 0.0, 1e-9);
    EXPECT_NEAR(pulse_wave(0.25, duty, 0.01), 1.0, 1e-9);
}

TEST(SynthOscillator, TriangleStartsAtZeroAndSpansPlusMinusOne) {
    EXPECT_EQ(triangle_wave(0.0), 0.0);
    EXPECT_DOUBLE_EQ(triangle_wave(0.25), 1.0);
    EXPECT_DOUBLE_EQ(triangle_wave(0.5), 0.0);
    EXPECT_DOUBLE_EQ(triangle_wave(0.75), -1.0);
    EXPECT_NEAR(triangle_wave(0.999), 0.0, 0.01);
}

TEST(SynthOscillator, NoiseIsRepeatableForASeedAndCentred) {
    NoiseSource a(42);
    NoiseSource b(42);
    NoiseSource other(43);
    double sum = 0.0;
    bool differs = false;
    for (int i = 0; i < 100000; ++i) {
        double value = a.next();
        ASSERT_EQ(value, b.next());
        ASSERT_GE(value, -1.0);
        ASSERT_LT(value, 1.0);
        differs = differs || value != other.next();
        sum += value;
    }
    EXPECT_TRUE(differs);
    EXPECT_NEAR(sum / 100000, 0.0, 0.01);
}

int rising_zero_crossings(const std::vector<float>& sound, size_t from, size_t to) {
    int count = 0;
    for (size_t i = from + 1; i < to; ++i) {
        // Counting only the upward crossings gives one per cycle.
        count += sound[i - 1] < 0.0f && sound[i] >= 0.0f ? 1 : 0;
    }
    return count;
}

TEST(SynthInstrument, NoteHasItsPitchAndLengthAndFadesFromAndToZero) {
    for (Waveform waveform : {Waveform::Pulse, Waveform::Triangle}) {
        Instrument instrument;
        instrument.waveform = waveform;
        instrument.duty = 0.25;
        instrument.envelope = {0.01, 0.1, 0.8, 0.05};
        std::vector<float> sound;
        render_note(instrument, 69.0, 0.5, 44100, sound);
        // The release is added to the 0.5 s note, giving 0.55 s.
        ASSERT_EQ(sound.size(), static_cast<size_t>(0.55 * 44100));
        EXPECT_EQ(sound.front(), 0.0f);
        EXPECT_LT(std::abs(sound.back()), 1e-3);
        // A4 for the 0.4 s after the attack: 176 cycles.
        EXPECT_NEAR(rising_zero_crossings(sound, 4410, 4410 + 17640), 176, 1);
    }
}

TEST(SynthInstrument, VibratoWaitsForItsDelay) {
    Instrument instrument;
    instrument.waveform = Waveform::Triangle;
    std::vector<float> plain;
    render_note(instrument, 69.0, 1.0, 44100, plain);
    instrument.vibrato = {0.5, 5.0, 0.3};
    std::vector<float> wobbling;
    render_note(instrument, 69.0, 1.0, 44100, wobbling);
    const size_t delay = static_cast<size_t>(0.3 * 44100);
    // Exact equality holds only if the vibrato leaves the pitch wholly alone for the first 0.3 s,
    // 13230 frames; the comparison after it shows that it does act later.
    EXPECT_EQ(std::vector<float>(plain.begin(), plain.begin() + delay),
              std::vector<float>(wobbling.begin(), wobbling.begin() + delay));
    EXPECT_NE(plain, wobbling);
}

TEST(SynthPercussion, EveryHitStartsAndEndsAtZero) {
    NoiseSource noise;
    for (Percussion kind : {Percussion::Kick, Percussion::Snare, Percussion::HiHat,
                            Percussion::Shaker, Percussion::Drip}) {
        std::vector<float> hit;
        render_hit(kind, 44100, noise, hit);
        // An empty hit must stop the test here, as front() and back() need an element.
        ASSERT_GT(hit.size(), 1000u);
        EXPECT_EQ(hit.front(), 0.0f);
        EXPECT_LT(std::abs(hit.back()), 1e-6f);
        float loudest = 0.0f;
        for (float v : hit) {
            loudest = std::max(loudest, std::abs(v));
        }
        EXPECT_GT(loudest, 0.1f);
        EXPECT_LT(loudest, 2.0f);
    }
}

}  // namespace
}  // namespace gleam::synth
