/*
 * Brings enlarged art back to one pixel per square, and draws art enlarged afresh in the middle of
 * an opaque square icon. native_pixels crops first and then looks for the block size; draw_icon
 * picks its scale from the size of the art it is given.
 */
#include "app/tools/icon_drawing.h"

#include <algorithm>

namespace gleam {

namespace {

Image crop_to_opaque(const Image& art) {
    // The bounds start inside out, so the first visible pixel sets all four; `right` still at -1
    // means there was none.
    int left = art.width, top = art.height, right = -1, bottom = -1;
    for (int y = 0; y < art.height; ++y) {
        for (int x = 0; x < art.width; ++x) {
            if (art.pixel(x, y).a > 0.0f) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    if (right < 0) {
        return art;
    }
    Image cropped(right - left + 1, bottom - top + 1);
    for (int y = 0; y < cropped.height; ++y) {
        for (int x = 0; x < cropped.width; ++x) {
            cropped.set_pixel(x, y, art.pixel(left + x, top + y));
        }
    }
    return cropped;
}

// Whether the picture is made of uniform `block` by `block` squares.
bool made_of_blocks(const Image& art, int block) {
    if (art.width % block != 0 || art.height % block != 0) {
        return false;
    }
    for (int y = 0; y < art.height; ++y) {
        for (int x = 0; x < art.width; ++x) {
            if (art.pixel(x, y) != art.pixel(x - x % block, y - y % block)) {
                return false;
            }
        }
    }
    return true;
}

}  // namespace

Image native_pixels(const Image& art) {
    const Image cropped = crop_to_opaque(art);
    // Tried from the largest down, since art enlarged by 4 is made of blocks of 2 as well. With 4
    // found, a 24 by 32 crop becomes 6 by 8.
    int block = std::min(cropped.width, cropped.height);
    while (block > 1 && !made_of_blocks(cropped, block)) {
        --block;
    }
    Image native(cropped.width / block, cropped.height / block);
    for (int y = 0; y < native.height; ++y) {
        for (int x = 0; x < native.width; ++x) {
            native.set_pixel(x, y, cropped.pixel(x * block, y * block));
        }
    }
    return native;
}

Image draw_icon(const Image& art, int side, double fill) {
    Image icon(side, side);
    const Color backdrop = Color::rgb8(20, 16, 28);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            icon.set_pixel(x, y, backdrop);
        }
    }
    // With art 20 pixels on its longer side, side 192 and fill 0.9 leave 172 pixels, so the scale
    // is 8, the picture 160 and the margin 16.
    const int scale = std::max(1, static_cast<int>(side * fill) / std::max(art.width, art.height));
    // At scale 1 the art can still exceed the icon; it then loses its right and bottom edges.
    const int width = std::min(side, art.width * scale);
    const int height = std::min(side, art.height * scale);
    const int left = (side - width) / 2;
    const int top = (side - height) / 2;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const Color c = art.pixel(x / scale, y / scale);
            if (c.a <= 0.0f) {
                continue;
            }
            const Color under = icon.pixel(left + x, top + y);
            icon.set_pixel(left + x, top + y,
                           Color{under.r + (c.r - under.r) * c.a, under.g + (c.g - under.g) * c.a,
                                 under.b + (c.b - under.b) * c.a, 1.0f});
        }
    }
    return icon;
}

}  // namespace gleam
