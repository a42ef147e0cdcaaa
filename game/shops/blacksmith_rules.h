#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "game/core/utils_tables.h"

namespace gleam {

struct PlayerData;

// The blacksmith's two tools and the three boosts each of them has.
enum class Tool { pickaxe, sword };
enum class ToolBoost { auto_tap, combo_ease, combo_boost };

inline constexpr int64_t MAX_UPGRADE_NUM = 10;
inline constexpr std::string_view kSecondSetKeyItem = "Sun Fragment";
inline constexpr std::string_view kThirdSetKeyItem = "Evil Effigy";

// Why a press at the blacksmith buys nothing, in the order the checks are made.
enum class BlacksmithRefusal {
    at_max_level,
    need_key_item,  // the tool stands at a restriction and its key item is not owned
    short_of_gold,
    short_of_ore,
};

// What an accepted press on a tool's level button does. At a restriction the press only lifts
// it, for free and keeping the key item; the level itself is bought with the next press.
enum class ToolLevelStep { raise_level, lift_second_restriction, lift_third_restriction };

struct ToolLevelPurchase {
    std::optional<BlacksmithRefusal> refusal;  // empty when the press did its step
    ToolLevelStep step = ToolLevelStep::raise_level;
    bool done() const { return !refusal.has_value(); }
};

// 50 x level^3 gold for the three boosts, which have no highest level; 0 below level 1.
int64_t baseCostFormula(int64_t level);
// The gold price of raising a tool from `level`; 0 for a level outside the price list.
int64_t upgradeCostFormula(int64_t level);
// The ore needed to raise a tool from `level`, or null when the table has no row for it.
const ToolRecipe* tool_recipe(const FormulaTable& table, int64_t level);
// The frame of the ten-level tool sheet that shows a tool of `level`, whatever the level.
int tool_frame(int64_t level);

int64_t tool_level(const PlayerData& record, Tool tool);
int64_t boost_level(const PlayerData& record, Tool tool, ToolBoost boost);

// The restriction the tool stands at now (4 or 7), if any. The flags are shared by both tools.
std::optional<ToolLevelStep> pending_restriction(const PlayerData& record, Tool tool);

std::optional<BlacksmithRefusal> tool_level_refusal(const PlayerData& record, Tool tool,
                                                    const FormulaTable& table);
// Checks everything first; on a refusal nothing changes. Raising the level takes the gold and
// the ore and counts a blacksmith purchase, all at once.
ToolLevelPurchase buy_tool_level(PlayerData& record, Tool tool, const FormulaTable& table);

std::optional<BlacksmithRefusal> boost_refusal(const PlayerData& record, Tool tool,
                                               ToolBoost boost);
std::optional<BlacksmithRefusal> buy_boost(PlayerData& record, Tool tool, ToolBoost boost);

}  // namespace gleam
