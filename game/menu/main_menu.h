#pragma once

#include "game/core/simple_screen.h"

namespace gleam {

// The Main Menu screen.
class MainMenu : public SimpleScreen {
  public:
    MainMenu() : SimpleScreen("MainMenu", "Gleamore", Place::MainMenu) {}
    std::string_view type_name() const override { return "MainMenu"; }
};

}  // namespace gleam
