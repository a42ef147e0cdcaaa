#pragma once

#include <initializer_list>
#include <span>
#include <string_view>

#include "engine/image.h"
#include "game/art/palette.h"
#include "game/art/pixel_sprite.h"

namespace gleam {

// Icons are 16 x 16 grids (one pixel of margin for the outline) enlarged x6 to 96 x 96.
inline constexpr int kIconScale = 6;

// A grid drawn with the shared keys plus `extra`, then outlined.
Image icon_from_grid(std::span<const std::string_view> rows,
                     std::initializer_list<PaletteKey> extra = {});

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
