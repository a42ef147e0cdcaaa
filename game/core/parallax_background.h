#pragma once

#include "engine/canvas/canvas_item.h"
#include "engine/image.h"

namespace gleam {

// A scenery picture filling the canvas height and repeating sideways; while scrolling is on it
// drifts 20 pixels per second to the left.
class ParallaxBackground : public Node2D {
  public:
    static constexpr double kScrollSpeed = 20.0;

    ParallaxBackground(std::string name, ImageRef picture);
    std::string_view type_name() const override { return "ParallaxBackground"; }

    void toggleParallax(bool toggle) { set_process(toggle); }
    double scroll_offset() const { return offset_; }
    // The picture moves by whole picture pixels: until the next one.
    double quiet_seconds() const override;

    void draw(DrawContext& ctx, const Transform2D& xform, Color tint) override;

  protected:
    void _process(double delta) override;

  private:
    ImageRef picture_;
    double offset_ = 0.0;
};

}  // namespace gleam
