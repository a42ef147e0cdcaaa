// Key-item icons (picture index 0 to 9, the boss order), the Fuzzlet, the no-icon placeholder
// and the faded sepia versions that the expedition map uses as hints. x6 (grids in
// assets/key_items.txt).
#include <string>

#include "game/art/art_registry.h"
#include "game/art/art_sets.h"
#include "game/art/icon_grid.h"
#include "game/art/raster.h"

namespace gleam {

namespace {

// Index 9 has no case of its own and lands in `default`, as would any number outside 0 to 8, so a
// bad index gives the emblem instead of an error.
Image key_item_icon(int index) {
    switch (index) {
        case 0:
            return icon_from_grid(art_grid("key_items/ancient_key"));
        case 1:
            return icon_from_grid(art_grid("key_items/slime_orb"));
        case 2:
            return icon_from_grid(art_grid("key_items/orc_totem"));
        case 3:
            return icon_from_grid(art_grid("key_items/sun_fragment"));
        case 4:
            return icon_from_grid(art_grid("key_items/dwarf_mineral"));
        case 5:
            return icon_from_grid(art_grid("key_items/golden_relic"));
        case 6:
            return icon_from_grid(art_grid("key_items/crimson_ice"));
        case 7:
            return icon_from_grid(art_grid("key_items/evil_effigy"));
        case 8:
            return icon_from_grid(art_grid("key_items/demon_crest"));
        default:
            return icon_from_grid(art_grid("key_items/gleamore_emblem"));
    }
}

}  // namespace

void add_key_item_icons(ArtRegistry& art) {
    // The bound must match the indices key_item_icon knows: raising it without adding cases would
    // register further copies of the emblem.
    for (int i = 0; i < 10; ++i) {
        art.add("KEY_ITEM_ICON_" + std::to_string(i), kIconScale, [i] { return key_item_icon(i); });
        // Sepia is applied to the finished icon, so the outline is toned as well, and transparent
        // pixels stay transparent. `i` is captured by value because the loop variable changes and
        // is gone once the loop ends.
        art.add("KEY_ITEM_SEPIA_" + std::to_string(i), kIconScale,
                [i] { return raster::to_sepia(key_item_icon(i)); });
    }
    art.add("FUZZLET_ICON", kIconScale,
            [] { return icon_from_grid(art_grid("key_items/fuzzlet")); });
    art.add("NO_ICON", kIconScale, [] { return icon_from_grid(art_grid("key_items/no_icon")); });
}

}  // namespace gleam
