#pragma once

#include <array>
#include <cstdint>

#include "engine/ui/control.h"
#include "engine/ui/group.h"
#include "game/shops/blacksmith_rules.h"

namespace gleam {

class Label;
class Panel;
class TextureRect;
struct PlayerData;

// The ore recipe of a tool's next level: up to three slots of ore with owned / needed, joined by
// plus signs and kept centred whatever their number.
class FormulaPanelManager : public Group {
  public:
    static constexpr Vec2 kSlotSize{150.0, 176.0};
    static constexpr double kSlotGap = 70.0;
    // The one-slot recipe's position; more slots move it left by half a step each.
    static constexpr Vec2 kStart{425.0, 0.0};

    FormulaPanelManager();
    std::string_view type_name() const override { return "FormulaPanelManager"; }

    // The tool kind does not change the recipe; both tools share the table.
    void arrange_formula(Tool tool, int64_t level, const PlayerData& record,
                         int64_t max_level = MAX_UPGRADE_NUM);

    Panel* slot(size_t i) const { return slots_[i]; }
    Label* quantity_label(size_t i) const { return quantities_[i]; }

  private:
    std::array<Panel*, 3> slots_{};
    std::array<TextureRect*, 3> ores_{};
    std::array<Label*, 3> quantities_{};
    std::array<Label*, 2> pluses_{};
};

}  // namespace gleam
