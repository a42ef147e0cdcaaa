/*
 * Draws the points as one polyline when the tail is opaque, otherwise one segment at a time,
 * because alpha and width then vary along the line.
 */
#include "engine/canvas/polyline.h"

namespace gleam {

void Polyline::draw(DrawContext& ctx, const Transform2D& xform, Color tint) {
    if (points_.size() < 2) {
        return;
    }
    Color c = color_ * tint;
    double width = width_ * xform.scale().x;
    if (tail_alpha_ >= 1.0) {
        scratch_.clear();
        for (const Vec2& p : points_) {
            scratch_.push_back(xform.apply(p));
        }
        ctx.renderer.draw_polyline(scratch_, width, c);
        return;
    }
    for (size_t i = 1; i < points_.size(); ++i) {
        // With 3 points and tail alpha 0, t is 0.5 then 1, giving alpha factors 0.5 and 1 and
        // width factors 0.7 and 1.
        double t = static_cast<double>(i) / static_cast<double>(points_.size() - 1);
        Color seg = c;
        seg.a *= static_cast<float>(tail_alpha_ + (1.0 - tail_alpha_) * t);
        scratch_ = {xform.apply(points_[i - 1]), xform.apply(points_[i])};
        ctx.renderer.draw_polyline(scratch_, width * (0.4 + 0.6 * t), seg);
    }
}

}  // namespace gleam
