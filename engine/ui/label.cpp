/*
 * Lays out, measures and paints text, optionally wrapped or set smaller to fit. Measuring and
 * drawing all go through fitted(), which keeps one cached result, so they agree on font and line
 * breaks when called at the same scale. The scale is the larger axis scale times the output pixels
 * per canvas unit.
 */
#include "engine/ui/label.h"

#include <algorithm>

#include "engine/text/text_cache.h"
#include "engine/ui/shown_text.h"

namespace gleam {

Label::Label(std::string name, std::string text)
    : Control(std::move(name)), text_(std::move(text)) {
    set_mouse_filter(MouseFilter::Ignore);
}

namespace {

// Below this a text is no longer worth shrinking: it would not be read.
constexpr int kSmallestFit = 12;

double scale_of(const Transform2D& xform) {
    Vec2 scale = xform.scale();
    return std::max(scale.x, scale.y);
}

}  // namespace

// Compares every input of the last fit and returns the stored result if none changed. The returned
// reference points at that single cache entry, so a later call with other inputs overwrites it.
// Any new setting that affects wrapping or fitting has to join the comparison and the assignments
// below.
const Label::Fitted& Label::fitted(TextCache& text, double shrink) {
    // Only a text that may shrink depends on the scale it lands at.
    if (!shrink_to_fit_) {
        // A fixed value here keeps a changing scale from invalidating the cache of a label that
        // never shrinks.
        shrink = 1.0;
    }
    if (text_ == fitted_text_ && font_ == fitted_for_font_ && size() == fitted_size_ &&
        shrink == fitted_shrink_ && autowrap_ == fitted_wrap_ &&
        shrink_to_fit_ == fitted_shrinks_) {
        return fitted_;
    }
    fitted_text_ = text_;
    fitted_for_font_ = font_;
    fitted_size_ = size();
    fitted_shrink_ = shrink;
    fitted_wrap_ = autowrap_;
    fitted_shrinks_ = shrink_to_fit_;
    const double width = autowrap_ ? size().x : 0.0;
    fitted_.font = font_;
    fitted_.lines = wrap_text(text_, font_, width, text);
    // Each line must fit the width; the total height counts only with autowrap.
    auto fits = [&] {
        for (const auto& line : fitted_.lines) {
            if (shown_width(text, line, fitted_.font, shrink) > size().x) {
                return false;
            }
        }
        return !autowrap_ ||
               text.line_height(fitted_.font) * static_cast<double>(fitted_.lines.size()) <=
                   size().y;
    };
    // Shrinks by a twentieth, at least 1, per step: 40 goes to 38, then 37. It stops at 12 even if
    // the text is still too large, and a font already at 12 or below is left as it is.
    while (shrink_to_fit_ && fitted_.font.size > kSmallestFit && !fits()) {
        fitted_.font.size =
            std::max(kSmallestFit, fitted_.font.size - std::max(1, fitted_.font.size / 20));
        // A smaller font breaks lines at other places, so the text is wrapped again before the
        // next check.
        fitted_.lines = wrap_text(text_, fitted_.font, width, text);
    }
    return fitted_;
}

Vec2 Label::content_minimum_size(TextCache& text) {
    if (shrink_to_fit_) {
        // A shrinking label adapts to its rectangle and so asks for no room of its own.
        return {0.0, 0.0};
    }
    const auto& ls = fitted(text, 1.0).lines;
    double w = 0.0;
    for (const auto& l : ls) {
        w = std::max(w, text.measure(l, font_).x);
    }
    // With autowrap the height follows from the current width, so the width has to be set before
    // this is asked.
    return {autowrap_ ? 0.0 : w, text.line_height(font_) * static_cast<double>(ls.size())};
}

ShownText Label::shown_text(TextCache& text, double pixel_scale) {
    double shrink = scale_of(global_transform()) * pixel_scale;
    const Fitted& fit = fitted(text, shrink);
    // Starts inverted so the first line sets both ends; with no lines the width below is clamped
    // to 0.
    double left = size().x;
    double right = 0.0;
    for (const auto& line : fit.lines) {
        double w = shown_width(text, line, fit.font, shrink);
        double x = align_offset(h_align_, w, size().x);
        left = std::min(left, x);
        right = std::max(right, x + w);
    }
    const int lines = static_cast<int>(fit.lines.size());
    const double height = text.line_height(fit.font) * lines;
    const double top = align_offset(v_align_, height, size().y);
    return {{{left, top}, {std::max(0.0, right - left), height}}, lines};
}

void Label::draw(DrawContext& ctx, const Transform2D& xform, Color tint) {
    if (text_.empty()) {
        return;
    }
    const Fitted& fit = fitted(ctx.text, scale_of(xform) * ctx.pixel_scale);
    const FontStyle& font = fit.font;
    double lh = ctx.text.line_height(font);
    double y = align_offset(v_align_, lh * static_cast<double>(fit.lines.size()), size().y);
    Color c = color_ * tint;
    // The shadow's alpha follows the text's, so both fade together.
    Color shade{0.0f, 0.0f, 0.0f, 0.55f * c.a};
    // A 64-size font drops its shadow by 4 units; 32 and below by 2.
    double drop = std::max(2.0, font.size / 16.0);
    for (const auto& line : fit.lines) {
        if (!line.empty()) {
            ShownLine shown = shown_line(ctx, line, font, xform);
            const ImageRef& img = shown.image;
            Rect2 src{{}, {static_cast<double>(img->width), static_cast<double>(img->height)}};
            double x = align_offset(h_align_, shown.size.x, size().x);
            if (shadow_) {
                ctx.renderer.draw_image(img, src, {{x + drop, y + drop}, shown.size}, xform, shade,
                                        Filter::Linear);
            }
            ctx.renderer.draw_image(img, src, {{x, y}, shown.size}, xform, c, Filter::Linear);
        }
        // Empty lines draw nothing but still take up their height.
        y += lh;
    }
}

}  // namespace gleam
