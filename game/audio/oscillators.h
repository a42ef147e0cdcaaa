#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

// Kept inline: these run once per sample per voice, and the loops that call them get much faster
// when the compiler can see through them.
namespace gleam::synth {

// Phases run over [0, 1) per cycle. Every waveform starts at a zero crossing or at its rising
// edge, and has no DC offset, so a mix of them never drifts off centre.

namespace detail {

// Polynomial correction for a unit step at phase 0 (PolyBLEP).
inline double step_correction(double phase, double phase_step) {
    if (phase < phase_step) {
        double t = phase / phase_step;
        return t + t - t * t - 1.0;
    }
    if (phase > 1.0 - phase_step) {
        double t = (phase - 1.0) / phase_step;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

}  // namespace detail

// Rectangle wave high for the first `duty` of the cycle, scaled so its larger side reaches 1.
// The edges are smoothed over one sample step (`phase_step` = frequency / sample rate) to keep
// high notes from aliasing into hiss.
inline double pulse_wave(double phase, double duty, double phase_step) {
    double value = phase < duty ? 1.0 : -1.0;
    value += detail::step_correction(phase, phase_step);
    double falling = phase - duty;
    value -= detail::step_correction(falling < 0.0 ? falling + 1.0 : falling, phase_step);
    double mean = 2.0 * duty - 1.0;
    return (value - mean) / (2.0 * std::max(duty, 1.0 - duty));
}

// Starts at 0, peaks at +1 a quarter into the cycle.
inline double triangle_wave(double phase) {
    if (phase < 0.25) {
        return 4.0 * phase;
    }
    if (phase < 0.75) {
        return 2.0 - 4.0 * phase;
    }
    return 4.0 * phase - 4.0;
}

inline double sine_wave(double phase) {
    return std::sin(2.0 * std::numbers::pi * phase);
}

// White noise from a fixed-seed xorshift generator: the same seed always gives the same sound.
class NoiseSource {
  public:
    explicit NoiseSource(uint32_t seed = 0x9E3779B9u) : state_(seed == 0 ? 1u : seed) {}

    // Uniform in [-1, 1).
    double next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return static_cast<double>(state_) / 2147483648.0 - 1.0;
    }

  private:
    uint32_t state_;
};

}  // namespace gleam::synth
