// The panel and the generic buttons (grids in assets/ui_art.txt), and the plain UI icons
// (16 x 16, x6): CLOSE_ICON, LOCK_ICON, BACKPACK_ICON, SETTINGS_ICON, TROPHY_ICON,
// TROPHY_ICON_DARK, ATTENTION_MARKER (10 x 10, x6).
#include "game/art/ui_art.h"

#include <utility>

#include "game/art/art_registry.h"
#include "game/art/art_sets.h"
#include "game/art/icon_grid.h"
#include "game/art/ui_icons.h"

namespace gleam {
namespace {

constexpr int kPanelScale = 4;

}  // namespace

void add_ui_art(ArtRegistry& art) {
    for (auto [name, grid] : {std::pair{"PANEL", "ui_art/panel"},
                              {"BUTTON_NORMAL", "ui_art/button"},
                              {"BUTTON_PRESSED", "ui_art/button_pressed"},
                              {"BUTTON_DISABLED", "ui_art/button_disabled"}}) {
        art.add(name, kPanelScale, [grid = grid] { return picture_from_grid(art_grid(grid)); });
    }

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
