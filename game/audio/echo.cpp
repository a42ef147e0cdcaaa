#include "game/audio/echo.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace gleam::synth {

void add_loop_echo(const EchoSettings& settings, LoopMix& mix) {
    const std::vector<float>& send = mix.echo_send();
    std::vector<float>& left = mix.left();
    std::vector<float>& right = mix.right();
    const int64_t delay = std::max<int64_t>(
        1, std::llround(settings.delay_seconds * static_cast<double>(mix.sample_rate())));
    std::vector<double> left_line(static_cast<size_t>(delay), 0.0);
    std::vector<double> right_line(static_cast<size_t>(delay), 0.0);
    const double smoothing = 1.0 - settings.damping;
    const double wet = settings.wet;
    const double feedback = settings.feedback;
    double left_tone = 0.0;
    double right_tone = 0.0;
    size_t tap = 0;
    for (int pass = 0; pass < 2; ++pass) {
        for (size_t i = 0; i < send.size(); ++i) {
            double left_echo = left_line[tap];
            double right_echo = right_line[tap];
            if (pass == 1) {
                left[i] += static_cast<float>(left_echo * wet);
                right[i] += static_cast<float>(right_echo * wet);
            }
            left_tone += smoothing * (send[i] + feedback * right_echo - left_tone);
            right_tone += smoothing * (feedback * left_echo - right_tone);
            left_line[tap] = left_tone;
            right_line[tap] = right_tone;
            if (++tap == left_line.size()) {
                tap = 0;
            }
        }
    }
}

}  // namespace gleam::synth
