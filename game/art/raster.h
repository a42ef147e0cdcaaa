#pragma once

#include <cstdint>
#include <span>

#include "engine/image.h"
#include "game/art/palette.h"

// Small drawing helpers for building pictures in code. Every call clips to the image, and
// colours are blended over what is there (straight alpha), so shapes can be layered freely.
namespace gleam::raster {

void blend_pixel(Image& image, int x, int y, Color color);
void fill_rect(Image& image, int x, int y, int w, int h, Color color);
void fill_ellipse(Image& image, double cx, double cy, double rx, double ry, Color color);
void draw_line(Image& image, int x0, int y0, int x1, int y1, Color color);

// A top-to-bottom gradient through `stops`, quantised to `bands` flat colours with an ordered
// dither between neighbouring bands: the banded look of pixel art rather than a smooth blend.
void vertical_gradient(Image& image, int x, int y, int w, int h, std::span<const Color> stops,
                       int bands);

// 4x4 ordered-dither threshold in [0, 1) for a pixel; used wherever shading steps are dithered.
double dither_threshold(int x, int y);

// Draws `src` over `dst` with its top-left corner at (x, y).
void blit(Image& dst, const Image& src, int x, int y);
// Same, but columns that fall off either side re-enter on the other: for seamless tiles.
void blit_wrapped_x(Image& dst, const Image& src, int x, int y);

// Copies `frames` side by side into one sprite sheet (all frames share the first one's size).
Image horizontal_strip(std::span<const Image> frames);

// An ellipse lit from the top left: the ramp's light shade on the upper-left part, its dark
// shade on the lower-right rim, dithered where the shades meet.
void shaded_ellipse(Image& image, double cx, double cy, double rx, double ry,
                    const pal::Ramp& ramp);
// A box lit from the top left: light top and left edge, dark bottom and right edge.
void shaded_rect(Image& image, int x, int y, int w, int h, const pal::Ramp& ramp);

// Soft translucent halo of `color` in the transparent pixels within `radius` of opaque ones.
void add_glow(Image& image, Color color, int radius);

// Deterministic random numbers, so a picture looks the same on every machine and every run.
class ArtRandom {
  public:
    explicit ArtRandom(uint32_t seed) : state_(seed * 2654435761u + 1u) {}
    uint32_t next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return state_;
    }
    double unit() { return (next() >> 8) / 16777216.0; }
    int range(int low, int high) {
        return low + static_cast<int>(next() % static_cast<uint32_t>(high - low + 1));
    }

  private:
    uint32_t state_;
};

// The picture in faded brown tones, keeping its alpha: a hint of something not yet owned.
Image to_sepia(const Image& image);

}  // namespace gleam::raster
