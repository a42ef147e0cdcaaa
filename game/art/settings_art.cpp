// Settings and trophy pictures. Button faces (22 x 24, x6, like every main button):
// PARALLAX_ON / PARALLAX_OFF (moving hills, or the same hills greyed and struck through),
// MUSIC_ON / MUSIC_OFF (a note), SFX_BUTTON (a speaker), DELETE_DATA_BUTTON (a bin), each with
// _DEFAULT and _PRESSED. The default-screen choice plate SCREEN_CHOICE_DEFAULT and its selected
// look SCREEN_CHOICE_PRESSED (60 x 24, x4). The trophy plates ACHIEVEMENT_PLATE_UNLOCKED and
// ACHIEVEMENT_PLATE_LOCKED (250 x 60, x4).
#include <string>

#include "game/art/art_registry.h"
#include "game/art/button_face.h"
#include "game/art/icon_grid.h"
#include "game/art/palette.h"
#include "game/art/pixel_sprite.h"
#include "game/art/raster.h"
#include "game/art/settings_art.h"

namespace gleam {

namespace {

// The "off" look: the symbol drained of colour with a red bar across it.
Image struck_through(Image symbol) {
    symbol = raster::to_sepia(symbol);
    for (int i = 1; i < 15; ++i) {
        raster::fill_rect(symbol, i, 14 - i, 2, 2, pal::RED);
    }
    raster::draw_line(symbol, 2, 14, 15, 1, pal::RED_LIGHT);
    return symbol;
}

void add_face_pair(ArtRegistry& art, const std::string& name, Image (*symbol)()) {
    art.add(name + "_DEFAULT", kButtonFaceScale, [symbol] { return button_face(symbol(), false); });
    art.add(name + "_PRESSED", kButtonFaceScale, [symbol] { return button_face(symbol(), true); });
}

Image hills() {
    return icon_from_grid(art_grid("settings_art/hills"));
}
Image hills_off() {
    return struck_through(icon_from_grid(art_grid("settings_art/hills")));
}
Image note() {
    return icon_from_grid(art_grid("settings_art/note"));
}
Image note_off() {
    return struck_through(icon_from_grid(art_grid("settings_art/note")));
}
Image speaker() {
    return icon_from_grid(art_grid("settings_art/speaker"));
}
Image bin() {
    return icon_from_grid(art_grid("settings_art/bin"));
}

constexpr int kChoiceWidth = 60;
constexpr int kChoiceHeight = 24;

// A slot of the default-screen choice. Selected, it is lit in gold and sits lower, pressed in.
Image screen_choice(bool selected) {
    Image img(kChoiceWidth, kChoiceHeight);
    const int sink = selected ? 2 : 0;
    const int body_h = kChoiceHeight - 5;
    raster::fill_rect(img, 1, kChoiceHeight - 5, kChoiceWidth - 2, 4, pal::UI_PANEL_DARK);
    raster::fill_rect(img, 1, 1 + sink, kChoiceWidth - 2, body_h,
                      selected ? pal::GOLD : pal::GOLD_DARK);
    const pal::Ramp body = selected
                               ? pal::GOLD_RAMP
                               : pal::Ramp{pal::UI_PANEL_LIGHT, pal::UI_PANEL, pal::UI_PANEL_DARK};
    raster::shaded_rect(img, 2, 2 + sink, kChoiceWidth - 4, body_h - 2, body);
    img.set_pixel(1, 1 + sink, pal::TRANSPARENT);
    img.set_pixel(kChoiceWidth - 2, 1 + sink, pal::TRANSPARENT);
    return outlined(img);
}

constexpr int kPlateWidth = 250;
constexpr int kPlateHeight = 60;

// A long engraved plate with a medallion on the left for the trophy icon. An unlocked plate has
// a gold rim and a warm face; a locked one is cold stone.
Image achievement_plate(bool unlocked) {
    Image img(kPlateWidth, kPlateHeight);
    const pal::Ramp rim = unlocked ? pal::GOLD_RAMP : pal::STONE_RAMP;
    const pal::Ramp face = unlocked
                               ? pal::Ramp{pal::UI_PANEL_LIGHT, pal::UI_PANEL, pal::UI_PANEL_DARK}
                               : pal::Ramp{pal::STONE_DARK, pal::CAVE_DEEP, pal::UI_PANEL_DARK};
    raster::shaded_rect(img, 1, 1, kPlateWidth - 2, kPlateHeight - 2, rim);
    raster::shaded_rect(img, 3, 3, kPlateWidth - 6, kPlateHeight - 6, face);
    // The medallion behind the trophy icon.
    raster::shaded_ellipse(img, 18.5, 29.5, 14.0, 14.0, rim);
    raster::shaded_ellipse(img, 18.5, 29.5, 12.0, 12.0, face);
    // A faint engraved line under the title.
    raster::fill_rect(img, 36, 13, kPlateWidth - 44, 1, pal::with_alpha(rim.dark, 0.7f));
    for (auto [cx, cy] : {std::pair{1, 1},
                          {kPlateWidth - 2, 1},
                          {1, kPlateHeight - 2},
                          {kPlateWidth - 2, kPlateHeight - 2}}) {
        img.set_pixel(cx, cy, pal::TRANSPARENT);
    }
    return outlined(img);
}

}  // namespace

void add_settings_art(ArtRegistry& art) {
    add_face_pair(art, "PARALLAX_ON", hills);
    add_face_pair(art, "PARALLAX_OFF", hills_off);
    add_face_pair(art, "MUSIC_ON", note);
    add_face_pair(art, "MUSIC_OFF", note_off);
    add_face_pair(art, "SFX_BUTTON", speaker);
    add_face_pair(art, "DELETE_DATA_BUTTON", bin);
    art.add("SCREEN_CHOICE_DEFAULT", 4, [] { return screen_choice(false); });
    art.add("SCREEN_CHOICE_PRESSED", 4, [] { return screen_choice(true); });
    art.add("ACHIEVEMENT_PLATE_UNLOCKED", 4, [] { return achievement_plate(true); });
    art.add("ACHIEVEMENT_PLATE_LOCKED", 4, [] { return achievement_plate(false); });
}

}  // namespace gleam
