#pragma once

#include "game/menu/debug_sheet.h"

namespace gleam {

// The item generator: building material, ore, ingredients, potions and key items by hand, one
// unit at a time, and emptying the whole storage.
class DebugItemGeneratorPanel : public DebugSheet {
  public:
    DebugItemGeneratorPanel();
    std::string_view type_name() const override { return "DebugItemGeneratorPanel"; }

    void update_all_labels();
    void _on_clear_inventory_button_pressed();

  protected:
    void after_change(DebugTab tab) override;
};

}  // namespace gleam
