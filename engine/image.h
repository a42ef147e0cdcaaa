#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math.h"

namespace gleam {

// A picture in memory, straight (not premultiplied) RGBA, 8 bits per channel, rows top to bottom.
// Renderers upload it once and cache the texture under `id`, so an image is immutable once shared.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;
    uint64_t id = next_id();

    Image() = default;
    Image(int w, int h) : width(w), height(h), rgba(static_cast<size_t>(w) * h * 4, 0) {}

    void set_pixel(int px, int py, Color c) {
        uint8_t* p = &rgba[(static_cast<size_t>(py) * width + px) * 4];
        p[0] = to_byte(c.r);
        p[1] = to_byte(c.g);
        p[2] = to_byte(c.b);
        p[3] = to_byte(c.a);
    }
    Color pixel(int px, int py) const {
        const uint8_t* p = &rgba[(static_cast<size_t>(py) * width + px) * 4];
        return Color::rgb8(p[0], p[1], p[2], p[3]);
    }

  private:
    static uint8_t to_byte(float v) {
        return static_cast<uint8_t>(v <= 0.0f ? 0 : v >= 1.0f ? 255 : v * 255.0f + 0.5f);
    }
    static uint64_t next_id() {
        static uint64_t counter = 0;
        return ++counter;
    }
};

using ImageRef = std::shared_ptr<const Image>;

}  // namespace gleam
