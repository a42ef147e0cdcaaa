#pragma once

#include <cstdint>
#include <span>

#include "engine/image.h"
#include "game/art/palette.h"

// Small drawing helpers for what code adds to the hand-drawn grids (faces around icons, glows,
// cracks, sheets). Every call clips to the image, and colours are blended over what is there
// (straight alpha), so shapes can be layered freely.
namespace gleam::raster {

void blend_pixel(Image& image, int x, int y, Color color);
void fill_rect(Image& image, int x, int y, int w, int h, Color color);

// Draws `src` over `dst` with its top-left corner at (x, y).
void blit(Image& dst, const Image& src, int x, int y);
// Copies `frames` side by side into one sprite sheet (all frames share the first one's size).
Image horizontal_strip(std::span<const Image> frames);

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
