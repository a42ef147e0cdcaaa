// Currency icons (their grids in assets/icons_currency.txt), x6.

#include "game/art/art_registry.h"
#include "game/art/art_sets.h"
#include "game/art/icon_grid.h"

namespace gleam {

// Each lambda yields the picture at grid size, with kIconScale passed alongside it; a grid name
// the library lacks throws SpriteGridError only when that lambda runs.
void add_currency_icons(ArtRegistry& art) {
    art.add("CURRENCY_GOLD_ICON", kIconScale,
            [] { return icon_from_grid(art_grid("icons_currency/gold_coin")); });
    art.add("CURRENCY_XP_ICON", kIconScale,
            [] { return icon_from_grid(art_grid("icons_currency/experience_star")); });
    art.add("CURRENCY_INSIGHT_ICON", kIconScale,
            [] { return icon_from_grid(art_grid("icons_currency/insight_gem")); });
}

}  // namespace gleam
