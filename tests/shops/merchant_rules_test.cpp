/*
 * Checks the merchant's prices, stock and sales directly on player records, without a shop window.
 * Purchases return a refusal or nothing: an empty result means the sale went through and the
 * record was changed in place. Refusals are checked by comparing the whole record with an earlier
 * copy.
 */
#include "game/shops/merchant_rules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/data/item_records.h"
#include "game/data/player_data.h"

namespace gleam {
namespace {

// Catalogue keys are lower case, while the entry's name, used for stock and inventory, is
// capitalised. An unknown key makes at() throw, so a typing error ends the test at once.
const GleamoreEntry& ore(const std::string& key) {
    return Gleamore::gleamore_data().at(key);
}

// The order of the rows is kept, so comparing the names also checks the order in which the shop
// lists them.
std::vector<std::string> row_names(const PlayerData& r) {
    std::vector<std::string> names;
    for (const GleamoreEntry* e : merchant_ore_rows(r)) {
        names.push_back(e->name);
    }
    return names;
}

// Spaces below 1 are priced as if they were 1, so 0 and -4 cost 50 and a slot is never free.
TEST(MerchantPrices, BackpackSlotsCostFiftyTimesTheCube) {
    const std::vector<std::pair<int64_t, int64_t>> cases{{1, 50},   {2, 400}, {3, 1350},
                                                         {4, 3200}, {0, 50},  {-4, 50}};
    for (auto [space, price] : cases) {
        EXPECT_EQ(get_backpack_upgrade_price(space), price) << "space " << space;
    }
}

TEST(MerchantStock, EightShardsSellThenTheStockIsOut) {
    PlayerData r;
    r.gold = 1e6;
    const GleamoreEntry& shard = ore("gleamore shard");
    ASSERT_EQ(gleamore_stock_of(r, shard.name), 8);
    for (int i = 0; i < 8; ++i) {
        ASSERT_FALSE(buy_gleamore(r, shard).has_value()) << "sale " << i + 1;
    }
    EXPECT_EQ(gleamore_stock_of(r, shard.name), 0);
    EXPECT_EQ(r.check_item_quantity(shard.name), 8);
    // Eight sales at 500 each take 4000 from the million, which leaves plenty of gold: the ninth
    // refusal can only be about stock.
    EXPECT_DOUBLE_EQ(r.gold, 1e6 - 8 * 500.0);
    const PlayerData before = r;
    EXPECT_EQ(buy_gleamore(r, shard), MerchantRefusal::no_stock);
    EXPECT_TRUE(r == before);
}

TEST(MerchantStock, RefusalsComeStockFirstAndChangeNothing) {
    struct Case {
        const char* what;
        PlayerData record;
        const char* ore;
        MerchantRefusal refusal;
    };
    PlayerData broke_and_sold_out;
    broke_and_sold_out.gleamore_stock.insert_or_assign("Gleamore Shard", 0);
    PlayerData broke;
    // A shard costs 500, so this is one coin short with the stock untouched.
    broke.gold = 499.0;
    PlayerData missing_size;  // an edited save without the chunk's stock
    missing_size.gold = 1e6;
    missing_size.gleamore_stock = GleamoreStock{{"Gleamore Shard", 8}, {"Gleamore Slab", 4}};
    PlayerData negative;
    negative.gold = 1e6;
    negative.gleamore_stock.insert_or_assign("Gleamore Slab", -3);
    std::vector<Case> cases{
        {"no stock is said before no gold", broke_and_sold_out, "gleamore shard",
         MerchantRefusal::no_stock},
        {"stock but one gold short", broke, "gleamore shard", MerchantRefusal::short_of_gold},
        {"a size missing from the save", missing_size, "gleamore chunk", MerchantRefusal::no_stock},
        {"a negative stock", negative, "gleamore slab", MerchantRefusal::no_stock},
    };
    for (Case& c : cases) {
        const PlayerData before = c.record;
        EXPECT_EQ(buy_gleamore(c.record, ore(c.ore)), c.refusal) << c.what;
        // This also shows that a refusal does not repair the record: the missing size is not added
        // and the stock of -3 stays -3, although gleamore_stock_of reads both as 0.
        EXPECT_TRUE(c.record == before) << c.what;
    }
    EXPECT_EQ(gleamore_stock_of(missing_size, "Gleamore Chunk"), 0);
    EXPECT_EQ(gleamore_stock_of(negative, "Gleamore Slab"), 0);
}

TEST(MerchantSales, PotionsIngredientsAndSlotsTakeTheirPriceOrNothing) {
    const PotionEntry& health = Potion::potions_data().at("health potion");
    const IngredientEntry& blood = PotionIngredient::ingredient_data().at("monster blood");
    PlayerData r;
    // The sum is the potion, the ingredient and the slot bought from a space of 2, at 50 * 8 =
    // 400. All three sales together must end at exactly 0.
    r.gold = 50.0 + 25.0 + 400.0;
    r.backpack_space = 2;
    ASSERT_FALSE(buy_potion(r, health).has_value());
    ASSERT_FALSE(buy_ingredient(r, blood).has_value());
    ASSERT_FALSE(upgrade_backpack(r).has_value());
    EXPECT_DOUBLE_EQ(r.gold, 0.0);
    EXPECT_EQ(r.check_item_quantity("Health Potion"), 1);
    EXPECT_EQ(r.check_item_quantity("Monster Blood"), 1);
    EXPECT_EQ(r.backpack_space, 3);

    // One coin short of the potion, and far below the 1350 now asked for the next slot. The
    // ingredient at 25 would still sell, so it needs its own poorer record below.
    r.gold = 49.0;
    const PlayerData before = r;
    EXPECT_EQ(buy_potion(r, health), MerchantRefusal::short_of_gold);
    EXPECT_EQ(upgrade_backpack(r), MerchantRefusal::short_of_gold);
    EXPECT_TRUE(r == before);
    r.gold = 24.0;
    const PlayerData poorer = r;
    EXPECT_EQ(buy_ingredient(r, blood), MerchantRefusal::short_of_gold);
    EXPECT_TRUE(r == poorer);
}

// The two items work independently: the Sun Fragment shows the chunk and the Evil Effigy the slab,
// so a slab can be listed without a chunk. The shard needs neither.
TEST(MerchantOre, LargerSizesFollowTheirKeyItems) {
    struct Case {
        bool sun_fragment;
        bool evil_effigy;
        std::vector<std::string> rows;
    };
    const std::vector<Case> cases{
        {false, false, {"Gleamore Shard"}},
        {true, false, {"Gleamore Shard", "Gleamore Chunk"}},
        {false, true, {"Gleamore Shard", "Gleamore Slab"}},
        {true, true, {"Gleamore Shard", "Gleamore Chunk", "Gleamore Slab"}},
    };
    for (const Case& c : cases) {
        PlayerData r;
        if (c.sun_fragment) {
            r.add_key_item_to_inventory("Sun Fragment", 1, "Key Item");
        }
        if (c.evil_effigy) {
            r.add_key_item_to_inventory("Evil Effigy", 1, "Key Item");
        }
        EXPECT_EQ(row_names(r), c.rows) << c.sun_fragment << c.evil_effigy;
    }
}

}  // namespace
}  // namespace gleam
