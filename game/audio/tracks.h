#pragma once

#include <string_view>

#include "engine/audio/audio_clip.h"

namespace gleam {

// The background music, each track a seamless loop: "caves" (calm, echoing, A minor),
// "fields" (bright, G major, walking pace) and "battle" (fast and driving, E minor).
// Any other name gives an empty clip. A track is a source that synthesises its 16-bit frames as
// they are played; making it prepares the loop, which takes a good fraction of a second.
AudioClip make_track(std::string_view name);
// A stand-in of the same length that holds no samples, for when nothing can hear the music.
AudioClip make_silent_track(std::string_view name);

}  // namespace gleam
