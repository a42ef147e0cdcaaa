// Main Menu pictures: the camp button face CAMP_BUTTON_DEFAULT / CAMP_BUTTON_PRESSED (22 x 24,
// x6, matching the other button faces), the potion row button POTION_BUTTON_DEFAULT /
// POTION_BUTTON_PRESSED (125 x 35, x4) and the faint all-items row frame STORAGE_FRAME_LONG
// (125 x 40, x4), all grids in assets/menu_art.txt.

#include "game/art/menu_art.h"
#include "game/art/art_registry.h"
#include "game/art/button_face.h"
#include "game/art/icon_grid.h"

namespace gleam {

namespace {

constexpr int kRowScale = 4;

}  // namespace

void add_menu_art(ArtRegistry& art) {
    art.add("CAMP_BUTTON_DEFAULT", kButtonFaceScale,
            [] { return button_face(icon_from_grid(art_grid("menu_art/tent")), false); });
    art.add("CAMP_BUTTON_PRESSED", kButtonFaceScale,
            [] { return button_face(icon_from_grid(art_grid("menu_art/tent")), true); });
    art.add("POTION_BUTTON_DEFAULT", kRowScale,
            [] { return icon_from_grid(art_grid("menu_art/potion_row")); });
    art.add("POTION_BUTTON_PRESSED", kRowScale,
            [] { return icon_from_grid(art_grid("menu_art/potion_row_pressed")); });
    art.add("STORAGE_FRAME_LONG", kRowScale,
            [] { return picture_from_grid(art_grid("menu_art/storage_row")); });
}

}  // namespace gleam
