/*
 * Registers the help pages' pictures, each drawn from a "help_art/" grid.
 */
#include "game/art/help_art.h"

#include <string>

#include "game/art/art_registry.h"
#include "game/art/button_face.h"
#include "game/art/icon_grid.h"

namespace gleam {

void add_help_art(ArtRegistry& art) {
    add_grid_face(art, "ARROW_RIGHT_BUTTON", art_grid("help_art/arrow_right"));
    add_grid_face(art, "ARROW_LEFT_BUTTON", art_grid("help_art/arrow_left"));
    add_grid_face(art, "EXPEDITION_SUMMARY_BUTTON", art_grid("help_art/scroll"));
    // The faces above fetch their grids during registration; this one waits until the lambda runs.
    art.add("POWER_UP_ICON", kIconScale,
            [] { return icon_from_grid(art_grid("help_art/power_up_orb")); });
}

}  // namespace gleam
