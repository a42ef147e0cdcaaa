#pragma once

#include "engine/audio/audio_clip.h"

namespace gleam {

// A soft wooden "tock" of about 60 ms for button presses: starts and ends at silence, no DC.
AudioClip make_button_click(int sample_rate = 44100);

}  // namespace gleam
