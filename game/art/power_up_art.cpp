// The flying power-up and the badge behind a running bonus's icon, grids in
// assets/power_up_art.txt.
//
// Names: POWER_UP_ORB, a 24 x 24 glowing orb with a star, x6 (144 x 144); POWER_UP_BADGE, an
// 16 x 16 gold-rimmed disc, x6 (96 x 96), under the stat icon of the bonus.
#include "game/art/art_registry.h"
#include "game/art/art_sets.h"
#include "game/art/icon_grid.h"
#include "game/art/raster.h"

namespace gleam {
namespace {

constexpr int kScale = 6;

Image orb() {
    Image img = icon_from_grid(art_grid("power_up_art/orb"));
    raster::add_glow(img, pal::GOLD_LIGHT, 3);
    return img;
}

}  // namespace

void add_power_up_art(ArtRegistry& art) {
    art.add("POWER_UP_ORB", kScale, orb);
    art.add("POWER_UP_BADGE", kScale,
            [] { return icon_from_grid(art_grid("power_up_art/badge")); });
}

}  // namespace gleam
