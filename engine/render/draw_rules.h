#pragma once

#include <algorithm>
#include <cmath>

#include "engine/math.h"

namespace gleam {

// What every renderer decides alike about a draw, so that their pictures agree.

// A tint above 1 brightens: the part above 1 is added in a second, additive pass.
inline Color tint_excess(Color c) {
    return {std::max(0.0f, c.r - 1.0f), std::max(0.0f, c.g - 1.0f), std::max(0.0f, c.b - 1.0f),
            c.a};
}

inline bool tint_brightens(Color c) {
    return c.r > 1.0f || c.g > 1.0f || c.b > 1.0f;
}

// The overlap of two rectangles; empty (zero size) where they do not meet.
inline Rect2 overlap_of(Rect2 a, Rect2 b) {
    Vec2 lo{std::max(a.position.x, b.position.x), std::max(a.position.y, b.position.y)};
    Vec2 hi{std::min(a.end().x, b.end().x), std::min(a.end().y, b.end().y)};
    return {lo, {std::max(0.0, hi.x - lo.x), std::max(0.0, hi.y - lo.y)}};
}

// Neither turned nor mirrored.
inline bool is_upright(const Transform2D& xf) {
    return xf.x.y == 0.0 && xf.y.x == 0.0 && xf.x.x > 0.0 && xf.y.y > 0.0;
}

// A source region on whole texels: a copy of it needs no filtering across texel edges.
inline bool takes_whole_texels(Rect2 src) {
    auto whole = [](double v) { return v == std::floor(v); };
    return whole(src.position.x) && whole(src.position.y) && whole(src.size.x) && whole(src.size.y);
}

}  // namespace gleam
