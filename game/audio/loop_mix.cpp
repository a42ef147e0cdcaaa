/*
 * Mixes mono sounds into loop-long buffers. add() turns gain, pan and echo send into one factor
 * per bus, wraps the start into the loop and cuts the sound at the seam. add_span() then sums each
 * piece, which by then fits inside the buffers.
 */
#include "game/audio/loop_mix.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace gleam::synth {

// Centre gives an angle of pi/4, so both gains are 0.7071 * 1.4142 = 1; hard left gives 1.4142 and
// 0.
PanGains pan_gains(double pan) {
    double angle = (pan + 1.0) * std::numbers::pi / 4.0;
    return {std::cos(angle) * std::numbers::sqrt2, std::sin(angle) * std::numbers::sqrt2};
}

LoopMix::LoopMix(int sample_rate, int64_t frames)
    : sample_rate_(sample_rate),
      left_(static_cast<size_t>(frames), 0.0f),
      right_(static_cast<size_t>(frames), 0.0f),
      echo_send_(static_cast<size_t>(frames), 0.0f) {}

void LoopMix::add(std::span<const float> sound, int64_t start_frame, double gain, PanGains pan,
                  double echo_send) {
    const int64_t size = frames();
    // An empty loop would mean a division by zero in the wrap below.
    if (size == 0) {
        return;
    }
    auto left = static_cast<float>(gain * pan.left);
    auto right = static_cast<float>(gain * pan.right);
    // The echo bus is mono: the centre of the stereo image is what gets repeated.
    auto echo = static_cast<float>(gain * echo_send * 0.5 * (pan.left + pan.right));
    // The remainder keeps the sign of start_frame: in a loop of 1000 frames, -100 stays -100 and
    // becomes 900.
    int64_t start = start_frame % size;
    if (start < 0) {
        start += size;
    }
    // With 1000 frames, 250 samples from frame 900 go in as 100 at the end and 150 at the start. A
    // sound longer than the loop goes round again.
    while (!sound.empty()) {
        size_t run = std::min(sound.size(), static_cast<size_t>(size - start));
        add_span(sound.first(run), static_cast<size_t>(start), left, right, echo);
        sound = sound.subspan(run);
        start = 0;
    }
}

void LoopMix::add_span(std::span<const float> sound, size_t start, float left, float right,
                       float echo) {
    float* dry_left = left_.data() + start;
    float* dry_right = right_.data() + start;
    for (size_t i = 0; i < sound.size(); ++i) {
        dry_left[i] += sound[i] * left;
        dry_right[i] += sound[i] * right;
    }
    // A sound without echo never touches this bus, even once release_echo_send() has emptied it.
    if (echo != 0.0f) {
        float* send = echo_send_.data() + start;
        for (size_t i = 0; i < sound.size(); ++i) {
            send[i] += sound[i] * echo;
        }
    }
}

}  // namespace gleam::synth
