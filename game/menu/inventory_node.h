#pragma once

#include "engine/ui/panel.h"

namespace gleam {

class VBoxContainer;
struct PlayerData;

// The all-items panel: every inventory entry, of any kind, with its picture, quantity and name.
// Its rows only show; they do nothing when pressed.
class InventoryNode : public Panel {
  public:
    InventoryNode();
    std::string_view type_name() const override { return "InventoryNode"; }

    void refill(const PlayerData& record);
    VBoxContainer* list() const { return list_; }

  private:
    VBoxContainer* list_ = nullptr;
};

}  // namespace gleam
