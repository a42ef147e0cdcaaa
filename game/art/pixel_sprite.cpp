/*
 * Turns character grids into RGBA images and enlarges, mirrors or outlines such images.
 * sprite_from_grid validates while it paints, then passes the result through flip_horizontal and
 * scale_nearest as its options ask. These steps return new images and leave their input untouched,
 * so they can be chained freely.
 */
#include "game/art/pixel_sprite.h"

#include "game/art/grid_library.h"

#include <string>

namespace gleam {

namespace {

bool is_transparent_symbol(char c) {
    return c == '.' || c == ' ';
}

// Searches from the back so that the last key for a symbol wins. The pointer refers into the
// caller's palette and is null when the symbol is missing.
const Color* find_key(std::span<const PaletteKey> palette, char symbol) {
    for (auto it = palette.rbegin(); it != palette.rend(); ++it) {
        if (it->symbol == symbol) {
            return &it->color;
        }
    }
    return nullptr;
}

// Outside the image counts as not opaque, so neighbours of edge pixels can be probed without
// bounds checks.
bool opaque_at(const Image& image, int x, int y) {
    if (x < 0 || y < 0 || x >= image.width || y >= image.height) {
        return false;
    }
    return image.rgba[(static_cast<size_t>(y) * image.width + x) * 4 + 3] >= 128;
}

}  // namespace

Image sprite_from_grid(std::span<const std::string_view> rows, std::span<const PaletteKey> palette,
                       SpriteOptions options) {
    if (rows.empty() || rows.front().empty()) {
        throw SpriteGridError("sprite grid is empty");
    }
    if (options.scale < 1) {
        throw SpriteGridError("sprite scale must be at least 1, got " +
                              std::to_string(options.scale));
    }
    int width = static_cast<int>(rows.front().size());
    Image image(width, static_cast<int>(rows.size()));
    for (size_t y = 0; y < rows.size(); ++y) {
        std::string_view row = rows[y];
        if (static_cast<int>(row.size()) != width) {
            throw SpriteGridError("sprite grid row " + std::to_string(y) + " is " +
                                  std::to_string(row.size()) + " wide, expected " +
                                  std::to_string(width) + " like row 0");
        }
        for (int x = 0; x < width; ++x) {
            char symbol = row[static_cast<size_t>(x)];
            // Tested before the palette, so a key for '.' or ' ' would have no effect.
            if (is_transparent_symbol(symbol)) {
                continue;
            }
            const Color* color = find_key(palette, symbol);
            if (color == nullptr) {
                throw SpriteGridError("sprite grid row " + std::to_string(y) + " column " +
                                      std::to_string(x) + ": character '" + std::string(1, symbol) +
                                      "' is not in the palette");
            }
            image.set_pixel(x, static_cast<int>(y), *color);
        }
    }
    // Mirroring before enlarging gives the same picture as the reverse order, with fewer pixels to
    // copy.
    if (options.flip_horizontal) {
        image = flip_horizontal(image);
    }
    return options.scale == 1 ? image : scale_nearest(image, options.scale);
}

Image scale_nearest(const Image& image, int factor) {
    if (factor < 1) {
        throw SpriteGridError("scale factor must be at least 1, got " + std::to_string(factor));
    }
    Image out(image.width * factor, image.height * factor);
    for (int y = 0; y < out.height; ++y) {
        // Integer division picks the source row: with factor 6, output rows 0 to 5 read row 0, and
        // row 6 reads row 1.
        const uint8_t* src_row = &image.rgba[static_cast<size_t>(y / factor) * image.width * 4];
        uint8_t* dst = &out.rgba[static_cast<size_t>(y) * out.width * 4];
        for (int x = 0; x < out.width; ++x) {
            const uint8_t* src = src_row + static_cast<size_t>(x / factor) * 4;
            std::copy(src, src + 4, dst + static_cast<size_t>(x) * 4);
        }
    }
    return out;
}

// Column x lands in width - 1 - x, so in a 16-wide image column 0 goes to 15.
Image flip_horizontal(const Image& image) {
    Image out(image.width, image.height);
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            const uint8_t* src = &image.rgba[(static_cast<size_t>(y) * image.width + x) * 4];
            uint8_t* dst =
                &out.rgba[(static_cast<size_t>(y) * image.width + (image.width - 1 - x)) * 4];
            std::copy(src, src + 4, dst);
        }
    }
    return out;
}

Image outlined(const Image& image, Color outline) {
    // Neighbours are read from `image` and painted into `out`; in one shared buffer, fresh outline
    // pixels would count as opaque and the outline would spread.
    Image out = image;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            // Any alpha above 0 blocks the outline, but a neighbour needs 128 to cause it: a pixel
            // with alpha 60 is neither covered nor outlined.
            bool already_painted =
                image.rgba[(static_cast<size_t>(y) * image.width + x) * 4 + 3] > 0;
            if (already_painted) {
                continue;
            }
            if (opaque_at(image, x - 1, y) || opaque_at(image, x + 1, y) ||
                opaque_at(image, x, y - 1) || opaque_at(image, x, y + 1)) {
                out.set_pixel(x, y, outline);
            }
        }
    }
    return out;
}

// The first use parses the asset files, so this can throw ArtAssetError.
std::span<const PaletteKey> icon_keys() {
    return art_grids().legend();
}

}  // namespace gleam
