/*
 * Draws shapes, halos and tints into RGBA images. Rectangles, blits, strips and halos all pass
 * through blend_pixel, which does the clipping and the alpha blending. to_sepia instead rewrites a
 * copy pixel by pixel.
 */
#include "game/art/raster.h"

#include <algorithm>
#include <cmath>

namespace gleam::raster {

void blend_pixel(Image& image, int x, int y, Color color) {
    if (x < 0 || y < 0 || x >= image.width || y >= image.height || color.a <= 0.0f) {
        return;
    }
    if (color.a >= 1.0f) {
        image.set_pixel(x, y, color);
        return;
    }
    Color under = image.pixel(x, y);
    // Past the early returns color.a lies between 0 and 1, so out_a is above 0 and mix can divide
    // by it. Alpha 0.5 over alpha 0.5 gives 0.75, with the top colour weighing 2/3 and the lower
    // one 1/3.
    float out_a = color.a + under.a * (1.0f - color.a);
    auto mix = [&](float top, float bottom) {
        return (top * color.a + bottom * under.a * (1.0f - color.a)) / out_a;
    };
    image.set_pixel(x, y,
                    {mix(color.r, under.r), mix(color.g, under.g), mix(color.b, under.b), out_a});
}

void fill_rect(Image& image, int x, int y, int w, int h, Color color) {
    for (int py = y; py < y + h; ++py) {
        for (int px = x; px < x + w; ++px) {
            blend_pixel(image, px, py, color);
        }
    }
}

void blit(Image& dst, const Image& src, int x, int y) {
    for (int sy = 0; sy < src.height; ++sy) {
        for (int sx = 0; sx < src.width; ++sx) {
            blend_pixel(dst, x + sx, y + sy, src.pixel(sx, sy));
        }
    }
}

Image horizontal_strip(std::span<const Image> frames) {
    if (frames.empty()) {
        return {};
    }
    // Sizes come from the first frame alone; a wider frame would spill into the next slot and a
    // taller one would be cut off.
    int w = frames.front().width;
    Image sheet(w * static_cast<int>(frames.size()), frames.front().height);
    for (size_t i = 0; i < frames.size(); ++i) {
        blit(sheet, frames[i], w * static_cast<int>(i), 0);
    }
    return sheet;
}

void shaded_rect(Image& image, int x, int y, int w, int h, const pal::Ramp& ramp) {
    fill_rect(image, x, y, w, h, ramp.mid);
    // Later fills win at the corners: top right and bottom left end up dark.
    fill_rect(image, x, y, w, 1, ramp.light);
    fill_rect(image, x, y, 1, h, ramp.light);
    fill_rect(image, x, y + h - 1, w, 1, ramp.dark);
    fill_rect(image, x + w - 1, y, 1, h, ramp.dark);
}

void add_glow(Image& image, Color color, int radius) {
    // A snapshot, so halo pixels painted below cannot be taken for opaque ones.
    Image source = image;
    auto opaque = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < source.width && y < source.height &&
               source.rgba[(static_cast<size_t>(y) * source.width + x) * 4 + 3] >= 128;
    };
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            if (source.rgba[(static_cast<size_t>(y) * source.width + x) * 4 + 3] > 0) {
                continue;
            }
            int nearest = radius + 1;
            for (int oy = -radius; oy <= radius; ++oy) {
                for (int ox = -radius; ox <= radius; ++ox) {
                    // The larger of the two offsets, so the halo spreads in squares, diagonals
                    // included.
                    int d = std::max(std::abs(ox), std::abs(oy));
                    if (d < nearest && opaque(x + ox, y + oy)) {
                        nearest = d;
                    }
                }
            }
            if (nearest <= radius) {
                // Fades outward: with radius 3, distances 1, 2 and 3 give about 0.41, 0.28 and
                // 0.14.
                float strength = 0.55f * static_cast<float>(radius + 1 - nearest) / (radius + 1);
                blend_pixel(image, x, y, pal::with_alpha(color, strength));
            }
        }
    }
}

Image to_sepia(const Image& image) {
    Image out = image;
    Color dark = Color::rgb8(60, 40, 28);
    Color light = Color::rgb8(236, 210, 160);
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            Color c = image.pixel(x, y);
            // The weights add up to 1, so luma runs from 0 to 1 like the channels. Pure red has
            // luma 0.3 and becomes about (113, 91, 68).
            double luma = 0.3 * c.r + 0.59 * c.g + 0.11 * c.b;
            Color tone = lerp(dark, light, luma);
            // Without this, transparent pixels would take the opaque alpha of the two tones.
            tone.a = c.a;
            out.set_pixel(x, y, tone);
        }
    }
    return out;
}

}  // namespace gleam::raster
