#pragma once

#include <string_view>

#include "engine/image.h"
#include "engine/math.h"

namespace gleam {

struct FontStyle {
    int size = 40;  // pixel height in logical canvas units
    bool italic = false;
    bool bold = false;
    bool operator==(const FontStyle&) const = default;
};

// Measures and rasterises one line of UTF-8 text. Glyphs come back white with coverage in alpha,
// so one picture serves every colour through the draw tint. Callers cache the pictures.
class FontService {
  public:
    virtual ~FontService() = default;
    virtual Vec2 measure(std::string_view text, const FontStyle& style) = 0;
    virtual double line_height(const FontStyle& style) = 0;
    virtual ImageRef rasterize(std::string_view text, const FontStyle& style) = 0;
};

}  // namespace gleam
