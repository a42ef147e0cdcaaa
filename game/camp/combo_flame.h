#pragma once

#include "engine/canvas/sprite.h"

namespace gleam {

// The flame at the head of the lit combo bar; it flickers while it burns.
class ComboFlame : public Sprite2D {
  public:
    ComboFlame();
    std::string_view type_name() const override { return "ComboFlame"; }

    // The size the flame's animations scale around.
    void set_strength(double s) { strength_ = s; }
    double strength() const { return strength_; }

  protected:
    void _process(double delta) override;

  private:
    double clock_ = 0.0;
    double strength_ = 0.0;
};

}  // namespace gleam
