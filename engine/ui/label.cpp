#include "engine/ui/label.h"

#include <algorithm>
#include <cmath>

#include "engine/text/text_cache.h"

namespace gleam {

Label::Label(std::string name, std::string text)
    : Control(std::move(name)), text_(std::move(text)) {
    set_mouse_filter(MouseFilter::Ignore);
}

const std::vector<std::string>& Label::lines(TextCache& text) {
    double width = autowrap_ ? size().x : 0.0;
    if (width != lines_width_ || text_ != lines_text_ || !(font_ == lines_font_)) {
        lines_ = wrap_text(text_, font_, width, text);
        lines_text_ = text_;
        lines_font_ = font_;
        lines_width_ = width;
    }
    return lines_;
}

Vec2 Label::content_minimum_size(TextCache& text) {
    const auto& ls = lines(text);
    double w = 0.0;
    for (const auto& l : ls) {
        w = std::max(w, text.measure(l, font_).x);
    }
    return {autowrap_ ? 0.0 : w, text.line_height(font_) * static_cast<double>(ls.size())};
}

void Label::draw(DrawContext& ctx, const Transform2D& xform, Color tint) {
    if (text_.empty()) {
        return;
    }
    const auto& ls = lines(ctx.text);
    double lh = ctx.text.line_height(font_);
    double y = align_offset(v_align_, lh * static_cast<double>(ls.size()), size().y);
    Color c = color_ * tint;
    Color shade{0.0f, 0.0f, 0.0f, 0.55f * c.a};
    double drop = std::max(2.0, font_.size / 16.0);
    // Text shown smaller than it is set (the pop-up numbers are set large and scaled down) is
    // rasterised at the size it is shown: a fraction of the pixels, and no coarser on screen.
    FontStyle raster = font_;
    Vec2 shown = xform.scale();
    double shrink = std::max(shown.x, shown.y);
    if (shrink < 1.0 && shrink > 0.0) {
        raster.size = std::max(1, static_cast<int>(std::lround(font_.size * shrink)));
    }
    double grow = static_cast<double>(font_.size) / raster.size;
    for (const auto& line : ls) {
        if (!line.empty()) {
            ImageRef img = ctx.text.line(line, raster);
            Rect2 src{{}, {static_cast<double>(img->width), static_cast<double>(img->height)}};
            Vec2 drawn = src.size * grow;
            double x = align_offset(h_align_, drawn.x, size().x);
            if (shadow_) {
                ctx.renderer.draw_image(img, src, {{x + drop, y + drop}, drawn}, xform, shade,
                                        Filter::Linear);
            }
            ctx.renderer.draw_image(img, src, {{x, y}, drawn}, xform, c, Filter::Linear);
        }
        y += lh;
    }
}

}  // namespace gleam
