/*
 * Two controls that paint their own rectangle, one from a shared image and one from a flat colour.
 * The setters only store values, which a later draw picks up.
 */
#pragma once

#include "engine/image.h"
#include "engine/ui/control.h"

namespace gleam {

enum class Stretch { Scale, KeepCentered, KeepAspectCentered, Tile };

// A picture filling the control's rectangle.
class TextureRect : public Control {
  public:
    explicit TextureRect(std::string name = "TextureRect", ImageRef texture = nullptr);
    std::string_view type_name() const override { return "TextureRect"; }

    const ImageRef& texture() const { return texture_; }
    // Null may be passed, as it is also the constructor's default.
    void set_texture(ImageRef t) { texture_ = std::move(t); }
    void set_stretch(Stretch s) { stretch_ = s; }
    void set_filter(Filter f) { filter_ = f; }
    void set_flip_h(bool f) { flip_h_ = f; }

    void layout(TextCache& text) override;
    void draw(DrawContext& ctx, const Transform2D& xform, Color tint) override;

  private:
    ImageRef texture_;
    Stretch stretch_ = Stretch::Scale;
    Filter filter_ = Filter::Nearest;
    bool flip_h_ = false;
};

// A solid colour.
class ColorRect : public Control {
  public:
    explicit ColorRect(std::string name = "ColorRect", Color c = {})
        : Control(std::move(name)), color_(c) {
        set_mouse_filter(MouseFilter::Ignore);
    }
    std::string_view type_name() const override { return "ColorRect"; }
    void set_color(Color c) { color_ = c; }
    Color color() const { return color_; }
    void draw(DrawContext& ctx, const Transform2D& xform, Color tint) override {
        // The rectangle is in local coordinates and `xform` carries it to its place. The tint is
        // multiplied in per draw, so color() still returns what was set.
        ctx.renderer.fill_rect({{}, size()}, xform, color_ * tint);
    }

  private:
    Color color_;
};

}  // namespace gleam
