#pragma once

#include "engine/ui/control.h"

namespace gleam {

class Button;

// A black cover for grinding with the screen dark: presses on it are no taps, while the
// auto-tapper and the combo drain go on beneath. Its one button lifts it.
class GrindScreen : public Control {
  public:
    GrindScreen();
    std::string_view type_name() const override { return "black_screen"; }

    Button* button() const { return button_; }
    void draw(DrawContext& ctx, const Transform2D& xform, Color tint) override;

  private:
    Button* button_ = nullptr;
};

}  // namespace gleam
