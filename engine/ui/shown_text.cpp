#include "engine/ui/shown_text.h"

#include <algorithm>
#include <cmath>

#include "engine/text/text_cache.h"

namespace gleam {

ShownLine shown_line(DrawContext& ctx, std::string_view text, const FontStyle& font,
                     const Transform2D& xform) {
    FontStyle raster = font;
    Vec2 scale = xform.scale();
    double shrink = std::max(scale.x, scale.y) * ctx.pixel_scale;
    if (shrink < 1.0 && shrink > 0.0) {
        raster.size = std::max(1, static_cast<int>(std::lround(font.size * shrink)));
    }
    ShownLine shown{ctx.text.line(text, raster), {}};
    double grow = static_cast<double>(font.size) / raster.size;
    shown.size = {shown.image->width * grow, shown.image->height * grow};
    return shown;
}

}  // namespace gleam
