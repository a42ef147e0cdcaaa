#pragma once

#include <cstdint>

namespace gleam::synth {

// Times in seconds. Decay approaches `sustain` exponentially (about 95% of the way after
// `decay`); release falls along a quadratic curve so that the tail fades out softly.
struct Adsr {
    double attack = 0.005;
    double decay = 0.1;
    double sustain = 0.7;
    double release = 0.1;
};

// Walks an envelope one sample at a time, so a note costs a multiply per sample instead of an
// exponential. The note is held for `held_seconds`, then released.
class EnvelopeCursor {
  public:
    EnvelopeCursor(const Adsr& adsr, double held_seconds, int sample_rate);

    // Frames until the release has reached silence.
    int64_t total_frames() const { return held_frames_ + release_frames_; }
    double next() {
        double out = 0.0;
        if (frame_ < held_frames_) {
            out = level_;
            if (frame_ < attack_frames_) {
                level_ = level_ + attack_step_ < 1.0 ? level_ + attack_step_ : 1.0;
            } else {
                level_ = sustain_ + (level_ - sustain_) * decay_factor_;
            }
            release_start_level_ = level_;
        } else if (frame_ < total_frames()) {
            double remaining = 1.0 - static_cast<double>(frame_ - held_frames_) * release_step_;
            out = release_start_level_ * remaining * remaining;
        }
        ++frame_;
        return out;
    }

  private:
    double sustain_;
    double attack_step_;
    double decay_factor_;
    double release_step_;
    int64_t attack_frames_;
    int64_t held_frames_;
    int64_t release_frames_;
    int64_t frame_ = 0;
    double level_ = 0.0;
    double release_start_level_ = 0.0;
};

}  // namespace gleam::synth
