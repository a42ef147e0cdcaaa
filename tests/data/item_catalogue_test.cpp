/*
 * Checks the static shop catalogues and the item records that go with them: entry order, keys,
 * prices, recipes, default field values and the opening gleamore stock. The expected orders are
 * written out literally, so moving or inserting an entry fails here even when every lookup by key
 * still works. Catalogue keys are lower case, while the entries carry capitalised display names,
 * and the stock table uses those names.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "game/data/item_records.h"
#include "game/data/player_data.h"

namespace gleam {
namespace {

// Takes any catalogue that iterates as key and entry pairs. The keys come out in iteration order,
// so comparing them with a literal vector checks order and completeness at once.
template <class Catalogue>
std::vector<std::string> keys_of(const Catalogue& catalogue) {
    std::vector<std::string> keys;
    for (const auto& [key, entry] : catalogue) {
        keys.push_back(key);
    }
    return keys;
}

TEST(DataItemCatalogue, CataloguesKeepTheirShopOrder) {
    EXPECT_EQ(keys_of(BuildingMaterial::material_data()),
              (std::vector<std::string>{"stone", "wood"}));
    EXPECT_EQ(keys_of(Potion::potions_data()),
              (std::vector<std::string>{"health potion", "endurance potion", "power potion",
                                        "luck potion"}));
    EXPECT_EQ(keys_of(PotionIngredient::ingredient_data()),
              (std::vector<std::string>{"monster blood", "heart leaf", "feather grass",
                                        "spiky stem", "bamboo"}));
    EXPECT_EQ(keys_of(Gleamore::gleamore_data()),
              (std::vector<std::string>{"gleamore shard", "gleamore chunk", "gleamore slab"}));
    const auto& key_items = KeyItem::key_item_data();
    ASSERT_EQ(key_items.size(), 10u);
    // The expected frame counts up along the iteration, so the ten key items must hold frames 0 to
    // 9 without a gap or a repeat.
    int64_t frame = 0;
    for (const auto& [key, entry] : key_items) {
        EXPECT_EQ(entry.frame, frame++) << key;
        EXPECT_EQ(entry.type, kKeyItemKind);
    }
    EXPECT_EQ(key_items.at("sun fragment").name, "Sun Fragment");
    EXPECT_EQ(key_items.at("evil effigy").frame, 7);
}

TEST(DataItemCatalogue, EveryCatalogueKeyIsItsLowerCaseName) {
    auto check = [](const auto& catalogue) {
        for (const auto& [key, entry] : catalogue) {
            // Only letter case may differ between the two: "Sun Fragment" belongs under "sun
            // fragment", with the space kept.
            std::string lower = entry.name;
            for (char& c : lower) {
                // std::tolower is undefined for negative values other than EOF and char may be
                // signed, hence the step through unsigned char.
                c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            }
            EXPECT_EQ(key, lower);
        }
    };
    check(BuildingMaterial::material_data());
    check(Potion::potions_data());
    check(PotionIngredient::ingredient_data());
    check(Gleamore::gleamore_data());
    check(KeyItem::key_item_data());
}

TEST(DataItemCatalogue, PotionRecipesAndPrices) {
    const PotionEntry& health = Potion::potions_data().at("health potion");
    EXPECT_EQ(health.full_cost, 50);
    EXPECT_EQ(health.alchemy_ingredient.name, "Heart Leaf");
    EXPECT_EQ(health.alchemy_ingredient.cost, 2);
    EXPECT_EQ(health.alchemy_ingredient.sprite_id, 1);
    EXPECT_EQ(health.monster_blood_cost, 3);
    EXPECT_EQ(Potion::potions_data().at("luck potion").alchemy_ingredient.name, "Bamboo");
    EXPECT_EQ(Potion::potions_data().at("luck potion").sprite_id, 3);
    EXPECT_EQ(PotionIngredient::ingredient_data().at("monster blood").cost, 25);
    EXPECT_EQ(Gleamore::gleamore_data().at("gleamore slab").cost, 10000);
    EXPECT_EQ(Gleamore::gleamore_data().at("gleamore chunk").size, "Medium");
}

TEST(DataItemCatalogue, RecordsCreatedWithFewArgumentsTakeDefaults) {
    const Potion potion{"Luck Potion"};
    EXPECT_EQ(potion.effect_power, 0);
    EXPECT_EQ(potion.quantity, 0);
    EXPECT_EQ(potion.type, "Unnamed type");
    EXPECT_EQ(Gleamore{}.object_name, "Unnamed potion");
    EXPECT_EQ(Gleamore{}.size, "Unused size");
    EXPECT_EQ(KeyItem{}.object_name, "Unnamed key item");
}

TEST(DataItemCatalogue, OreStockFollowsTheCatalogue) {
    const PlayerData record;
    std::vector<int64_t> stocks;
    for (const auto& [key, entry] : Gleamore::gleamore_data()) {
        // Stock is looked up by display name, and at() throws when a catalogue entry has no stock
        // of its own. The walk gives shard, chunk, slab, hence 8, 6, 4.
        stocks.push_back(record.gleamore_stock.at(entry.name));
    }
    EXPECT_EQ(stocks, (std::vector<int64_t>{8, 6, 4}));
}

TEST(DataItemCatalogue, FuzzletIsAKeyItemOutsideTheCatalogue) {
    ItemRecord fuzzlet = KeyItem{"Fuzzlet", 1, std::string(kKeyItemKind)};
    EXPECT_FALSE(KeyItem::key_item_data().contains("fuzzlet"));
    EXPECT_EQ(item_kind(fuzzlet), kKeyItemKind);
    EXPECT_EQ(record_type_name(fuzzlet), "KeyItem");
    // item_quantity gives a reference into the record held by the variant, so the addition reaches
    // the KeyItem itself: 1 + 2 = 3.
    item_quantity(fuzzlet) += 2;
    EXPECT_EQ(std::get<KeyItem>(fuzzlet).quantity, 3);
}

}  // namespace
}  // namespace gleam
