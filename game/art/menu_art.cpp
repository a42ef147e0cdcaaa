// Main Menu pictures: the camp button face CAMP_BUTTON_DEFAULT / CAMP_BUTTON_PRESSED (22 x 24,
// x6, matching the other button faces), the potion row button POTION_BUTTON_DEFAULT /
// POTION_BUTTON_PRESSED (125 x 35, x4) and the faint all-items row frame STORAGE_FRAME_LONG
// (125 x 40, x4).

#include "game/art/menu_art.h"
#include "game/art/art_registry.h"
#include "game/art/button_face.h"
#include "game/art/icon_grid.h"
#include "game/art/palette.h"
#include "game/art/pixel_sprite.h"
#include "game/art/raster.h"

namespace gleam {

namespace {

constexpr int kRowScale = 4;
constexpr int kRowWidth = 125;
constexpr int kPotionRowHeight = 35;
constexpr int kStorageRowHeight = 40;

// A wide wooden slot with a gold rim, lit from the top left; pressed, it sinks onto its lip.
Image potion_row(bool pressed) {
    Image img(kRowWidth, kPotionRowHeight);
    int sink = pressed ? 2 : 0;
    int h = kPotionRowHeight - 2 - sink;
    raster::fill_rect(img, 1, kPotionRowHeight - 5, kRowWidth - 2, 4, pal::WOOD_DARK);
    raster::fill_rect(img, 1, 1 + sink, kRowWidth - 2, h - 2, pal::GOLD_DARK);
    raster::fill_rect(img, 1, 1 + sink, kRowWidth - 2, 1, pressed ? pal::GOLD_DARK : pal::GOLD);
    pal::Ramp inner = pressed ? pal::Ramp{pal::UI_PANEL, pal::UI_PANEL_DARK, pal::OUTLINE}
                              : pal::Ramp{pal::UI_PANEL_LIGHT, pal::UI_PANEL, pal::UI_PANEL_DARK};
    raster::shaded_rect(img, 3, 3 + sink, kRowWidth - 6, h - 6, inner);
    img.set_pixel(1, 1 + sink, pal::TRANSPARENT);
    img.set_pixel(kRowWidth - 2, 1 + sink, pal::TRANSPARENT);
    return outlined(img);
}

// Barely there: a dark veil with a thin light edge, so long lists separate into rows without
// competing with the item icons.
Image storage_frame() {
    Image img(kRowWidth, kStorageRowHeight);
    raster::fill_rect(img, 1, 1, kRowWidth - 2, kStorageRowHeight - 2,
                      pal::with_alpha(pal::UI_PANEL_DARK, 0.45f));
    raster::fill_rect(img, 1, 1, kRowWidth - 2, 1, pal::with_alpha(pal::UI_PANEL_LIGHT, 0.6f));
    raster::fill_rect(img, 1, kStorageRowHeight - 2, kRowWidth - 2, 1,
                      pal::with_alpha(pal::OUTLINE, 0.6f));
    return img;
}

}  // namespace

void add_menu_art(ArtRegistry& art) {
    art.add("CAMP_BUTTON_DEFAULT", kButtonFaceScale,
            [] { return button_face(icon_from_grid(art_grid("menu_art/tent")), false); });
    art.add("CAMP_BUTTON_PRESSED", kButtonFaceScale,
            [] { return button_face(icon_from_grid(art_grid("menu_art/tent")), true); });
    art.add("POTION_BUTTON_DEFAULT", kRowScale, [] { return potion_row(false); });
    art.add("POTION_BUTTON_PRESSED", kRowScale, [] { return potion_row(true); });
    art.add("STORAGE_FRAME_LONG", kRowScale, storage_frame);
}

}  // namespace gleam
