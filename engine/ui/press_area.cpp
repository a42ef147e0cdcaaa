#include "engine/ui/press_area.h"

namespace gleam {

bool PressArea::gui_input(const InputEvent& event, Vec2 local) {
    if (!button_) {
        return false;
    }
    // Inside the area is over the button's middle; outside it, outside the button too.
    bool inside = Rect2{{}, size()}.contains(local);
    Vec2 on_button = inside ? button_->size() * 0.5 : Vec2{-1.0, -1.0};
    return button_->gui_input(event, on_button);
}

void PressArea::gui_cancel() {
    if (button_) {
        button_->gui_cancel();
    }
}

}  // namespace gleam
