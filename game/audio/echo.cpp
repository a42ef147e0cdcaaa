/*
 * Sets up the delay line and runs a mix's echo bus through it, adding the repeats to left and
 * right.
 */
#include "game/audio/echo.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace gleam::synth {

// The line keeps at least one tap, since next() reads a tap before it checks for the wrap.
EchoLine::EchoLine(const EchoSettings& settings, int sample_rate)
    : smoothing_(1.0 - settings.damping),
      wet_(settings.wet),
      feedback_(settings.feedback),
      line_(static_cast<size_t>(std::max<int64_t>(
                1, std::llround(settings.delay_seconds * static_cast<double>(sample_rate)))),
            Tap{0.0, 0.0}) {}

void add_loop_echo(const EchoSettings& settings, LoopMix& mix) {
    const std::vector<float>& send = mix.echo_send();
    std::vector<float>& left = mix.left();
    std::vector<float>& right = mix.right();
    EchoLine echo(settings, mix.sample_rate());
    // The repeats are dropped here; the calls only charge the same echo object that the second
    // pass reads.
    for (float sent : send) {
        echo.next(sent);
    }
    for (size_t i = 0; i < send.size(); ++i) {
        EchoLine::Repeats heard = echo.next(send[i]);
        left[i] += static_cast<float>(heard.left);
        right[i] += static_cast<float>(heard.right);
    }
}

}  // namespace gleam::synth
