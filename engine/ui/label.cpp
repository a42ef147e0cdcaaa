#include "engine/ui/label.h"

#include <algorithm>

#include "engine/text/text_cache.h"
#include "engine/ui/shown_text.h"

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

Vec2 Label::shown_text_size(TextCache& text, double pixel_scale) {
    Vec2 scale = global_transform().scale();
    double shrink = std::max(scale.x, scale.y) * pixel_scale;
    double widest = 0.0;
    for (const auto& line : lines(text)) {
        widest = std::max(widest, shown_width(text, line, font_, shrink));
    }
    return {widest, text.line_height(font_) * static_cast<double>(lines(text).size())};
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
    for (const auto& line : ls) {
        if (!line.empty()) {
            ShownLine shown = shown_line(ctx, line, font_, xform);
            const ImageRef& img = shown.image;
            Rect2 src{{}, {static_cast<double>(img->width), static_cast<double>(img->height)}};
            double x = align_offset(h_align_, shown.size.x, size().x);
            if (shadow_) {
                ctx.renderer.draw_image(img, src, {{x + drop, y + drop}, shown.size}, xform, shade,
                                        Filter::Linear);
            }
            ctx.renderer.draw_image(img, src, {{x, y}, shown.size}, xform, c, Filter::Linear);
        }
        y += lh;
    }
}

}  // namespace gleam
