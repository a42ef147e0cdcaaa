#pragma once

#include <string_view>

#include "engine/audio_clip.h"

namespace gleam {

// The synthesised sounds, each rendered once per process on first use and shared after that:
// rendering a track takes a noticeable fraction of a second. Main loop only.
// "caves", "fields" or "battle"; null for any other name.
AudioClipRef music_track_clip(std::string_view name);
AudioClipRef button_click_clip();

}  // namespace gleam
