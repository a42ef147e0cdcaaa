#pragma once

#include <algorithm>
#include <cstdint>

#include "game/audio/instrument.h"
#include "game/audio/oscillators.h"
#include "game/audio/pitch.h"

namespace gleam::synth {

// Walks a vibrato one sample at a time. Triangle-shaped: cheaper than a sine per sample and
// indistinguishable at this depth.
class VibratoCursor {
  public:
    VibratoCursor(const Vibrato& vibrato, int sample_rate)
        : depth_ratio_(midi_to_hz(69.0 + vibrato.depth_semitones) / 440.0 - 1.0),
          phase_step_(vibrato.rate_hz / sample_rate),
          delay_frames_(static_cast<int64_t>(vibrato.delay * sample_rate)),
          fade_step_(1.0 / (0.25 * sample_rate)) {}

    // Whether next() is always exactly 1.
    bool still() const { return depth_ratio_ == 0.0; }
    // Multiplier for the oscillator's frequency at the next sample.
    double next() {
        if (depth_ratio_ == 0.0 || frame_++ < delay_frames_) {
            return 1.0;
        }
        fade_ = std::min(1.0, fade_ + fade_step_);
        phase_ += phase_step_;
        if (phase_ >= 1.0) {
            phase_ -= 1.0;
        }
        return 1.0 + depth_ratio_ * fade_ * triangle_wave(phase_);
    }

  private:
    double depth_ratio_;
    double phase_step_;
    int64_t delay_frames_;
    double fade_step_;
    int64_t frame_ = 0;
    double fade_ = 0.0;
    double phase_ = 0.0;
};

}  // namespace gleam::synth
