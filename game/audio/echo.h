#pragma once

#include <cstddef>
#include <vector>

#include "game/audio/loop_mix.h"

namespace gleam::synth {

// A ping-pong echo: repeats alternate between left and right, each one quieter and darker
// than the last.
struct EchoSettings {
    double delay_seconds = 0.375;
    double feedback = 0.4;  // level of each repeat relative to the one before
    double wet = 0.5;       // level of the first repeat relative to what is sent in
    double damping = 0.3;   // 0 keeps repeats bright, towards 1 they lose their treble
};

// The echo running one frame at a time. Copying it copies what is still ringing in it.
class EchoLine {
  public:
    EchoLine(const EchoSettings& settings, int sample_rate);

    struct Repeats {
        double left;
        double right;
    };
    // Sends one frame of the echo bus in; returns the repeats heard at that frame, at their level
    // in the mix.
    Repeats next(double send) {
        Tap& tap = line_[tap_];
        const Repeats heard{tap.left * wet_, tap.right * wet_};
        left_tone_ += smoothing_ * (send + feedback_ * tap.right - left_tone_);
        right_tone_ += smoothing_ * (feedback_ * tap.left - right_tone_);
        tap = {left_tone_, right_tone_};
        if (++tap_ == line_.size()) {
            tap_ = 0;
        }
        return heard;
    }

  private:
    struct Tap {
        double left;
        double right;
    };
    double smoothing_;
    double wet_;
    double feedback_;
    std::vector<Tap> line_;
    size_t tap_ = 0;
    double left_tone_ = 0.0;
    double right_tone_ = 0.0;
};

// Adds the echoes of the mix's echo bus into its dry bus. The loop is fed through the delay twice
// and only the second pass is kept, so the echoes of the last bars are already ringing at the
// start, exactly as they will be when the track plays round again.
void add_loop_echo(const EchoSettings& settings, LoopMix& mix);

}  // namespace gleam::synth
