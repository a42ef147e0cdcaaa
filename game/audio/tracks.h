#pragma once

#include <string_view>

#include "engine/audio_clip.h"

namespace gleam {

// The background music, each track a seamless loop: "caves" (calm, echoing, A minor),
// "fields" (bright, G major, walking pace) and "battle" (fast and driving, E minor).
// Any other name gives an empty clip.
AudioClip make_track(std::string_view name);

}  // namespace gleam
