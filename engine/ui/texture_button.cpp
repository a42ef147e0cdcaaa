/*
 * Chooses a picture and a tint from the button's state and stretches the picture over the control.
 * Disabled is tested before pressed, so a disabled button does not show its pressed look.
 */
#include "engine/ui/texture_button.h"

namespace gleam {

Vec2 TextureButton::content_minimum_size(TextCache&) {
    if (ignore_size_ || !normal_) {
        return {};
    }
    return {static_cast<double>(normal_->width), static_cast<double>(normal_->height)};
}

void TextureButton::layout(TextCache&) {
    // Applies only while the size is zero, so a size set elsewhere is kept and a later picture
    // does not resize the button.
    if (!ignore_size_ && normal_ && size() == Vec2{}) {
        set_size({static_cast<double>(normal_->width), static_cast<double>(normal_->height)});
    }
}

void TextureButton::draw(DrawContext& ctx, const Transform2D& xform, Color tint) {
    ImageRef img = normal_;
    Color c = tint;
    if (is_disabled()) {
        if (disabled_look_) {
            img = disabled_look_;
        } else {
            // Dims the colour but leaves alpha alone, so the button stays as opaque as its tint.
            c = c * Color{0.5f, 0.5f, 0.5f, 1.0f};
        }
    } else if (looks_pressed()) {
        if (pressed_) {
            img = pressed_;
        } else {
            c = c * Color{0.8f, 0.8f, 0.8f, 1.0f};
        }
    }
    if (!img) {
        return;
    }
    Rect2 src{{}, {static_cast<double>(img->width), static_cast<double>(img->height)}};
    ctx.renderer.draw_image(img, src, {{}, size()}, xform, c, filter_);
}

}  // namespace gleam
