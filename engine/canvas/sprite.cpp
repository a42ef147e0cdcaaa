/*
 * Selects a source rectangle, either the explicit region or one cell of the frame grid, and draws
 * it at that rectangle's own size.
 */
#include "engine/canvas/sprite.h"

#include <algorithm>

namespace gleam {

void Sprite2D::set_frames(int hframes, int vframes) {
    // At least one column and row keep the later divisions valid, and the frame is clamped again
    // because the new grid may be smaller.
    hframes_ = std::max(1, hframes);
    vframes_ = std::max(1, vframes);
    frame_ = std::clamp(frame_, 0, frame_count() - 1);
}

void Sprite2D::set_frame(int f) {
    frame_ = std::clamp(f, 0, frame_count() - 1);
}

Vec2 Sprite2D::frame_size() const {
    if (!texture_) {
        return {};
    }
    if (region_) {
        return region_->size;
    }
    return {static_cast<double>(texture_->width) / hframes_,
            static_cast<double>(texture_->height) / vframes_};
}

void Sprite2D::draw(DrawContext& ctx, const Transform2D& xform, Color tint) {
    if (!texture_) {
        return;
    }
    Vec2 size = frame_size();
    // Frames run left to right, then down: with 4 columns, frame 6 is column 2, row 1.
    Rect2 src = region_ ? *region_
                        : Rect2{{(frame_ % hframes_) * size.x, (frame_ / hframes_) * size.y}, size};
    Vec2 origin = (centered_ ? size * -0.5 : Vec2{}) + offset_;
    Transform2D xf = xform;
    if (flip_h_) {
        xf = xform * Transform2D{{-1.0, 0.0}, {0.0, 1.0}, {}};
    }
    ctx.renderer.draw_image(texture_, src, {origin, size}, xf, tint, filter_);
}

}  // namespace gleam
