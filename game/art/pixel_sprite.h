#pragma once

#include <span>
#include <stdexcept>
#include <string_view>

#include "engine/image.h"
#include "game/art/palette.h"

namespace gleam {

// One character of a sprite grid and the colour it stands for.
struct PaletteKey {
    char symbol;
    Color color;
};

// A grid that cannot become a picture: ragged rows, an unknown character, nothing to draw.
class SpriteGridError : public std::invalid_argument {
  public:
    using std::invalid_argument::invalid_argument;
};

struct SpriteOptions {
    int scale = 1;
    bool flip_horizontal = false;
};

// Builds an image from rows of characters: '.' and ' ' are transparent, every other character
// must be in `palette` (a later key overrides an earlier one, so a sprite can recolour a shared
// key set). Throws SpriteGridError naming the row and column of the first fault.
Image sprite_from_grid(std::span<const std::string_view> rows, std::span<const PaletteKey> palette,
                       SpriteOptions options = {});

// Nearest-neighbour enlargement by a whole factor, so pixels stay crisp.
Image scale_nearest(const Image& image, int factor);
Image flip_horizontal(const Image& image);

// Paints `outline` into every transparent pixel that touches an opaque one (4-neighbourhood).
// The outline stays inside the canvas, so a grid leaves a one-pixel transparent margin for it.
Image outlined(const Image& image, Color outline = pal::OUTLINE);

// Keys shared by all hand-drawn grids: the legend of the art assets.
std::span<const PaletteKey> icon_keys();

}  // namespace gleam
