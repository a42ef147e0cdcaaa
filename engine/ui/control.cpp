/*
 * Works out a control's smallest size, its transform within the parent and its canvas rectangle.
 */
#include "engine/ui/control.h"

#include <algorithm>

namespace gleam {

Vec2 Control::minimum_size(TextCache& text) {
    Vec2 c = content_minimum_size(text);
    return {std::max(c.x, custom_min_.x), std::max(c.y, custom_min_.y)};
}

Transform2D Control::local_transform() const {
    Transform2D to_pivot{{1.0, 0.0}, {0.0, 1.0}, -pivot_};
    // Scaling keeps the pivot still: with position 10, pivot 5 and scale 2, local 5 lands at 15
    // and local 0 at 5.
    return Transform2D::make(position_ + pivot_, 0.0, scale_) * to_pivot;
}

Rect2 Control::global_rect() const {
    Transform2D xf = global_transform();
    Vec2 a = xf.apply({0.0, 0.0});
    Vec2 b = xf.apply(size_);
    // A negative scale swaps the corners, hence the min and abs.
    return {{std::min(a.x, b.x), std::min(a.y, b.y)}, {std::abs(b.x - a.x), std::abs(b.y - a.y)}};
}

}  // namespace gleam
