#pragma once

#include "game/core/simple_screen.h"

namespace gleam {

// The Expedition screen. Its node name carries "EXPEDITION": the root recognises it by that.
class ExpeditionMenu : public SimpleScreen {
  public:
    ExpeditionMenu() : SimpleScreen("EXPEDITION_MENU", "Expedition", ScreenId::expedition) {}
    std::string_view type_name() const override { return "ExpeditionMenu"; }
};

}  // namespace gleam
