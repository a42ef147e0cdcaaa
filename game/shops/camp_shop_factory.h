#pragma once

#include "game/camp/camp_shop_scenes.h"

namespace gleam {

// The camp shop's scenes, for the place that builds the Camp host.
CampShopScenes camp_shop_scenes();

}  // namespace gleam
