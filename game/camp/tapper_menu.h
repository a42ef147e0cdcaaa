#pragma once

#include "game/core/simple_screen.h"

namespace gleam {

// The Camp screen.
class TapperMenu : public SimpleScreen {
  public:
    TapperMenu() : SimpleScreen("TapperMenu", "Camp", Place::Camp) {}
    std::string_view type_name() const override { return "TapperMenu"; }
};

}  // namespace gleam
