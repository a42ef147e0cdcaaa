#pragma once

#include "engine/text/font_service.h"

namespace gleam {

// Text metrics without a font file: every character is half the size wide. Used where nothing is
// drawn (unit tests); pictures come back transparent.
class FixedMetricsFonts final : public FontService {
  public:
    Vec2 measure(std::string_view text, const FontStyle& style) override;
    double line_height(const FontStyle& style) override { return style.size * 1.25; }
    ImageRef rasterize(std::string_view text, const FontStyle& style) override;
};

}  // namespace gleam
