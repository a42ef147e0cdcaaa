#pragma once

#include "engine/ui/control.h"
#include "game/shops/shopkeepers.h"

namespace gleam {

// A built shop whose shelves are still empty: the shopkeeper and a note that stock is coming.
class StockingPage : public Control {
  public:
    explicit StockingPage(NPCS npc);
    std::string_view type_name() const override { return "StockingPage"; }
};

}  // namespace gleam
