#pragma once

#include <string>

#include "game/core/screen.h"

namespace gleam {

class Button;

// A screen with a title and buttons to the other two screens: what a screen shows before its
// own panels are built.
class SimpleScreen : public Screen {
  public:
    SimpleScreen(std::string node_name, std::string title, ScreenId place);

  protected:
    void _ready() override;

  private:
    Button* add_nav_button(const std::string& name, const std::string& text, double y, ScreenId to);

    std::string title_;
    ScreenId place_;
};

}  // namespace gleam
