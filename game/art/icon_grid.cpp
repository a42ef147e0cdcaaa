#include "game/art/icon_grid.h"

#include <vector>

namespace gleam {

Image icon_from_grid(std::span<const std::string_view> rows,
                     std::initializer_list<PaletteKey> extra) {
    std::vector<PaletteKey> keys(icon_keys().begin(), icon_keys().end());
    keys.insert(keys.end(), extra.begin(), extra.end());
    return outlined(sprite_from_grid(rows, keys));
}

}  // namespace gleam
