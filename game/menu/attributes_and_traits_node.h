#pragma once

#include <array>

#include "engine/ui/control.h"
#include "engine/ui/group.h"
#include "game/data/stat.h"

namespace gleam {

class StatPanel;
struct PlayerData;

// The main menu's upper content area: the four attributes in the left column and the four traits
// in the right one.
class AttributesAndTraitsNode : public Group {
  public:
    AttributesAndTraitsNode();
    std::string_view type_name() const override { return "AttributesAndTraitsNode"; }

    StatPanel* panel(Stat stat) const { return panels_[static_cast<size_t>(stat)]; }
    // Repaints every panel from the record: a purchase in one group changes the wallet, and with
    // it which prices of the other group are out of reach.
    void refresh_all(const PlayerData& record);
    void refresh_attributes(const PlayerData& record);
    void refresh_traits(const PlayerData& record);

  private:
    std::array<StatPanel*, kAllStats.size()> panels_{};
};

}  // namespace gleam
