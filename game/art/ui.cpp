// Panels, generic buttons, and the plain UI icons (16 x 16, x6): CLOSE_ICON, LOCK_ICON,
// BACKPACK_ICON, SETTINGS_ICON, TROPHY_ICON, TROPHY_ICON_DARK, ATTENTION_MARKER (10 x 10, x6).
#include "game/art/ui_art.h"

#include "game/art/art_registry.h"
#include "game/art/art_sets.h"
#include "game/art/icon_grid.h"
#include "game/art/pixel_sprite.h"
#include "game/art/raster.h"
#include "game/art/ui_icons.h"

namespace gleam {
namespace {

constexpr int kPanelScale = 4;
constexpr pal::Ramp kPanelRamp{pal::UI_PANEL_LIGHT, pal::UI_PANEL, pal::UI_PANEL_DARK};

// Clears the corner pixel of a box so frames read as slightly rounded.
void round_corners(Image& img, int x, int y, int w, int h) {
    for (auto [cx, cy] :
         {std::pair{x, y}, {x + w - 1, y}, {x, y + h - 1}, {x + w - 1, y + h - 1}}) {
        img.set_pixel(cx, cy, pal::TRANSPARENT);
    }
}

Image panel() {
    constexpr int kSize = 24;
    Image img(kSize, kSize);
    raster::fill_rect(img, 0, 0, kSize, kSize, pal::OUTLINE);
    raster::fill_rect(img, 1, 1, kSize - 2, kSize - 2, pal::GOLD_DARK);
    raster::fill_rect(img, 1, 1, kSize - 2, 1, pal::GOLD);
    raster::fill_rect(img, 1, 1, 1, kSize - 2, pal::GOLD);
    raster::fill_rect(img, 2, 2, kSize - 4, kSize - 4, pal::OUTLINE);
    raster::shaded_rect(img, 3, 3, kSize - 6, kSize - 6, kPanelRamp);
    raster::fill_rect(img, 4, 4, kSize - 8, kSize - 8, pal::UI_PANEL);
    round_corners(img, 0, 0, kSize, kSize);
    return img;
}

enum class Look { Normal, Pressed, Disabled };

Image generic_button(Look look) {
    constexpr int kW = 48, kH = 16;
    Image img(kW, kH);
    pal::Ramp face = look == Look::Disabled ? pal::STONE_RAMP : pal::GOLD_RAMP;
    Color lip = look == Look::Disabled ? pal::STONE_DARK : pal::WOOD_DARK;
    int sink = look == Look::Pressed ? 2 : 0;
    raster::fill_rect(img, 0, 0 + sink, kW, kH - sink, pal::OUTLINE);
    raster::fill_rect(img, 1, kH - 4, kW - 2, 3, lip);
    int face_h = kH - 5;
    if (look == Look::Pressed) {
        face = {pal::GOLD, pal::GOLD_DARK, pal::WOOD_DARK};
    }
    raster::shaded_rect(img, 1, 1 + sink, kW - 2, face_h, face);
    raster::fill_rect(img, 2, 2 + sink, kW - 4, 1,
                      look == Look::Disabled ? pal::STONE_LIGHT : pal::WHITE);
    round_corners(img, 0, sink, kW, kH - sink);
    return img;
}

}  // namespace

void add_ui_art(ArtRegistry& art) {
    art.add("PANEL", kPanelScale, panel);
    art.add("BUTTON_NORMAL", kPanelScale, [] { return generic_button(Look::Normal); });
    art.add("BUTTON_PRESSED", kPanelScale, [] { return generic_button(Look::Pressed); });
    art.add("BUTTON_DISABLED", kPanelScale, [] { return generic_button(Look::Disabled); });

    art.add("CLOSE_ICON", kIconScale, [] { return ui_icon(UiIcon::Close); });
    art.add("LOCK_ICON", kIconScale, [] { return ui_icon(UiIcon::Lock); });
    art.add("BACKPACK_ICON", kIconScale, [] { return ui_icon(UiIcon::Backpack); });
    // The inventory is the storage chest the Camp's storage button shows.
    art.add("INVENTORY_ICON", kIconScale, [] { return ui_icon(UiIcon::Chest); });
    art.add("SETTINGS_ICON", kIconScale, [] { return ui_icon(UiIcon::Settings); });
    art.add("TROPHY_ICON", kIconScale, [] { return ui_icon(UiIcon::Trophy); });
    art.add("TROPHY_ICON_DARK", kIconScale, [] { return ui_icon(UiIcon::TrophyDark); });
    art.add("ATTENTION_MARKER", kIconScale, attention_marker);
}

}  // namespace gleam
