#pragma once

#include <array>

#include "engine/ui/control.h"
#include "game/data/stat.h"

namespace gleam {

class StatPanel;
struct PlayerData;

// The main menu's upper content area: the four attributes in the left column and the four traits
// in the right one.
class AttributesAndTraitsNode : public Control {
  public:
    AttributesAndTraitsNode();
    std::string_view type_name() const override { return "AttributesAndTraitsNode"; }

    StatPanel* panel(Stat stat) const { return panels_[static_cast<size_t>(stat)]; }
    // Repaints the four panels of the stat's group (attributes, or traits) from the record.
    void refresh_group_of(Stat stat, const PlayerData& record);
    void refresh_attributes(const PlayerData& record);
    void refresh_traits(const PlayerData& record);

  private:
    std::array<StatPanel*, kAllStats.size()> panels_{};
};

}  // namespace gleam
