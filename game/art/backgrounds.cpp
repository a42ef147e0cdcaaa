// The three scenery tiles: the cave (gold mode), the camp fields (experience mode) and the
// boss arena (challenge bosses), drawn in assets/backgrounds.txt.
#include "game/art/backgrounds.h"

#include <utility>

#include "game/art/art_registry.h"
#include "game/art/art_sets.h"
#include "game/art/icon_grid.h"

namespace gleam {

void add_backgrounds(ArtRegistry& art) {
    for (auto [name, grid] : {std::pair{"CAVE_BG", "backgrounds/cave"},
                              {"CAMP_BG", "backgrounds/camp"},
                              {"BOSS_BG", "backgrounds/boss"}}) {
        art.add(name, kBackgroundScale,
                [grid = grid] { return picture_from_grid(art_grid(grid)); });
    }
}

}  // namespace gleam
