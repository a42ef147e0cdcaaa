/*
 * Synthesises the button click from two decaying sines, a body and a higher overtone, that fall in
 * pitch together. The samples are built in mono, then cleared of their average, then scaled to the
 * peak level and written out as stereo. That order matters, because removing the average changes
 * the peak.
 */
#include "game/audio/button_click.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "game/audio/decibels.h"
#include "game/audio/oscillators.h"

namespace gleam {

namespace {

constexpr double kLengthSeconds = 0.06;
constexpr double kAttackSeconds = 0.0015;
constexpr double kBodyDecaySeconds = 0.012;
constexpr double kOvertoneDecaySeconds = 0.004;
constexpr double kStartHz = 1400.0;
constexpr double kEndHz = 720.0;
constexpr double kSweepSeconds = 0.012;
constexpr double kPeakDbfs = -6.0;

// Takes out the clip's average while keeping its ends at zero: the correction is shaped like a
// Hann window, which vanishes at both ends.
void remove_dc_keeping_ends(std::vector<double>& mono) {
    // Needs at least three samples: with two, the window is zero at both ends and window_sum has
    // nothing to divide by.
    const double n = static_cast<double>(mono.size() - 1);
    std::vector<double> window(mono.size());
    double sum = 0.0;
    double window_sum = 0.0;
    for (size_t i = 0; i < mono.size(); ++i) {
        window[i] = 0.5 - 0.5 * std::cos(2.0 * std::numbers::pi * static_cast<double>(i) / n);
        sum += mono[i];
        window_sum += window[i];
    }
    for (size_t i = 0; i < mono.size(); ++i) {
        mono[i] -= window[i] * sum / window_sum;
    }
}

}  // namespace

AudioClip make_button_click(int sample_rate) {
    const auto frames = static_cast<size_t>(kLengthSeconds * sample_rate);
    const double rate = static_cast<double>(sample_rate);
    const double fade_frames = 0.01 * rate;
    std::vector<double> mono(frames);
    double phase = 0.0;
    double overtone_phase = 0.0;
    for (size_t i = 0; i < frames; ++i) {
        double t = static_cast<double>(i) / rate;
        // The pitch falls from 1400 Hz towards 720 Hz and has reached about 970 Hz after 12 ms.
        double hz = kEndHz + (kStartHz - kEndHz) * std::exp(-t / kSweepSeconds);
        double body = synth::sine_wave(phase) * std::exp(-t / kBodyDecaySeconds);
        double overtone =
            0.3 * synth::sine_wave(overtone_phase) * std::exp(-t / kOvertoneDecaySeconds);
        double shaping = std::min(1.0, t / kAttackSeconds);
        double frames_left = static_cast<double>(frames - 1 - i);
        // The last 10 ms fade out linearly, 441 frames at 44100 Hz, and the final frame has
        // frames_left 0, so it is exactly silent.
        shaping *= std::min(1.0, frames_left / fade_frames);
        mono[i] = (body + overtone) * shaping;
        phase += hz / rate;
        // The overtone keeps its own phase because 2.7 is not a whole number: 2.7 times the
        // wrapped body phase would jump at each wrap.
        overtone_phase += 2.7 * hz / rate;
        phase -= std::floor(phase);
        overtone_phase -= std::floor(overtone_phase);
    }
    remove_dc_keeping_ends(mono);

    double peak = 0.0;
    for (double v : mono) {
        peak = std::max(peak, std::abs(v));
    }
    const double gain = synth::db_to_gain(kPeakDbfs) / peak;
    AudioClip clip;
    clip.sample_rate = sample_rate;
    clip.samples.reserve(frames * 2);
    for (double v : mono) {
        // Left and right get the same value, interleaved, hence twice as many samples as frames.
        clip.samples.push_back(static_cast<float>(v * gain));
        clip.samples.push_back(static_cast<float>(v * gain));
    }
    return clip;
}

}  // namespace gleam
