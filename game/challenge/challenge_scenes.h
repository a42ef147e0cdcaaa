#pragma once

#include "game/camp/camp_mode_scenes.h"

namespace gleam {

// The challenge mode's scenes for the Camp host: the offer, the quit question and the run.
CampModeScenes challenge_mode_scenes();

}  // namespace gleam
