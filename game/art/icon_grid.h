#pragma once

#include <initializer_list>

#include "engine/image.h"
#include "game/art/grid_library.h"
#include "game/art/palette.h"
#include "game/art/pixel_sprite.h"

namespace gleam {

// Icons are 16 x 16 grids (one pixel of margin for the outline) enlarged x6 to 96 x 96.
inline constexpr int kIconScale = 6;

// A grid drawn with the shared legend, the grid's own keys and then `extra` (the colours its
// drawing code chooses).
Image picture_from_grid(const ArtGrid& grid, std::initializer_list<PaletteKey> extra = {});
// The same, outlined.
Image icon_from_grid(const ArtGrid& grid, std::initializer_list<PaletteKey> extra = {});

// The keys 'L', 'M' and 'D' bound to a ramp's light, mid and dark shades: one grid, many
// materials (potion liquids, crystal tiers).
inline PaletteKey ramp_light(const pal::Ramp& r) {
    return {'L', r.light};
}
inline PaletteKey ramp_mid(const pal::Ramp& r) {
    return {'M', r.mid};
}
inline PaletteKey ramp_dark(const pal::Ramp& r) {
    return {'D', r.dark};
}

}  // namespace gleam
