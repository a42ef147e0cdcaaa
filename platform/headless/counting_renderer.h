/*
 * Keeps a list of the draw calls of the current frame in place of drawing them. begin_frame
 * empties the list and resets the clip depth, the draw methods append to it, and end_frame leaves
 * it alone, so a test can read calls() until the next begin_frame.
 */
#pragma once

#include <vector>

#include "engine/render/renderer.h"

namespace gleam {

// Draws nothing and remembers what it was asked to draw: the renderer of unit tests.
class CountingRenderer final : public Renderer {
  public:
    struct Call {
        enum class Kind { Image, Rect, Gradient, Polyline } kind;
        Rect2 dst;
        Transform2D xform;
        Color color;
        ImageRef image;
    };

    void begin_frame(RenderTarget, Color) override {
        calls_.clear();
        clip_depth_ = 0;
    }
    void end_frame() override {}
    void draw_image(const ImageRef& image, Rect2, Rect2 dst, const Transform2D& xform,
                    Color modulate, Filter) override {
        calls_.push_back({Call::Kind::Image, dst, xform, modulate, image});
    }
    void fill_rect(Rect2 rect, const Transform2D& xform, Color color) override {
        calls_.push_back({Call::Kind::Rect, rect, xform, color, nullptr});
    }
    void fill_gradient(Rect2 rect, const Transform2D& xform, const Color corners[4]) override {
        // Only the first of the four corner colours is kept, so a test cannot tell apart gradients
        // that differ in the other three.
        calls_.push_back({Call::Kind::Gradient, rect, xform, corners[0], nullptr});
    }
    void draw_polyline(const std::vector<Vec2>&, double, Color color) override {
        // The points and the width are dropped: dst and xform hold their defaults here.
        calls_.push_back({Call::Kind::Polyline, {}, {}, color, nullptr});
    }
    // Matched pushes and pops bring the depth back to 0, and a surplus pop makes it negative.
    void push_clip(Rect2) override { ++clip_depth_; }
    void pop_clip() override { --clip_depth_; }
    Image read_canvas() override { return Image(1, 1); }
    size_t draw_calls() const override { return calls_.size(); }

    const std::vector<Call>& calls() const { return calls_; }
    int clip_depth() const { return clip_depth_; }

  private:
    std::vector<Call> calls_;
    int clip_depth_ = 0;
};

}  // namespace gleam
