#pragma once

#include <algorithm>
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

    // The parts of the envelope, each walked by a rule of its own.
    enum class Stage { Attack, Decay, Release, Silent };
    // The stage of the next frame, and how many frames from it on (at most `most`) are in it.
    Stage stage(int64_t most, int64_t& frames) const {
        if (frame_ < held_frames_) {
            const bool attack = frame_ < attack_frames_;
            frames = std::min(
                most, (attack ? std::min(attack_frames_, held_frames_) : held_frames_) - frame_);
            return attack ? Stage::Attack : Stage::Decay;
        }
        if (frame_ < total_frames()) {
            frames = std::min(most, total_frames() - frame_);
            return Stage::Release;
        }
        frames = most;
        return Stage::Silent;
    }
    // next() for a frame known to be in stage `S`: a loop over a stage's frames asks no questions.
    template <Stage S>
    double next_in() {
        double out = 0.0;
        if constexpr (S == Stage::Attack) {
            out = level_;
            level_ = level_ + attack_step_ < 1.0 ? level_ + attack_step_ : 1.0;
        } else if constexpr (S == Stage::Decay) {
            out = level_;
            level_ = sustain_ + (level_ - sustain_) * decay_factor_;
        } else if constexpr (S == Stage::Release) {
            double remaining = 1.0 - static_cast<double>(frame_ - held_frames_) * release_step_;
            out = release_start_level_ * remaining * remaining;
        }
        ++frame_;
        return out;
    }
    // Ends a run of next_in() over a stage: the release starts from where the held part got to.
    void end_run(Stage stage) {
        if (stage == Stage::Attack || stage == Stage::Decay) {
            release_start_level_ = level_;
        }
    }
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
