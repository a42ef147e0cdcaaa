#pragma once

#include "engine/audio/audio_clip.h"
#include "game/audio/loop_mix.h"

namespace gleam::synth {

// Turns the dry bus of a finished mix into a clip: removes any DC offset and scales the whole loop
// by one gain so its loudest sample sits at `peak_dbfs`. A single gain keeps the seam as smooth as
// the mix.
AudioClip master(const LoopMix& mix, double peak_dbfs);

}  // namespace gleam::synth
