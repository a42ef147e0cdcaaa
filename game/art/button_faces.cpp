// Button faces with an icon: 22 x 24 pixels, x6 (132 x 144); the long close face is 36 x 24,
// x6. Each button has <NAME>_DEFAULT and <NAME>_PRESSED; the settings, expedition and
// trophy buttons also have <NAME>_NOTIFICATION_DEFAULT with the attention badge in the corner.
//
// Main menu: HELP_BUTTON, SETTINGS_BUTTON, OFFLINE_REWARDS_BUTTON, BRAMBLEGUARD_BUTTON,
// BACKPACK_BUTTON, PLAYER_STATS_BUTTON, DISCORD_BUTTON (community), DEBUG_BUTTON; the shared
// close faces X_30_BUTTON and X_30_BUTTON_LONG; the camp's CHEST_BUTTON; EXPEDITION_BUTTON,
// EXPEDITION_MAP_BUTTON and TROPHY_BUTTON.
#include <string>

#include "game/art/art_registry.h"
#include "game/art/art_sets.h"
#include "game/art/button_face.h"
#include "game/art/icon_grid.h"
#include "game/art/palette.h"
#include "game/art/pixel_sprite.h"
#include "game/art/raster.h"
#include "game/art/ui_icons.h"

namespace gleam {

Image button_face(const Image& symbol, bool pressed, int width, bool attention) {
    constexpr int kLip = 3;
    Image img(width, kButtonFaceHeight);
    int sink = pressed ? 2 : 0;
    int body_h = kButtonFaceHeight - kLip - 2;
    // Lip under the face; a pressed face covers most of it.
    raster::fill_rect(img, 1, kButtonFaceHeight - kLip - 2, width - 2, kLip + 1,
                      pal::UI_PANEL_DARK);
    pal::Ramp body = pressed ? pal::Ramp{pal::UI_PANEL, pal::UI_PANEL_DARK, pal::OUTLINE}
                             : pal::Ramp{pal::UI_PANEL_LIGHT, pal::UI_PANEL, pal::UI_PANEL_DARK};
    raster::fill_rect(img, 1, 1 + sink, width - 2, body_h, pal::GOLD_DARK);
    raster::fill_rect(img, 1, 1 + sink, width - 2, 1, pressed ? pal::GOLD_DARK : pal::GOLD);
    raster::shaded_rect(img, 2, 2 + sink, width - 4, body_h - 2, body);
    raster::blit(img, symbol, (width - symbol.width) / 2,
                 2 + sink + (body_h - 2 - symbol.height) / 2);
    for (auto [cx, cy] : {std::pair{1, 1 + sink}, {width - 2, 1 + sink}}) {
        img.set_pixel(cx, cy, pal::TRANSPARENT);
    }
    img = outlined(img);
    if (attention) {
        Image badge = attention_marker();
        raster::blit(img, badge, width - badge.width, 0);
    }
    return img;
}

void add_grid_face(ArtRegistry& art, const std::string& name, const ArtGrid& symbol) {
    art.add(name + "_DEFAULT", kButtonFaceScale,
            [&symbol] { return button_face(icon_from_grid(symbol), false); });
    art.add(name + "_PRESSED", kButtonFaceScale,
            [&symbol] { return button_face(icon_from_grid(symbol), true); });
}

namespace {

constexpr int kFaceScale = kButtonFaceScale;
constexpr int kSquareWidth = kButtonFaceWidth;
constexpr int kLongWidth = kButtonFaceLongWidth;

Image face(UiIcon icon, bool pressed, int width, bool attention) {
    return button_face(ui_icon(icon), pressed, width, attention);
}

void add_face(ArtRegistry& art, const std::string& name, UiIcon icon, bool notification = false,
              int width = kSquareWidth) {
    art.add(name + "_DEFAULT", kFaceScale,
            [icon, width] { return face(icon, false, width, false); });
    art.add(name + "_PRESSED", kFaceScale,
            [icon, width] { return face(icon, true, width, false); });
    if (notification) {
        art.add(name + "_NOTIFICATION_DEFAULT", kFaceScale,
                [icon, width] { return face(icon, false, width, true); });
    }
}

}  // namespace

void add_button_faces(ArtRegistry& art) {
    add_face(art, "HELP_BUTTON", UiIcon::Help);
    add_face(art, "SETTINGS_BUTTON", UiIcon::Settings, true);
    add_face(art, "OFFLINE_REWARDS_BUTTON", UiIcon::Time);
    add_face(art, "BRAMBLEGUARD_BUTTON", UiIcon::Brambleguard);
    add_face(art, "BACKPACK_BUTTON", UiIcon::Backpack);
    add_face(art, "PLAYER_STATS_BUTTON", UiIcon::Stats);
    add_face(art, "DISCORD_BUTTON", UiIcon::Community);
    add_face(art, "DEBUG_BUTTON", UiIcon::Debug);
    add_face(art, "X_30_BUTTON", UiIcon::Close);
    add_face(art, "X_30_BUTTON_LONG", UiIcon::Close, false, kLongWidth);
    add_face(art, "CHEST_BUTTON", UiIcon::Chest);
    add_face(art, "EXPEDITION_BUTTON", UiIcon::Expedition, true);
    add_face(art, "EXPEDITION_MAP_BUTTON", UiIcon::Map);
    add_face(art, "TROPHY_BUTTON", UiIcon::Trophy, true);
}

}  // namespace gleam
