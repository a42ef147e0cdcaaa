#pragma once

#include "engine/audio/audio_clip.h"

namespace gleam {

// The button click, synthesised once per process on first use and shared after that.
AudioClipRef button_click_clip();

}  // namespace gleam
