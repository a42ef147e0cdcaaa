/*
 * Sizes, measures and paints a caption with an optional picture on its left, the pair centred as
 * one block. Measuring and drawing each work out the block's width on their own, so the 12-unit
 * gap and the icon's size have to change in all of these places together. Nothing is kept between
 * calls.
 */
#include "engine/ui/button.h"

#include <algorithm>

#include "engine/text/text_cache.h"
#include "engine/ui/shown_text.h"

namespace gleam {

Vec2 Button::content_minimum_size(TextCache& text) {
    Vec2 t = text.measure(text_, font_);
    // The icon is a square as high as the text. A text measuring 100 by 30 with an icon gives 100
    // + 42 + 48 = 190 wide and 30 + 32 = 62 high.
    double icon_w = icon_ ? t.y + 12.0 : 0.0;
    return {t.x + icon_w + 48.0, t.y + 32.0};
}

ShownText Button::shown_text(TextCache& text, double pixel_scale) {
    if (text_.empty()) {
        return {};
    }
    Vec2 scale = global_transform().scale();
    // The larger axis scale is used, so an unevenly scaled button is measured at its sharper axis.
    double width = shown_width(text, text_, font_, std::max(scale.x, scale.y) * pixel_scale);
    double height = text.line_height(font_);
    // The reported rectangle covers icon and gap as well as the text, since all of it has to fit
    // the button.
    double content = icon_ ? width + height + 12.0 : width;
    return {{{(size().x - content) / 2.0, (size().y - height) / 2.0}, {content, height}}, 1};
}

void Button::draw(DrawContext& ctx, const Transform2D& xform, Color tint) {
    BoxStyle s = style_;
    Vec2 sink{};
    // Disabled reads as dark and muted, never as faint: its text must stay readable (a price
    // the player cannot pay yet is still worth reading).
    if (is_disabled()) {
        s.fill = lerp(s.fill, Color{0.12f, 0.11f, 0.13f, s.fill.a}, 0.7);
    } else if (looks_pressed()) {
        s.fill = s.fill * Color{0.8f, 0.8f, 0.8f, 1.0f};
        s.shadow = 2.0;
        sink = {0.0, 4.0};
    }
    draw_box(ctx.renderer, {sink, size()}, xform, s, tint);
    Color tc = text_color_ * tint;
    if (is_disabled()) {
        tc.a *= 0.75f;
    }
    double x = 0.0;
    double content_w = 0.0;
    ShownLine shown;
    // A reference, so it sees the image assigned to shown below; with an empty text it stays null,
    // which drops the gap and centres the icon alone.
    const ImageRef& img = shown.image;
    if (!text_.empty()) {
        shown = shown_line(ctx, text_, font_, xform);
        content_w = shown.size.x;
    }
    double icon_size = ctx.text.line_height(font_);
    if (icon_) {
        content_w += icon_size + (img ? 12.0 : 0.0);
    }
    x = (size().x - content_w) / 2.0;
    if (icon_) {
        Rect2 src{{}, {static_cast<double>(icon_->width), static_cast<double>(icon_->height)}};
        // The sink offset moves box, icon and text alike, so a held button goes down as one piece.
        ctx.renderer.draw_image(
            icon_, src, {{x, sink.y + (size().y - icon_size) / 2.0}, {icon_size, icon_size}}, xform,
            tint, Filter::Nearest);
        x += icon_size + 12.0;
    }
    if (img) {
        Rect2 src{{}, {static_cast<double>(img->width), static_cast<double>(img->height)}};
        ctx.renderer.draw_image(img, src,
                                {{x, sink.y + (size().y - shown.size.y) / 2.0}, shown.size}, xform,
                                tc, Filter::Linear);
    }
}

}  // namespace gleam
