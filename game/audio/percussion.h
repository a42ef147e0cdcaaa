#pragma once

#include <vector>

#include "game/audio/oscillators.h"

namespace gleam::synth {

enum class Percussion {
    Kick,    // sine thump falling from 150 Hz
    Snare,   // noise burst over a short low tone
    HiHat,   // high-passed noise tick
    Shaker,  // softer, longer hi-hat for calm pieces
    Drip,    // rising sine blip, a water drop in a cave
};

// Replaces `out` with one hit at full scale. Every hit starts at zero and fades to zero.
void render_hit(Percussion kind, int sample_rate, NoiseSource& noise, std::vector<float>& out);

}  // namespace gleam::synth
