#pragma once

#include "engine/image.h"
#include "engine/ui/control.h"
#include "engine/ui/style.h"

namespace gleam {

// A backdrop for a group of controls: a styled box, or a picture stretched by nine slices so
// its corners stay crisp at any size.
class Panel : public Control {
  public:
    explicit Panel(std::string name = "Panel") : Control(std::move(name)) {}
    std::string_view type_name() const override { return "Panel"; }

    BoxStyle& style() { return style_; }
    void set_texture(ImageRef t, int slice_margin, double scale = 1.0) {
        texture_ = std::move(t);
        margin_ = slice_margin;
        slice_scale_ = scale;
    }
    void draw(DrawContext& ctx, const Transform2D& xform, Color tint) override;

  private:
    BoxStyle style_;
    ImageRef texture_;
    int margin_ = 0;
    double slice_scale_ = 1.0;
};

}  // namespace gleam
