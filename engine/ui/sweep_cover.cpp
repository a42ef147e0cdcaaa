/*
 * Covers the canvas from the top down by a fraction derived from the sweep position, as a solid
 * part with a fading band below it.
 */
#include "engine/ui/sweep_cover.h"

#include <algorithm>

#include "engine/render/renderer.h"

namespace gleam {

SweepCover::SweepCover(std::string name) : Control(std::move(name)) {
    set_size({kCanvasWidth, kCanvasHeight});
    set_mouse_filter(MouseFilter::Ignore);
}

double SweepCover::covered_fraction() const {
    // Position 1.0 gives 0, 0.0 gives 0.4 and -1.5 gives 1.
    return std::clamp((1.0 - position_) / 2.5, 0.0, 1.0);
}

void SweepCover::draw(DrawContext& ctx, const Transform2D& xform, Color tint) {
    double f = covered_fraction();
    if (f <= 0.0) {
        return;
    }
    // The solid part grows from the top; a feathered band below it softens the edge.
    const double band = 220.0;
    // Runs from -band to the full height, so the band slides in and out completely. On a canvas
    // 1000 high, half covered gives 1220 * 0.5 - 220 = 390 solid, fading out at 610.
    double solid = (kCanvasHeight + band) * f - band;
    Color black = color_ * tint;
    Color clear = black;
    clear.a = 0.0f;
    if (solid > 0.0) {
        ctx.renderer.fill_rect({{0.0, 0.0}, {kCanvasWidth, solid}}, xform, black);
    }
    double top = std::max(0.0, solid);
    double bottom = solid + band;
    if (bottom > top) {
        const Color corners[4] = {black, black, clear, clear};
        ctx.renderer.fill_gradient({{0.0, top}, {kCanvasWidth, bottom - top}}, xform, corners);
    }
}

}  // namespace gleam
