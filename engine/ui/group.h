#pragma once

#include <string>

#include "engine/ui/control.h"

namespace gleam {

// A control that only places and groups its children: presses go through it to them or to what
// lies beneath, so a page or a screen never swallows a tap that none of its parts takes.
class Group : public Control {
  public:
    explicit Group(std::string name) : Control(std::move(name)) {
        set_mouse_filter(MouseFilter::Ignore);
    }
};

}  // namespace gleam
