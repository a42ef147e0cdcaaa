#pragma once

#include "engine/image.h"
#include "engine/math.h"
#include "game/art/palette.h"

namespace gleam {

// The targets of the camp and their effects.
//
// Names (tier 1 to 5, crack stage 0 = intact to 2 = nearly broken):
//   GLEAMORE_ROCK_<tier>_CRACK_<stage>, DUMMY_<tier>_CRACK_<stage>, TREASURE_CHEST_CRACK_<stage>:
//       one 48 x 48 frame each, x6 (288 x 288);
//   GLEAMORE_ROCK_<tier>, DUMMY_<tier>, TREASURE_CHEST: the three stages as one sprite sheet of
//       three columns and one row (frame 0 intact), x6;
//   TREASURE_CHEST_OPEN: the chest bursting open, three 48 x 48 frames in one row, x6;
//   TREASURE_CHEST_ICON: the reward bar's icon while a chest is the target (16 x 16, x6);
//   BREAKABLE_SHADOW: a soft 48 x 12 ellipse, x6, drawn under any target;
//   GLEAMORE_SHARD_ICON_<n>, DUMMY_ICON_<n> for n = 1..9: the reward bar's icon for rented tier
//       n - 1 or challenge tier n (16 x 16, x6); n above 5 shows the tier-5 look with extra
//       sparkles.

// Colour of the particles when a target of this kind and tier (clamped to 1..5) bursts.
Color breakable_explosion_color(bool is_ore, int tier);

// Colour of the particles when a chest bursts.
Color treasure_chest_explosion_color();

// The crystal colours of an ore rock's tier (clamped to 1..5).
pal::Ramp gleamore_tier_ramp(int tier);

// Whether a crack may be drawn at (x, y): the pixel and its four neighbours are solid body, so
// cracks stay off the outline and the image's edge.
bool opaque_inside(const Image& body, int x, int y);

}  // namespace gleam
