/*
 * Turns an envelope's times in seconds into whole frames and per-frame steps.
 */
#include "game/audio/envelope.h"

#include <algorithm>
#include <cmath>

namespace gleam::synth {

namespace {

int64_t to_frames(double seconds, int sample_rate) {
    return std::max<int64_t>(0, std::llround(seconds * sample_rate));
}

}  // namespace

// Attack and release last at least one frame, so the steps below never divide by zero.
EnvelopeCursor::EnvelopeCursor(const Adsr& adsr, double held_seconds, int sample_rate)
    : sustain_(adsr.sustain),
      attack_frames_(std::max<int64_t>(1, to_frames(adsr.attack, sample_rate))),
      held_frames_(to_frames(held_seconds, sample_rate)),
      release_frames_(std::max<int64_t>(1, to_frames(adsr.release, sample_rate))) {
    attack_step_ = 1.0 / static_cast<double>(attack_frames_);
    release_step_ = 1.0 / static_cast<double>(release_frames_);
    int64_t decay_frames = to_frames(adsr.decay, sample_rate);
    // Multiplied in once per frame, the factor comes to exp(-3), about 0.05, after decay_frames.
    decay_factor_ = decay_frames > 0 ? std::exp(-3.0 / static_cast<double>(decay_frames)) : 0.0;
}

}  // namespace gleam::synth
