// Settings and trophy pictures. Button faces (22 x 24, x6, like every main button):
// PARALLAX_ON / PARALLAX_OFF (moving hills, or the same hills greyed and struck through),
// MUSIC_ON / MUSIC_OFF (a note), SFX_BUTTON (a speaker), DELETE_DATA_BUTTON (a bin), each with
// _DEFAULT and _PRESSED. The default-screen choice plate SCREEN_CHOICE_DEFAULT and its selected
// look SCREEN_CHOICE_PRESSED (60 x 24, x4). The trophy plates ACHIEVEMENT_PLATE_UNLOCKED and
// ACHIEVEMENT_PLATE_LOCKED (250 x 60, x4). The symbols, slots and plates are grids in
// assets/settings_art.txt.
#include <string>
#include <utility>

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
    raster::blit(symbol, picture_from_grid(art_grid("settings_art/struck_through")), 0, 0);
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

}  // namespace

void add_settings_art(ArtRegistry& art) {
    add_face_pair(art, "PARALLAX_ON", hills);
    add_face_pair(art, "PARALLAX_OFF", hills_off);
    add_face_pair(art, "MUSIC_ON", note);
    add_face_pair(art, "MUSIC_OFF", note_off);
    add_face_pair(art, "SFX_BUTTON", speaker);
    add_face_pair(art, "DELETE_DATA_BUTTON", bin);
    for (auto [name, grid] : {std::pair{"SCREEN_CHOICE_DEFAULT", "settings_art/screen_choice"},
                              {"SCREEN_CHOICE_PRESSED", "settings_art/screen_choice_selected"},
                              {"ACHIEVEMENT_PLATE_UNLOCKED", "settings_art/plate_unlocked"},
                              {"ACHIEVEMENT_PLATE_LOCKED", "settings_art/plate_locked"}}) {
        art.add(name, 4, [grid = grid] { return icon_from_grid(art_grid(grid)); });
    }
}

}  // namespace gleam
