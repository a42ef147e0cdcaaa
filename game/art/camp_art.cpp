/*
 * Registers the camp's pictures in the given registry. The buttons pass their grids to
 * add_grid_face by reference, which works because art_grid returns references into a library that
 * lives until the program ends. Their grid names are looked up during registration, while the
 * flame's is looked up inside its builder.
 */
#include "game/art/camp_art.h"

#include <string>

#include "game/art/art_registry.h"
#include "game/art/button_face.h"
#include "game/art/icon_grid.h"
#include "game/art/palette.h"
#include "game/art/pixel_sprite.h"
#include "game/art/raster.h"

namespace gleam {

void add_camp_art(ArtRegistry& art) {
    add_grid_face(art, "HOME_BUTTON", art_grid("camp_art/house"));
    add_grid_face(art, "CHALLENGE_BUTTON", art_grid("camp_art/crossed_swords"));
    add_grid_face(art, "QUIT_BUTTON", art_grid("camp_art/white_flag"));
    add_grid_face(art, "SHOP_BUTTON", art_grid("camp_art/hammer_anvil"));
    add_grid_face(art, "AUTO_TAP_BUTTON", art_grid("camp_art/tapping_hand"));
    add_grid_face(art, "GRIND_BUTTON", art_grid("camp_art/moon"));
    add_grid_face(art, "GOLD_MODE_BUTTON", art_grid("camp_art/coin"));
    add_grid_face(art, "XP_MODE_BUTTON", art_grid("camp_art/star"));
    art.add("COMBO_FLAME", kIconScale, [] {
        Image flame = icon_from_grid(art_grid("camp_art/flame"));
        raster::add_glow(flame, pal::with_alpha(pal::GOLD_LIGHT, 0.5f), 1);
        return flame;
    });
}

}  // namespace gleam
