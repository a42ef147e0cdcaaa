/*
 * Checks the blacksmith's rules directly on player records, with no shop window on screen. Some
 * tests read the tables alone: prices, recipes and picture frames. The others run purchases on a
 * record that ready_to_upgrade fills with the exact price and ore, then change a few fields to
 * steer the outcome. A refused purchase is compared, as a whole record, with a copy taken before
 * the call, so even a partial payment would show.
 */
#include "game/shops/blacksmith_rules.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "game/core/utils_tables.h"
#include "game/data/player_data.h"

namespace gleam {
namespace {

// The size label is "Small" whichever ore is given, because the tests find ore again by its name
// alone.
void give(PlayerData& r, const std::string& ore, int64_t qty) {
    r.add_gleamore_to_inventory(ore, "Small", qty, "Gleamore");
}

void give_key_item(PlayerData& r, std::string_view name) {
    r.add_key_item_to_inventory(std::string(name), 1, "Key Item");
}

// A record that can afford the pickaxe's next level from `level` with its ore.
PlayerData ready_to_upgrade(int64_t level) {
    PlayerData r;
    r.pickaxe_level = level;
    // The comparison is strict, so a record made for level 4 or level 7 still has its next
    // restriction in place and needs a key item before it can buy. Records for 5 and 8 are the
    // first ones past each barrier.
    r.second_set_of_tool_upgrades_unlocked = level > 4;
    r.third_set_of_tool_upgrades_unlocked = level > 7;
    r.gold = static_cast<double>(upgradeCostFormula(level));
    // A level without a recipe row adds no ore and is not an error here.
    if (const ToolRecipe* recipe = tool_recipe(tool_formula_table(), level)) {
        for (const FormulaIngredient& ore : recipe->ingredients) {
            give(r, ore.name, ore.quantity);
        }
    }
    return r;
}

// Level 11 still has a price of 200000 although the recipe table ends at 10, so a price above zero
// does not by itself mean that a level can be bought. Levels outside 1 to 11 cost 0.
TEST(BlacksmithPrices, ToolLevelsFollowThePriceListAndNothingOutsideIt) {
    const std::vector<std::pair<int64_t, int64_t>> cases{
        {1, 200},     {2, 450},     {4, 2000}, {7, 21200}, {9, 80000},
        {10, 100000}, {11, 200000}, {0, 0},    {12, 0},    {-5, 0}};
    for (auto [level, price] : cases) {
        EXPECT_EQ(upgradeCostFormula(level), price) << "level " << level;
    }
}

// The price is 50 times the cube of the level: 6 gives 50 * 216 = 10800. Zero and negative levels
// give 0 and not a negative price.
TEST(BlacksmithPrices, BoostsCostFiftyTimesTheCubeWithoutEnd) {
    const std::vector<std::pair<int64_t, int64_t>> cases{{1, 50},      {2, 400},  {3, 1350},
                                                         {4, 3200},    {5, 6250}, {6, 10800},
                                                         {20, 400000}, {0, 0},    {-5, 0}};
    for (auto [level, price] : cases) {
        EXPECT_EQ(baseCostFormula(level), price) << "level " << level;
    }
    // A level set by hand far past any play stays a price nobody can pay, not an overflow.
    EXPECT_EQ(baseCostFormula(10'000'000), std::numeric_limits<int64_t>::max());
}

TEST(BlacksmithRecipes, OreOfAFewLevelsAndNoRowOutsideTheTable) {
    struct Case {
        int64_t level;
        std::vector<std::pair<std::string, int64_t>> ore;
    };
    const std::vector<Case> cases{
        {1, {{"Gleamore Shard", 3}}},
        {4, {{"Gleamore Shard", 10}, {"Gleamore Chunk", 4}}},
        {6, {{"Gleamore Shard", 13}, {"Gleamore Chunk", 10}, {"Gleamore Slab", 1}}},
        {10, {{"Gleamore Shard", 35}, {"Gleamore Chunk", 25}, {"Gleamore Slab", 20}}},
    };
    for (const Case& c : cases) {
        const ToolRecipe* recipe = tool_recipe(tool_formula_table(), c.level);
        ASSERT_NE(recipe, nullptr) << "level " << c.level;
        // The sizes must match before the loop below indexes both lists by the same i.
        ASSERT_EQ(recipe->ingredients.size(), c.ore.size()) << "level " << c.level;
        for (size_t i = 0; i < c.ore.size(); ++i) {
            EXPECT_EQ(recipe->ingredients[i].name, c.ore[i].first);
            EXPECT_EQ(recipe->ingredients[i].quantity, c.ore[i].second);
            // The index stored in an ingredient is its position in the recipe, counted from 0.
            EXPECT_EQ(recipe->ingredients[i].index, static_cast<int64_t>(i));
        }
    }
    EXPECT_EQ(tool_recipe(tool_formula_table(), 0), nullptr);
    EXPECT_EQ(tool_recipe(tool_formula_table(), 11), nullptr);
}

// The frame is the level minus one, held between 0 and 9. Level 5 gives 4, while 11 and 99 both
// give 9, and levels below 1 give 0.
TEST(BlacksmithRecipes, ToolPictureFrameStaysOnTheSheetForAnyLevel) {
    const std::vector<std::pair<int64_t, int>> cases{{1, 0},  {5, 4}, {10, 9}, {11, 9},
                                                     {99, 9}, {0, 0}, {-3, 0}};
    for (auto [level, frame] : cases) {
        EXPECT_EQ(tool_frame(level), frame) << "level " << level;
    }
}

TEST(BlacksmithToolLevel, BuyingTakesGoldAndOreAndCountsAtOnce) {
    PlayerData r = ready_to_upgrade(1);
    // The odd 7.5 gold and the two chunks are more than level 1 asks for. They must survive the
    // purchase, which shows that only the price and the recipe's ore are taken.
    r.gold += 7.5;
    give(r, "Gleamore Chunk", 2);
    ToolLevelPurchase p = buy_tool_level(r, Tool::pickaxe, tool_formula_table());
    ASSERT_TRUE(p.done());
    EXPECT_EQ(p.step, ToolLevelStep::raise_level);
    EXPECT_EQ(r.pickaxe_level, 2);
    EXPECT_EQ(r.sword_level, 1);
    EXPECT_DOUBLE_EQ(r.gold, 7.5);
    // The last shard removes the whole entry from the inventory; it does not stay behind with a
    // quantity of zero.
    EXPECT_FALSE(r.inventory.contains("Gleamore Shard"));
    EXPECT_EQ(r.check_item_quantity("Gleamore Chunk"), 2);
    EXPECT_EQ(r.blacksmith_purchases, 1);
}

TEST(BlacksmithToolLevel, RefusalsComeInTheirOrderAndChangeNothing) {
    struct Case {
        const char* what;
        PlayerData record;
        BlacksmithRefusal refusal;
    };
    // Both gold and ore are short here, so the answer tells which of the two is tested first.
    PlayerData broke_and_short = ready_to_upgrade(3);
    broke_and_short.gold -= 1.0;
    broke_and_short.remove_item_from_storage_in_qty(broke_and_short.inventory, "Gleamore Chunk", 1);
    PlayerData one_shard_short = ready_to_upgrade(3);
    // The extra 5000 gold rules out a refusal for gold and leaves the missing shard as the sole
    // reason.
    one_shard_short.gold += 5000.0;
    one_shard_short.remove_item_from_storage_in_qty(one_shard_short.inventory, "Gleamore Shard", 1);
    PlayerData maxed = ready_to_upgrade(10);
    // With gold to spare, neither record at or past the top can be refused for its price.
    maxed.gold = 1e9;
    PlayerData beyond = maxed;
    beyond.pickaxe_level = 14;
    PlayerData no_sun_fragment = ready_to_upgrade(4);
    no_sun_fragment.second_set_of_tool_upgrades_unlocked = false;
    // No gold at all, yet the expected answer is the key item: the restriction is tested before
    // the price of 2000.
    no_sun_fragment.gold = 0.0;
    PlayerData no_effigy = ready_to_upgrade(7);
    no_effigy.third_set_of_tool_upgrades_unlocked = false;
    // The item that opens level 4 is held, but level 7 asks for the other one.
    give_key_item(no_effigy, kSecondSetKeyItem);

    std::vector<Case> cases{
        {"gold is tested before ore", broke_and_short, BlacksmithRefusal::short_of_gold},
        {"one shard short", one_shard_short, BlacksmithRefusal::short_of_ore},
        {"level 10 is the top", maxed, BlacksmithRefusal::at_max_level},
        {"a level past the top", beyond, BlacksmithRefusal::at_max_level},
        {"level 4 without the key item", no_sun_fragment, BlacksmithRefusal::need_key_item},
        {"level 7 with the wrong key item", no_effigy, BlacksmithRefusal::need_key_item},
    };
    for (Case& c : cases) {
        // The copy must be taken before the call, since the purchase works on the record in place.
        const PlayerData before = c.record;
        ToolLevelPurchase p = buy_tool_level(c.record, Tool::pickaxe, tool_formula_table());
        ASSERT_FALSE(p.done()) << c.what;
        EXPECT_EQ(*p.refusal, c.refusal) << c.what;
        EXPECT_TRUE(c.record == before) << c.what;
    }
}

TEST(BlacksmithToolLevel, KeyItemLiftsTheRestrictionForFreeAndForBothTools) {
    struct Case {
        int64_t level;
        std::string_view key_item;
        ToolLevelStep step;
        // A pointer to member lets one loop clear and read whichever flag belongs to the case.
        bool PlayerData::*flag;
    };
    for (const Case& c : {Case{4, kSecondSetKeyItem, ToolLevelStep::lift_second_restriction,
                               &PlayerData::second_set_of_tool_upgrades_unlocked},
                          Case{7, kThirdSetKeyItem, ToolLevelStep::lift_third_restriction,
                               &PlayerData::third_set_of_tool_upgrades_unlocked}}) {
        PlayerData r = ready_to_upgrade(c.level);
        r.*c.flag = false;
        // The sword is put at the same barrier, otherwise the later check that it has no pending
        // restriction would pass without the flag being shared.
        r.sword_level = c.level;
        give_key_item(r, c.key_item);
        const double gold = r.gold;
        const ItemStorage inventory = r.inventory;

        // The same call does two different jobs. The first one only lifts the restriction and
        // leaves gold, inventory and purchase count alone; the second one, further down, raises
        // the level and takes the price.
        ToolLevelPurchase lift = buy_tool_level(r, Tool::pickaxe, tool_formula_table());
        ASSERT_TRUE(lift.done()) << c.level;
        EXPECT_EQ(lift.step, c.step);
        EXPECT_TRUE(r.*c.flag);
        EXPECT_EQ(r.pickaxe_level, c.level);
        EXPECT_DOUBLE_EQ(r.gold, gold);
        EXPECT_TRUE(r.inventory == inventory);
        EXPECT_EQ(r.blacksmith_purchases, 0);
        EXPECT_FALSE(pending_restriction(r, Tool::sword).has_value());

        ToolLevelPurchase level_up = buy_tool_level(r, Tool::pickaxe, tool_formula_table());
        ASSERT_TRUE(level_up.done());
        EXPECT_EQ(level_up.step, ToolLevelStep::raise_level);
        EXPECT_EQ(r.pickaxe_level, c.level + 1);
        EXPECT_DOUBLE_EQ(r.gold, 0.0);
        // The key item is shown to the blacksmith, not spent.
        EXPECT_TRUE(r.inventory.contains(std::string(c.key_item)));
        EXPECT_FALSE(r.inventory.contains("Gleamore Shard"));
    }
}

TEST(BlacksmithBoosts, BoughtWithGoldAloneAndRefusedWithoutChange) {
    PlayerData r;
    // The first boost costs 50 and leaves 399. The second costs 400, so it is refused for a single
    // missing coin.
    r.gold = 449.0;
    ASSERT_FALSE(buy_boost(r, Tool::sword, ToolBoost::combo_boost).has_value());
    EXPECT_EQ(r.sword_combo_boost, 2);
    EXPECT_EQ(r.pickaxe_combo_boost, 1);
    EXPECT_DOUBLE_EQ(r.gold, 399.0);
    EXPECT_EQ(r.blacksmith_purchases, 1);

    const PlayerData before = r;
    EXPECT_EQ(buy_boost(r, Tool::sword, ToolBoost::combo_boost), BlacksmithRefusal::short_of_gold);
    EXPECT_TRUE(r == before);

    // At level 20 the price is 50 * 8000 = 400000, which takes the balance to exactly 0: having
    // just enough is enough.
    r.pickaxe_auto_tap = 20;
    r.gold = 400000.0;
    ASSERT_FALSE(buy_boost(r, Tool::pickaxe, ToolBoost::auto_tap).has_value());
    EXPECT_EQ(r.pickaxe_auto_tap, 21);
    EXPECT_DOUBLE_EQ(r.gold, 0.0);
}

}  // namespace
}  // namespace gleam
