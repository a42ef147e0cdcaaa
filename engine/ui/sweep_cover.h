#pragma once

#include "engine/ui/control.h"

namespace gleam {

// A black cover over the whole canvas whose extent follows `position`: everything is covered at
// -1.5 or below, nothing at 1.0 or above, with a soft diagonal edge sweeping between.
class SweepCover : public Control {
  public:
    explicit SweepCover(std::string name = "blackness");
    std::string_view type_name() const override { return "SweepCover"; }

    void set_sweep_position(double p) { position_ = p; }
    double sweep_position() const { return position_; }
    // The cover's colour; near-black unless a caller wants a cover of its own.
    void set_color(Color c) { color_ = c; }
    // Fraction of the canvas height covered, 0 to 1.
    double covered_fraction() const;

    void draw(DrawContext& ctx, const Transform2D& xform, Color tint) override;

  private:
    double position_ = 1.0;
    Color color_{0.02f, 0.01f, 0.03f, 1.0f};
};

}  // namespace gleam
