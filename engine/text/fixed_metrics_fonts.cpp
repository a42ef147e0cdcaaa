/*
 * Derives text sizes from character count and font size alone, without consulting any glyphs.
 */
#include "engine/text/fixed_metrics_fonts.h"

#include <cmath>

namespace gleam {

Vec2 FixedMetricsFonts::measure(std::string_view text, const FontStyle& style) {
    size_t chars = 0;
    for (unsigned char c : text) {
        chars += (c & 0xC0) != 0x80 ? 1 : 0;  // count UTF-8 lead bytes only
    }
    // Three characters at size 40 measure 60 wide.
    return {static_cast<double>(chars) * style.size * 0.5, line_height(style)};
}

ImageRef FixedMetricsFonts::rasterize(std::string_view text, const FontStyle& style) {
    Vec2 size = measure(text, style);
    // Empty text measures zero wide, hence the minimum of 1.
    return std::make_shared<Image>(std::max(1, static_cast<int>(std::ceil(size.x))),
                                   static_cast<int>(std::ceil(size.y)));
}

}  // namespace gleam
