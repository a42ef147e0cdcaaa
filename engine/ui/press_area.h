#pragma once

#include "engine/ui/base_button.h"

namespace gleam {

// An invisible rectangle that works a button as if each press fell on it: a touch target larger
// than the button's picture. The button shows held while the area is, and fires on a release
// inside the area.
class PressArea : public Control {
  public:
    explicit PressArea(std::string name = "PressArea") : Control(std::move(name)) {}
    std::string_view type_name() const override { return "PressArea"; }

    // The button is the area's child (or lives at least as long).
    void set_button(BaseButton* button) { button_ = button; }

    bool gui_input(const InputEvent& event, Vec2 local) override;
    void gui_cancel() override;

  private:
    BaseButton* button_ = nullptr;
};

}  // namespace gleam
