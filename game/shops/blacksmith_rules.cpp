/*
 * Holds the blacksmith's prices, checks and purchases, working on a PlayerData record and a recipe
 * table without touching the screen. Each purchase first runs the matching refusal function, which
 * only reads the record, and changes the record only when that returns nothing. Buying a tool
 * level has two outcomes: at a pending restriction it sets an unlock flag, otherwise it takes ore
 * and gold and raises the level. Boosts need only gold.
 */
#include "game/shops/blacksmith_rules.h"

#include <algorithm>
#include <array>
#include <limits>
#include <string>

#include "game/core/utils.h"
#include "game/data/player_data.h"

namespace gleam {
namespace {

// Entry i is the price of leaving level i + 1: 200 raises a tool from level 1 to 2, 450 from 2 to
// 3.
constexpr std::array<int64_t, 11> kToolPrices{200,   450,   950,   2000,   4500,  10000,
                                              21200, 42000, 80000, 100000, 200000};

// Returns a reference into the record, so a write through it changes the player's level.
int64_t& tool_level_field(PlayerData& record, Tool tool) {
    return tool == Tool::pickaxe ? record.pickaxe_level : record.sword_level;
}

// Record is deduced with its constness: a const record yields a read-only reference for
// boost_level, a mutable one yields the field that buy_boost increments. One mapping therefore
// serves both reading and writing.
template <class Record>
auto& boost_field(Record& record, Tool tool, ToolBoost boost) {
    bool pickaxe = tool == Tool::pickaxe;
    switch (boost) {
        case ToolBoost::auto_tap:
            return pickaxe ? record.pickaxe_auto_tap : record.sword_auto_tap;
        case ToolBoost::combo_ease:
            return pickaxe ? record.pickaxe_combo_ease : record.sword_combo_ease;
        case ToolBoost::combo_boost:
            break;
    }
    return pickaxe ? record.pickaxe_combo_boost : record.sword_combo_boost;
}

// Looks only for an entry under that name and does not read a quantity.
bool owns(const PlayerData& record, std::string_view item) {
    return record.inventory.contains(std::string(item));
}

bool has_recipe_ore(const PlayerData& record, const ToolRecipe* recipe) {
    // A level without a recipe row asks for no ore, so gold alone decides.
    if (!recipe) {
        return true;
    }
    return std::all_of(recipe->ingredients.begin(), recipe->ingredients.end(),
                       [&record](const FormulaIngredient& ore) {
                           return record.check_item_quantity(ore.name) >= ore.quantity;
                       });
}

}  // namespace

int64_t baseCostFormula(int64_t level) {
    // A debug panel can set any level. Below the first the price is nothing (a negative price
    // would pay the player), and a price too large to hold is simply out of reach.
    if (level < 1) {
        return 0;
    }
    // Computed in floating point because the integer product could overflow, which is undefined
    // for int64_t. Level 3 gives 50 x 27 = 1350.
    double cost =
        50.0 * static_cast<double>(level) * static_cast<double>(level) * static_cast<double>(level);
    // Lies below the int64_t maximum of about 9.22e18, so any cost that reaches the cast fits the
    // type.
    constexpr double kLargest = 9.0e18;
    return cost >= kLargest ? std::numeric_limits<int64_t>::max() : static_cast<int64_t>(cost);
}

int64_t upgradeCostFormula(int64_t level) {
    // Levels start at 1 and the array at 0, so this range check must come before the subtraction
    // and the index.
    if (level < 1 || level > static_cast<int64_t>(kToolPrices.size())) {
        return 0;
    }
    return kToolPrices[static_cast<size_t>(level - 1)];
}

const ToolRecipe* tool_recipe(const FormulaTable& table, int64_t level) {
    // Rows are keyed by the level minus one as text: raising from level 1 reads row "0". The
    // returned pointer refers into the table, so it must not be used after the table is gone.
    auto row = table.find(std::to_string(level - 1));
    return row == table.end() ? nullptr : &row->second;
}

// Level 1 gives frame 0 and level 10 frame 9. Level 12 is first cut to 10 and also gives 9, while
// level 0 would give -1 and is raised to 0.
int tool_frame(int64_t level) {
    return static_cast<int>(
        std::clamp<int64_t>(std::min(level, MAX_UPGRADE_NUM) - 1, 0, MAX_UPGRADE_NUM - 1));
}

int64_t tool_level(const PlayerData& record, Tool tool) {
    return tool == Tool::pickaxe ? record.pickaxe_level : record.sword_level;
}

int64_t boost_level(const PlayerData& record, Tool tool, ToolBoost boost) {
    return boost_field(record, tool, boost);
}

std::optional<ToolLevelStep> pending_restriction(const PlayerData& record, Tool tool) {
    int64_t level = tool_level(record, tool);
    // The match is exact, so a tool holds at a restriction only while it stands on that very
    // level.
    if (!record.second_set_of_tool_upgrades_unlocked &&
        level == Utils::SECOND_SET_LEVEL_RESTRICTION) {
        return ToolLevelStep::lift_second_restriction;
    }
    if (!record.third_set_of_tool_upgrades_unlocked &&
        level == Utils::THIRD_SET_LEVEL_RESTRICTION) {
        return ToolLevelStep::lift_third_restriction;
    }
    return std::nullopt;
}

std::optional<BlacksmithRefusal> tool_level_refusal(const PlayerData& record, Tool tool,
                                                    const FormulaTable& table) {
    int64_t level = tool_level(record, tool);
    if (level >= MAX_UPGRADE_NUM) {
        return BlacksmithRefusal::at_max_level;
    }
    // Comes before the gold and ore checks because lifting a restriction uses neither; a player
    // with the key item and no gold is still accepted.
    if (std::optional<ToolLevelStep> restriction = pending_restriction(record, tool)) {
        bool second = *restriction == ToolLevelStep::lift_second_restriction;
        if (!owns(record, second ? kSecondSetKeyItem : kThirdSetKeyItem)) {
            return BlacksmithRefusal::need_key_item;
        }
        return std::nullopt;
    }
    if (record.gold < static_cast<double>(upgradeCostFormula(level))) {
        return BlacksmithRefusal::short_of_gold;
    }
    if (!has_recipe_ore(record, tool_recipe(table, level))) {
        return BlacksmithRefusal::short_of_ore;
    }
    return std::nullopt;
}

ToolLevelPurchase buy_tool_level(PlayerData& record, Tool tool, const FormulaTable& table) {
    // Fills only the refusal; step keeps its default, raise_level, unless the restriction branch
    // below replaces it.
    ToolLevelPurchase purchase{tool_level_refusal(record, tool, table)};
    if (!purchase.done()) {
        return purchase;
    }
    // Must return before the payment code, otherwise the same press would also take gold and ore
    // and raise the level.
    if (std::optional<ToolLevelStep> restriction = pending_restriction(record, tool)) {
        purchase.step = *restriction;
        (purchase.step == ToolLevelStep::lift_second_restriction
             ? record.second_set_of_tool_upgrades_unlocked
             : record.third_set_of_tool_upgrades_unlocked) = true;
        return purchase;
    }
    int64_t& level = tool_level_field(record, tool);
    // level is a reference to the stored field, so the price and the recipe are read before the
    // increment. From level 3 the cost is 950; read afterwards it would be 2000.
    const int64_t cost = upgradeCostFormula(level);
    if (const ToolRecipe* recipe = tool_recipe(table, level)) {
        for (const FormulaIngredient& ore : recipe->ingredients) {
            record.remove_item_from_storage_in_qty(record.inventory, ore.name, ore.quantity);
        }
    }
    record.gold -= static_cast<double>(cost);
    ++level;
    ++record.blacksmith_purchases;
    return purchase;
}

std::optional<BlacksmithRefusal> boost_refusal(const PlayerData& record, Tool tool,
                                               ToolBoost boost) {
    if (record.gold < static_cast<double>(baseCostFormula(boost_level(record, tool, boost)))) {
        return BlacksmithRefusal::short_of_gold;
    }
    return std::nullopt;
}

// Uses the same price in the check and in the payment, since the level does not change between
// them. At level 2 it takes 400 gold and leaves level 3, whose next price is 1350.
std::optional<BlacksmithRefusal> buy_boost(PlayerData& record, Tool tool, ToolBoost boost) {
    if (std::optional<BlacksmithRefusal> refusal = boost_refusal(record, tool, boost)) {
        return refusal;
    }
    int64_t& level = boost_field(record, tool, boost);
    record.gold -= static_cast<double>(baseCostFormula(level));
    ++level;
    ++record.blacksmith_purchases;
    return std::nullopt;
}

}  // namespace gleam
