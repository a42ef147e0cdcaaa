/*
 * Merges palettes, renders a grid with them and, for icons, adds the outline.
 */
#include "game/art/icon_grid.h"

#include <vector>

namespace gleam {

Image picture_from_grid(const ArtGrid& grid, std::initializer_list<PaletteKey> extra) {
    // Order sets priority: sprite_from_grid searches from the back, so `extra` beats the grid's
    // keys, which beat the legend.
    std::vector<PaletteKey> keys(icon_keys().begin(), icon_keys().end());
    keys.insert(keys.end(), grid.keys.begin(), grid.keys.end());
    keys.insert(keys.end(), extra.begin(), extra.end());
    return sprite_from_grid(grid.rows, keys);
}

Image icon_from_grid(const ArtGrid& grid, std::initializer_list<PaletteKey> extra) {
    return outlined(picture_from_grid(grid, extra));
}

}  // namespace gleam
