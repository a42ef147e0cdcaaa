/*
 * Turns tool and boost levels into the text lines for names, prices and effects. No player record
 * is read: the caller passes the level and, for prices, the notation. Both price lines take their
 * amount from a cost formula and pass it through one helper, so they share the icon and spacing
 * and differ only in the alignment tags put around it.
 */
#include "game/shops/blacksmith_labels.h"

#include "game/core/formulas.h"
#include "game/core/numberize.h"

namespace gleam {
namespace {

std::string gold_price(int64_t price, NumberNotation notation) {
    return "[img=" + std::to_string(kShopPriceIconSize) +
           "]CURRENCY_GOLD_ICON[/img] : " + numberize(static_cast<double>(price), notation);
}

// combo_boost leaves the switch for the last return, which also gives the function a value on
// every path.
std::string factor_text(ToolBoost boost, int64_t level) {
    switch (boost) {
        case ToolBoost::auto_tap:
            return std::to_string(get_auto_tap_multiplier(level));
        case ToolBoost::combo_ease:
            return real_to_display_text(get_combo_fill_multiplier(level));
        case ToolBoost::combo_boost:
            break;
    }
    return real_to_display_text(get_combo_reward_multiplier(level));
}

}  // namespace

std::string tool_level_name(Tool tool, int64_t level) {
    return std::string(tool == Tool::pickaxe ? "Pickaxe Upgrade | Lvl: "
                                             : "Sword Upgrade | Lvl: ") +
           std::to_string(level);
}

std::string tool_level_cost_text(int64_t level, NumberNotation notation) {
    // Tested before the price list is asked, because the list still holds a figure for level 10
    // and would show 100000 for a level that cannot be bought.
    if (level >= MAX_UPGRADE_NUM) {
        return "[right]MAXED[/right]";
    }
    return "[right]" + gold_price(upgradeCostFormula(level), notation) + "[/right]";
}

std::string boost_name(ToolBoost boost, int64_t level) {
    std::string name;
    switch (boost) {
        case ToolBoost::auto_tap:
            name = "Auto-tap boost | Lvl: ";
            break;
        case ToolBoost::combo_ease:
            name = "Combo fill boost | Lvl: ";
            break;
        case ToolBoost::combo_boost:
            name = "Combo Multiplier | Lvl: ";
            break;
    }
    return name + std::to_string(level);
}

std::string boost_cost_text(int64_t level, NumberNotation notation) {
    // At level 2 the amount is 50 x 8 = 400. Boosts have no top level, so there is no MAXED case.
    return "[center]" + gold_price(baseCostFormula(level), notation) + "[/center]";
}

std::string boost_preview(ToolBoost boost, int64_t level) {
    return factor_text(boost, level) + "x > " + factor_text(boost, level + 1) + "x";
}

}  // namespace gleam
