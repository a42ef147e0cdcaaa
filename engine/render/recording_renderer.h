#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/renderer.h"

namespace gleam {

// Keeps a frame's drawing as a list, so that a frame identical to the one on screen can be
// skipped (an idle screen then costs almost nothing) and otherwise replayed onto the real
// renderer.
class RecordingRenderer final : public Renderer {
  public:
    void begin_frame(RenderTarget target, Color clear) override;
    void end_frame() override {}
    void draw_image(const ImageRef& image, Rect2 src, Rect2 dst, const Transform2D& xform,
                    Color modulate, Filter filter) override;
    void fill_rect(Rect2 rect, const Transform2D& xform, Color color) override;
    void fill_gradient(Rect2 rect, const Transform2D& xform, const Color corners[4]) override;
    void draw_polyline(const std::vector<Vec2>& points, double width, Color color) override;
    void push_clip(Rect2 canvas_rect) override;
    void pop_clip() override;
    Image read_canvas() override { return {}; }
    size_t draw_calls() const override { return commands_.size(); }

    // Sums up everything drawn; equal fingerprints mean equal frames.
    uint64_t fingerprint() const { return hash_; }
    void replay(Renderer& target) const;

  private:
    enum class Kind : uint8_t { Image, Rect, Gradient, Polyline, PushClip, PopClip };
    struct Command {
        Kind kind;
        ImageRef image;
        Rect2 src;
        Rect2 dst;
        Transform2D xform;
        Color colors[4];
        Filter filter = Filter::Nearest;
        double width = 0.0;
        size_t first_point = 0;
        size_t point_count = 0;
    };
    void mix(const void* data, size_t size);
    void mix_command(const Command& c);

    RenderTarget target_ = RenderTarget::Window;
    Color clear_{};
    std::vector<Command> commands_;
    std::vector<Vec2> points_;
    uint64_t hash_ = 0;
};

}  // namespace gleam
