#pragma once

#include "game/camp/camp_mode_scenes.h"
#include "game/core/screen_registry.h"

namespace gleam {

// The game's screen list, handed to the game root: one builder per screen identifier. A new
// screen is one more line here.
ScreenRegistry game_screens();

// What the other parts of the game lend the Camp (challenge scenes, the shop).
CampModeScenes camp_mode_scenes();

}  // namespace gleam
