// Expedition pictures: the passed and failed marks of the summary (PASSED_ICON, FAILED_ICON) and
// the parchment of the artifact map (ARTIFACT_MAP), on which the screen places the key items
// found; all are grids in assets/expedition_art.txt.

#include "game/art/art_registry.h"
#include "game/art/art_sets.h"
#include "game/art/icon_grid.h"

namespace gleam {

void add_expedition_art(ArtRegistry& art) {
    art.add("PASSED_ICON", kIconScale,
            [] { return icon_from_grid(art_grid("expedition_art/passed")); });
    art.add("FAILED_ICON", kIconScale,
            [] { return icon_from_grid(art_grid("expedition_art/failed")); });
    art.add("ARTIFACT_MAP", 6,
            [] { return picture_from_grid(art_grid("expedition_art/artifact_map")); });
}

}  // namespace gleam
