/*
 * Pins the rules for brewing potions: price, recipe, refusals, the free second potion and the luck
 * draw. check_recipe reports what is needed and owned, while craft_potion changes the player's
 * record and returns an empty optional on success or the reason for refusing. The refusal tests
 * copy the record beforehand and compare it whole, so a refusal that still took part of the
 * payment would be caught.
 */
#include "game/shops/alchemy_rules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/data/item_records.h"
#include "game/data/player_data.h"

namespace gleam {
namespace {

// at throws for an unknown key, so a misspelt name stops the test instead of adding an empty
// entry.
const PotionEntry& potion(const std::string& key) {
    return Potion::potions_data().at(key);
}

PlayerData with_recipe(double gold, int64_t blood, int64_t leaves) {
    PlayerData r;
    r.gold = gold;
    r.add_ingredient_to_inventory("Monster Blood", blood, "Ingredient");
    r.add_ingredient_to_inventory("Heart Leaf", leaves, "Ingredient");
    return r;
}

TEST(AlchemyPrices, AFifthOfTheMerchantsPriceFromTwoHerbsAndThreeBlood) {
    struct Case {
        const char* key;
        double price;
        const char* herb;
    };
    for (const Case& c :
         {Case{"health potion", 10.0, "Heart Leaf"}, Case{"endurance potion", 8.0, "Feather Grass"},
          Case{"power potion", 8.0, "Spiky Stem"}, Case{"luck potion", 8.0, "Bamboo"}}) {
        const PotionEntry& p = potion(c.key);
        EXPECT_DOUBLE_EQ(crafting_price(p), c.price) << c.key;
        // An empty player is enough here, as the needed amounts come from the potion and not from
        // what is owned.
        RecipeCheck recipe = check_recipe(PlayerData{}, p);
        EXPECT_EQ(p.alchemy_ingredient.name, c.herb);
        EXPECT_EQ(recipe.ingredient_needed, 2) << c.key;
        EXPECT_EQ(recipe.blood_needed, 3) << c.key;
        EXPECT_FALSE(recipe.craft_available());
    }
}

TEST(AlchemyCraft, ExactlyTheRecipeIsUsedUp) {
    PlayerData r = with_recipe(10.0, 3, 2);
    ASSERT_TRUE(check_recipe(r, potion("health potion")).craft_available());
    ASSERT_FALSE(craft_potion(r, potion("health potion")).has_value());
    EXPECT_DOUBLE_EQ(r.gold, 0.0);
    EXPECT_EQ(r.check_item_quantity("Health Potion"), 1);
    // The earlier check describes the stock before crafting, so it has to be made again.
    RecipeCheck after = check_recipe(r, potion("health potion"));
    EXPECT_EQ(after.blood_owned, 0);
    EXPECT_EQ(after.ingredient_owned, 0);
    EXPECT_FALSE(after.blood_enough());
    EXPECT_FALSE(after.ingredient_enough());
}

TEST(AlchemyCraft, TheSecondPotionIsFreeOnlyWhileTheFirstIsStillAffordable) {
    struct Case {
        double gold;
        bool second_given;
        double gold_left;
    };
    for (const Case& c : {Case{10.0, false, 0.0}, Case{19.5, false, 9.5}, Case{20.0, true, 10.0},
                          Case{35.0, true, 25.0}}) {
        // The stock covers a single recipe, so the second potion must ask for no ingredients. Gold
        // is still tested against the price of 10 but not taken: 19.5 leaves 9.5 and is refused,
        // 20 leaves 10 and stays at 10.
        PlayerData r = with_recipe(c.gold, 3, 2);
        ASSERT_FALSE(craft_potion(r, potion("health potion")).has_value());
        const PlayerData after_first = r;
        std::optional<CraftRefusal> second = craft_potion(r, potion("health potion"), true);
        EXPECT_EQ(!second.has_value(), c.second_given) << c.gold;
        EXPECT_EQ(r.check_item_quantity("Health Potion"), c.second_given ? 2 : 1) << c.gold;
        EXPECT_DOUBLE_EQ(r.gold, c.gold_left) << c.gold;
        if (!c.second_given) {
            EXPECT_EQ(*second, CraftRefusal::short_of_gold);
            EXPECT_TRUE(r == after_first) << c.gold;
        }
    }
}

TEST(AlchemyCraft, RefusalsChangeNothing) {
    struct Case {
        const char* what;
        PlayerData record;
        CraftRefusal refusal;
    };
    // The second row lacks gold and ingredients alike, which fixes the order of the checks; the
    // last two rows have gold to spare and miss one unit each.
    std::vector<Case> cases{
        {"a tenth of a gold short", with_recipe(9.9, 3, 2), CraftRefusal::short_of_gold},
        {"gold is tested first", with_recipe(5.0, 0, 0), CraftRefusal::short_of_gold},
        {"one blood short", with_recipe(50.0, 2, 2), CraftRefusal::short_of_ingredients},
        {"one leaf short", with_recipe(50.0, 3, 1), CraftRefusal::short_of_ingredients},
    };
    for (Case& c : cases) {
        const PlayerData before = c.record;
        EXPECT_EQ(craft_potion(c.record, potion("health potion")), c.refusal) << c.what;
        EXPECT_TRUE(c.record == before) << c.what;
    }
}

// The draw comes first and the luck second, both in percent, and equality counts as a win.
TEST(AlchemyLuck, TheDrawDoublesAtOrBelowTheLuckInPercent) {
    EXPECT_TRUE(luck_doubles(1.0, 1.0));
    EXPECT_TRUE(luck_doubles(0.0, 1.0));
    EXPECT_FALSE(luck_doubles(1.0001, 1.0));
    EXPECT_FALSE(luck_doubles(99.0, 60.0));
}

}  // namespace
}  // namespace gleam
