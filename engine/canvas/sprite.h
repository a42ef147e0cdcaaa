#pragma once

#include "engine/canvas/canvas_item.h"
#include "engine/image.h"

namespace gleam {

// A picture, or one frame of a grid of pictures, drawn around its position.
class Sprite2D : public Node2D {
  public:
    explicit Sprite2D(std::string name = "Sprite2D", ImageRef texture = nullptr)
        : Node2D(std::move(name)), texture_(std::move(texture)) {}
    std::string_view type_name() const override { return "Sprite2D"; }

    const ImageRef& texture() const { return texture_; }
    void set_texture(ImageRef t) { texture_ = std::move(t); }
    void set_centered(bool c) { centered_ = c; }
    void set_offset(Vec2 o) { offset_ = o; }
    void set_flip_h(bool f) { flip_h_ = f; }
    bool flip_h() const { return flip_h_; }
    void set_filter(Filter f) { filter_ = f; }

    void set_frames(int hframes, int vframes);
    int hframes() const { return hframes_; }
    int vframes() const { return vframes_; }
    int frame() const { return frame_; }
    void set_frame(int f);
    int frame_count() const { return hframes_ * vframes_; }

    // A part of the picture instead of a frame (scrolling backgrounds move it).
    void set_region(std::optional<Rect2> region) { region_ = region; }

    Vec2 frame_size() const;
    void draw(DrawContext& ctx, const Transform2D& xform, Color tint) override;

  private:
    ImageRef texture_;
    bool centered_ = true;
    Vec2 offset_{};
    bool flip_h_ = false;
    Filter filter_ = Filter::Nearest;
    int hframes_ = 1;
    int vframes_ = 1;
    int frame_ = 0;
    std::optional<Rect2> region_;
};

}  // namespace gleam
