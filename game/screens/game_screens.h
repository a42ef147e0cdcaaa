#pragma once

#include "game/camp/camp_mode_scenes.h"

namespace gleam {

class ScreenRegistry;

// The game's screen list: one builder per screen identifier. The game calls it once at start;
// a new screen is one more line here.
void register_game_screens(ScreenRegistry& registry);

// What the other parts of the game lend the Camp (challenge scenes, the shop).
CampModeScenes camp_mode_scenes();

}  // namespace gleam
