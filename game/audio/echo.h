#pragma once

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

// Adds the echoes of the mix's echo bus into its dry bus. The loop is fed through the delay twice
// and only the second pass is kept, so the echoes of the last bars are already ringing at the
// start, exactly as they will be when the track plays round again.
void add_loop_echo(const EchoSettings& settings, LoopMix& mix);

}  // namespace gleam::synth
