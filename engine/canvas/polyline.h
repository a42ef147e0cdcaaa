#pragma once

#include <vector>

#include "engine/canvas/canvas_item.h"

namespace gleam {

// A line through points in local space, optionally fading from its first point to its last.
class Polyline : public Node2D {
  public:
    using Node2D::Node2D;
    std::string_view type_name() const override { return "Polyline"; }

    std::vector<Vec2>& points() { return points_; }
    const std::vector<Vec2>& points() const { return points_; }
    void add_point(Vec2 p) { points_.push_back(p); }
    void clear_points() { points_.clear(); }
    void set_width(double w) { width_ = w; }
    double width() const { return width_; }
    void set_color(Color c) { color_ = c; }
    // Segments near the first point are drawn with this alpha factor, rising to 1 at the end.
    void set_tail_alpha(double a) { tail_alpha_ = a; }

    void draw(DrawContext& ctx, const Transform2D& xform, Color tint) override;

  private:
    std::vector<Vec2> points_;
    std::vector<Vec2> scratch_;
    double width_ = 10.0;
    Color color_{};
    double tail_alpha_ = 1.0;
};

}  // namespace gleam
