#pragma once

#include "engine/math.h"
#include "game/art/palette.h"

namespace gleam {

class ArtRegistry;

// The settings panel's and the trophy list's pictures.
void add_settings_art(ArtRegistry& art);

// The delete-data wipe: a deep crimson instead of the black of a screen change, so the player
// sees at once that this cover is not an ordinary fade.
inline constexpr Color kDeleteWipeColor = Color::rgb8(70, 10, 26);

// The trophy plates are 250 x 50 pixels x4.
inline constexpr Vec2 kAchievementPlateSize{1000.0, 240.0};

}  // namespace gleam
