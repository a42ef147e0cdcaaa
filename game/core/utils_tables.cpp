/*
 * Builds the game's fixed tables for tool recipes, stronger target tiers and challenge loot. Small
 * helpers turn bare quantities into named entries, and each accessor fills a function-local static
 * on its first call and returns the same table afterwards. References to the tables, such as those
 * Utils keeps, therefore stay valid for the rest of the run.
 */
#include "game/core/utils_tables.h"

#include "game/core/item_names.h"

namespace gleam {

namespace {

std::string text(std::string_view s) {
    return std::string(s);
}

// Shards are listed even at zero, the other ores only above zero: recipe(8, 2) gives two
// ingredients, with picture frames 0 and 1.
ToolRecipe recipe(int64_t shards, int64_t chunks = 0, int64_t slabs = 0) {
    ToolRecipe r;
    r.ingredients.push_back({text(item_names::t_shard), 0, shards});
    if (chunks > 0) {
        r.ingredients.push_back({text(item_names::t_chunk), 1, chunks});
    }
    if (slabs > 0) {
        r.ingredients.push_back({text(item_names::t_slab), 2, slabs});
    }
    return r;
}

std::vector<ChallengeLoot> ore(int64_t shards, int64_t chunks = 0, int64_t slabs = 0) {
    std::string kind = text(item_names::gleamore);
    std::vector<ChallengeLoot> loot{
        {text(item_names::t_shard), text(item_names::small), shards, kind}};
    if (chunks > 0) {
        loot.push_back({text(item_names::t_chunk), text(item_names::med), chunks, kind});
    }
    if (slabs > 0) {
        loot.push_back({text(item_names::t_slab), text(item_names::big), slabs, kind});
    }
    return loot;
}

// Wood and stone come in equal amounts and have no size, so it stays empty.
std::vector<ChallengeLoot> materials(int64_t each) {
    std::string kind = text(item_names::building);
    return {{text(item_names::wood), "", each, kind}, {text(item_names::stone), "", each, kind}};
}

}  // namespace

const FormulaTable& tool_formula_table() {
    static const FormulaTable table{
        {"0", recipe(3)},          {"1", recipe(5)},         {"2", recipe(8, 2)},
        {"3", recipe(10, 4)},      {"4", recipe(13, 10)},    {"5", recipe(13, 10, 1)},
        {"6", recipe(15, 14, 3)},  {"7", recipe(16, 20, 8)}, {"8", recipe(25, 25, 15)},
        {"9", recipe(35, 25, 20)},
    };
    return table;
}

const BreakableTierTable& breakable_tier_table() {
    // Values follow the field order of BreakableTier. The first row is tier 1: payout 1.5, hit
    // points 1.3, a cost of 20 wood and 20 stone, tool level 2 and power level 15. In each row the
    // payout factor exceeds the hit-point factor.
    static const BreakableTierTable table{
        {"0", {1.5, 1.3, 1, {20, 20}, 2, 15, "_t2"}},
        {"1", {2.2, 1.95, 2, {25, 25}, 5, 12, "_t3"}},
        {"2", {2.95, 2.55, 3, {35, 35}, 8, 30, "_t4"}},
        {"3", {3.7, 3.2, 4, {50, 50}, 8, 45, "_t5"}},
        {"4", {4.5, 4.0, 5, {70, 70}, 8, 25, "_t5"}},
        {"5", {5.4, 4.7, 6, {100, 100}, 10, 30, "_t5"}},
    };
    return table;
}

const ChallengeLootTable& challenge_loot_table() {
    static const ChallengeLootTable table{
        {text(item_names::gleamore),
         {
             {1, ore(1)},
             {2, ore(3, 1)},
             {3, ore(5, 1)},
             {4, ore(7, 2)},
             {5, ore(5, 3, 1)},
             {6, ore(6, 4, 2)},
             {7, ore(8, 5, 3)},
             {8, ore(10, 6, 4)},
             {9, ore(15, 10, 7)},
         }},
        {text(item_names::building),
         {
             {1, materials(1)},
             {2, materials(2)},
             {3, materials(3)},
             {4, materials(5)},
             {5, materials(7)},
             {6, materials(9)},
             {7, materials(12)},
             {8, materials(12)},
             {9, materials(16)},
         }},
    };
    return table;
}

}  // namespace gleam
