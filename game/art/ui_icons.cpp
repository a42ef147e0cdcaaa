// Icons shown on buttons and beside controls: their grids are in assets/ui_icons.txt.
#include "game/art/ui_icons.h"

#include "game/art/icon_grid.h"

namespace gleam {

// Every enumerator has its own case and there is no default, so a compiler that warns about
// unhandled enumerators can point at a new one added without a picture. The grid is looked up
// afresh on each call.
Image ui_icon(UiIcon icon) {
    switch (icon) {
        case UiIcon::Help:
            return icon_from_grid(art_grid("ui_icons/question"));
        case UiIcon::Settings:
            return icon_from_grid(art_grid("ui_icons/gear"));
        case UiIcon::Time:
            return icon_from_grid(art_grid("ui_icons/hourglass"));
        case UiIcon::Brambleguard:
            return icon_from_grid(art_grid("ui_icons/bramble"));
        case UiIcon::Backpack:
            return icon_from_grid(art_grid("ui_icons/backpack"));
        case UiIcon::Stats:
            return icon_from_grid(art_grid("ui_icons/bar_chart"));
        case UiIcon::Community:
            return icon_from_grid(art_grid("ui_icons/speech_bubbles"));
        case UiIcon::Debug:
            return icon_from_grid(art_grid("ui_icons/bug"));
        case UiIcon::Close:
            return icon_from_grid(art_grid("ui_icons/cross"));
        case UiIcon::Lock:
            return icon_from_grid(art_grid("ui_icons/lock"));
        case UiIcon::Trophy:
            return icon_from_grid(art_grid("ui_icons/trophy"));
        case UiIcon::TrophyDark:
            // The dark trophy is the same grid with four colour keys replaced, so a change to the
            // trophy's shape reaches both icons, while a new colour key in the grid needs its dark
            // partner here.
            return icon_from_grid(art_grid("ui_icons/trophy"), {{'y', pal::STONE},
                                                                {'Y', pal::STONE_DARK},
                                                                {'o', pal::CAVE_DEEP},
                                                                {'w', pal::STONE_LIGHT}});
        case UiIcon::Chest:
            return icon_from_grid(art_grid("ui_icons/chest"));
        case UiIcon::Expedition:
            return icon_from_grid(art_grid("ui_icons/flag"));
        case UiIcon::Map:
            return icon_from_grid(art_grid("ui_icons/map"));
    }
    // Reached only by a value outside the enumerators, such as a cast integer; without it the
    // function could end with no return value.
    return icon_from_grid(art_grid("ui_icons/question"));
}

// Takes no argument, so the art registry can be given this function directly, with no lambda.
Image attention_marker() {
    return icon_from_grid(art_grid("ui_icons/attention"));
}

}  // namespace gleam
