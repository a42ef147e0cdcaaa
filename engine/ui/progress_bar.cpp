/*
 * Turns a value into a share of its range and paints that share from the left, with pictures if
 * both are set and with plain rectangles otherwise.
 */
#include "engine/ui/progress_bar.h"

#include <algorithm>

namespace gleam {

void ProgressBar::set_value(double v) {
    // Clamps to the range in force now, so set the range first; the minimum must not exceed the
    // maximum.
    value_ = std::clamp(v, min_, max_);
}

double ProgressBar::ratio() const {
    // An empty range reads as 0 instead of dividing by zero.
    return max_ > min_ ? (value_ - min_) / (max_ - min_) : 0.0;
}

void ProgressBar::draw(DrawContext& ctx, const Transform2D& xform, Color tint) {
    double r = ratio();
    if (under_ && progress_) {
        Vec2 us{static_cast<double>(under_->width), static_cast<double>(under_->height)};
        ctx.renderer.draw_image(under_, {{}, us}, {{}, size()}, xform, tint, Filter::Nearest);
        Vec2 ps{static_cast<double>(progress_->width), static_cast<double>(progress_->height)};
        if (r > 0.0) {
            // Source and target are cut by the same ratio, so the picture is uncovered, not
            // squeezed: at 0.25 a 200-pixel picture shows its first 50.
            ctx.renderer.draw_image(progress_, {{}, {ps.x * r, ps.y}},
                                    {{}, {size().x * r, size().y}}, xform, fill_ * tint,
                                    Filter::Nearest);
        }
        return;
    }
    ctx.renderer.fill_rect({{}, size()}, xform, background_ * tint);
    // A quarter of the height, at most 6, so a thin bar keeps half its height for the fill.
    double inset = std::min(6.0, size().y / 4.0);
    Rect2 inner{{inset, inset}, {(size().x - 2 * inset) * r, size().y - 2 * inset}};
    if (inner.size.x > 0) {
        ctx.renderer.fill_rect(inner, xform, fill_ * tint);
        ctx.renderer.fill_rect({inner.position, {inner.size.x, inner.size.y * 0.3}}, xform,
                               Color{1, 1, 1, 0.25f} * tint);
    }
}

}  // namespace gleam
