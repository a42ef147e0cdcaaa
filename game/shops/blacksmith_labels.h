#pragma once

#include <cstdint>
#include <string>

#include "game/core/numberize.h"
#include "game/shops/blacksmith_rules.h"

namespace gleam {

// The gold picture inside a price line, in canvas pixels.
inline constexpr int kShopPriceIconSize = 56;

// "Pickaxe Upgrade | Lvl: 3"
std::string tool_level_name(Tool tool, int64_t level);
// "MAXED" from the highest level on; otherwise the right-aligned gold price of the next level.
std::string tool_level_cost_text(int64_t level, NumberNotation notation = NumberNotation::suffixes);
// "Auto-tap boost | Lvl: 1", "Combo fill boost | Lvl: 1", "Combo Multiplier | Lvl: 1"
std::string boost_name(ToolBoost boost, int64_t level);
// The centred gold price of the boost's next level.
std::string boost_cost_text(int64_t level, NumberNotation notation = NumberNotation::suffixes);
// The factor now and after the next level: "1x > 2x", "1.0x > 1.2x".
std::string boost_preview(ToolBoost boost, int64_t level);

}  // namespace gleam
