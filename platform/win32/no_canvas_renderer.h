#pragma once

#include "engine/render/renderer.h"

namespace gleam {

// The renderer of a headless run that could get no OpenGL context (no display to make one on):
// the game runs, lays out and saves as ever, but nothing is drawn, so there is no picture of the
// canvas to take.
class NoCanvasRenderer final : public Renderer {
  public:
    void begin_frame(RenderTarget, Color) override {}
    void end_frame() override {}
    void draw_image(const ImageRef&, Rect2, Rect2, const Transform2D&, Color, Filter) override {}
    void fill_rect(Rect2, const Transform2D&, Color) override {}
    void fill_gradient(Rect2, const Transform2D&, const Color[4]) override {}
    void draw_polyline(const std::vector<Vec2>&, double, Color) override {}
    void push_clip(Rect2) override {}
    void pop_clip() override {}
    Image read_canvas() override { return Image(); }
    size_t draw_calls() const override { return 0; }
};

}  // namespace gleam
