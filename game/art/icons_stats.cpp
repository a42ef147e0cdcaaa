// The eight attribute and trait icons and the gate (key) icon, x6: their grids are in
// assets/icons_stats.txt.

#include "game/art/art_registry.h"
#include "game/art/art_sets.h"
#include "game/art/icon_grid.h"

namespace gleam {

// Registered names and grid names are separate strings that the compiler cannot match up:
// ENDURANCE_ICON draws "winged_boot" and AVARICE_ICON draws "money_bag". Renaming a grid in the
// asset file means changing its string here too.
void add_stat_icons(ArtRegistry& art) {
    // None of these lambdas captures anything: the grid is looked up in the shared library when
    // the picture is built, and an unknown name throws at that point.
    art.add("HEART_ICON", kIconScale, [] { return icon_from_grid(art_grid("icons_stats/heart")); });
    art.add("ENDURANCE_ICON", kIconScale,
            [] { return icon_from_grid(art_grid("icons_stats/winged_boot")); });
    art.add("POWER_ICON", kIconScale, [] { return icon_from_grid(art_grid("icons_stats/bolt")); });
    art.add("LUCK_ICON", kIconScale, [] { return icon_from_grid(art_grid("icons_stats/clover")); });
    art.add("AVARICE_ICON", kIconScale,
            [] { return icon_from_grid(art_grid("icons_stats/money_bag")); });
    art.add("AWARENESS_ICON", kIconScale,
            [] { return icon_from_grid(art_grid("icons_stats/eye")); });
    art.add("COLLECTOR_ICON", kIconScale,
            [] { return icon_from_grid(art_grid("icons_stats/magnet")); });
    art.add("PERCEPTION_ICON", kIconScale,
            [] { return icon_from_grid(art_grid("icons_stats/magnifier")); });
    art.add("KEY_ITEMS_ICON", kIconScale,
            [] { return icon_from_grid(art_grid("icons_stats/key")); });
}

}  // namespace gleam
