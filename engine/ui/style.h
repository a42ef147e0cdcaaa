#pragma once

#include "engine/math.h"
#include "engine/render/renderer.h"

namespace gleam {

// A flat box with a border and a soft drop shadow: panels and text buttons.
struct BoxStyle {
    Color fill{0.16f, 0.13f, 0.2f, 0.94f};
    Color border{0.05f, 0.04f, 0.07f, 1.0f};
    Color highlight{1.0f, 1.0f, 1.0f, 0.10f};  // a lighter top edge: light comes from above
    double border_width = 6.0;
    double shadow = 8.0;
};

void draw_box(Renderer& r, Rect2 rect, const Transform2D& xform, const BoxStyle& style, Color tint);

}  // namespace gleam
