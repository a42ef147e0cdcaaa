#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/data/ordered_map.h"

namespace gleam {

// One ore of a tool-level recipe; `index` is the ore picture's frame (0 shard, 1 chunk, 2 slab).
struct FormulaIngredient {
    std::string name;
    int64_t index = 0;
    int64_t quantity = 0;
};

struct ToolRecipe {
    std::vector<FormulaIngredient> ingredients;  // one to three, in the order shard, chunk, slab
};

// Ore needed to raise a tool from level L, keyed by L - 1 as text ("0" to "9").
using FormulaTable = OrderedMap<std::string, ToolRecipe>;

struct BuildingCost {
    int64_t wood = 0;
    int64_t stone = 0;
};

// A rentable tier of stronger targets.
struct BreakableTier {
    double xpMultiplier = 1.0;  // payout factor
    double hpMultiplier = 1.0;  // hit-point factor
    int64_t tier = 0;
    BuildingCost cost;
    int64_t upgradeReq = 0;         // tool level needed
    int64_t powerAttributeReq = 0;  // power attribute level needed
    std::string sceneExtension;     // suffix of the target and explosion scene names
};

// Keyed by tier - 1 as text ("0" to "5"). Only tiers 1 to 3 can be rented.
using BreakableTierTable = OrderedMap<std::string, BreakableTier>;

// One batch of a challenge boss's loot.
struct ChallengeLoot {
    std::string type;  // the item's display name
    std::string size;  // ore only: "Small", "Medium" or "Big"; empty otherwise
    int64_t qty = 0;
    std::string name;  // the item's kind: "Gleamore" or "Building Material"
};

// Boss number (1 to 9) to its loot, in the order shard, chunk, slab and wood, stone.
using LootByBoss = OrderedMap<int64_t, std::vector<ChallengeLoot>>;
// "Gleamore" (gold-mode runs) and "Building Material" (experience-mode runs).
using ChallengeLootTable = OrderedMap<std::string, LootByBoss>;

const FormulaTable& tool_formula_table();
const BreakableTierTable& breakable_tier_table();
const ChallengeLootTable& challenge_loot_table();

}  // namespace gleam
