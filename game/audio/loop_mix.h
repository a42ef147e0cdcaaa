#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace gleam::synth {

// Stereo gains for a pan position from -1 (left) to 1 (right), at equal power, unity at centre.
struct PanGains {
    double left;
    double right;
};
PanGains pan_gains(double pan);

// The mix of a looping piece: a stereo dry bus and a mono bus feeding the echo, each one loop
// long. Whatever is written past the end lands at the start, so a note or an echo that rings
// over the seam carries on into the next time round.
class LoopMix {
  public:
    LoopMix(int sample_rate, int64_t frames);

    int sample_rate() const { return sample_rate_; }
    int64_t frames() const { return static_cast<int64_t>(left_.size()); }

    // Adds `sound` from `start_frame` on (any frame number; it is wrapped into the loop), at
    // `gain`, placed by `pan`, with `echo_send` of it going to the echo bus.
    void add(std::span<const float> sound, int64_t start_frame, double gain, PanGains pan,
             double echo_send);

    std::vector<float>& left() { return left_; }
    std::vector<float>& right() { return right_; }
    const std::vector<float>& left() const { return left_; }
    const std::vector<float>& right() const { return right_; }
    const std::vector<float>& echo_send() const { return echo_send_; }
    // Once the echo is added its bus is not needed; freeing it early lowers the peak memory of a
    // render.
    void release_echo_send() { std::vector<float>().swap(echo_send_); }

  private:
    void add_span(std::span<const float> sound, size_t start, float left, float right, float echo);

    int sample_rate_;
    std::vector<float> left_;
    std::vector<float> right_;
    std::vector<float> echo_send_;
};

}  // namespace gleam::synth
