/*
 * Picks the font size text is rasterised at and scales the result back to local units. Drawing and
 * measuring share raster_font, so a line is aligned with the same size it is drawn with.
 */
#include "engine/ui/shown_text.h"

#include <algorithm>
#include <cmath>

#include "engine/text/text_cache.h"

namespace gleam {

namespace {

FontStyle raster_font(const FontStyle& font, double shrink) {
    FontStyle raster = font;
    if (shrink < 1.0 && shrink > 0.0) {
        // Size 48 at shrink 0.3 gives 14.4, rounded to 14; the floor of 1 keeps the later
        // divisions by this size valid.
        raster.size = std::max(1, static_cast<int>(std::lround(font.size * shrink)));
    }
    return raster;
}

}  // namespace

ShownLine shown_line(DrawContext& ctx, std::string_view text, const FontStyle& font,
                     const Transform2D& xform) {
    Vec2 scale = xform.scale();
    // The larger axis decides, so uneven scaling does not leave either axis short of pixels.
    FontStyle raster = raster_font(font, std::max(scale.x, scale.y) * ctx.pixel_scale);
    ShownLine shown{ctx.text.line(text, raster), {}};
    double grow = static_cast<double>(font.size) / raster.size;
    shown.size = {shown.image->width * grow, shown.image->height * grow};
    return shown;
}

double shown_width(TextCache& text, std::string_view line, const FontStyle& font, double shrink) {
    FontStyle raster = raster_font(font, shrink);
    return text.measure(line, raster).x * static_cast<double>(font.size) / raster.size;
}

}  // namespace gleam
