/*
 * Holds the game's fixed item tables, one for each record type. Each table is built on the first
 * call to its function and handed out by const reference, so callers share one copy. Rows keep
 * their written order when iterated, which default_gleamore_stock passes on to the merchant's
 * stock. Row values are positional and must follow the field order of the entry structs.
 */
#include "game/data/item_records.h"

namespace gleam {

const OrderedMap<std::string, MaterialEntry>& BuildingMaterial::material_data() {
    // A function-local static is initialised once, even with several threads calling, and lives
    // until the program ends, so references into it can be kept. Two rows with the same key would
    // not fail: the later value would replace the earlier one in the earlier position.
    static const OrderedMap<std::string, MaterialEntry> catalogue{
        {"stone", {"Stone", "Building Material"}},
        {"wood", {"Wood", "Building Material"}},
    };
    return catalogue;
}

// The leading number is the picture index, stored explicitly rather than taken from the row's
// position, so a moved row must keep its number.
const OrderedMap<std::string, KeyItemEntry>& KeyItem::key_item_data() {
    static const OrderedMap<std::string, KeyItemEntry> catalogue{
        {"ancient key", {0, "Ancient Key", "Key Item"}},
        {"slime orb", {1, "Slime Orb", "Key Item"}},
        {"orc totem", {2, "Orc Totem", "Key Item"}},
        {"sun fragment", {3, "Sun Fragment", "Key Item"}},
        {"dwarf mineral", {4, "Dwarf Mineral", "Key Item"}},
        {"golden relic", {5, "Golden Relic", "Key Item"}},
        {"crimson ice", {6, "Crimson Ice", "Key Item"}},
        {"evil effigy", {7, "Evil Effigy", "Key Item"}},
        {"demon crest", {8, "Demon Crest", "Key Item"}},
        {"gleamore emblem", {9, "Gleamore Emblem", "Key Item"}},
    };
    return catalogue;
}

// Reading the first row: effect power 1, full price 50, herb Heart Leaf with cost 2 and ingredient
// picture 1, monster blood cost 3, potion picture 0. Brewing at a fifth of the price comes to 10
// gold here and 8 for the potions priced 40.
const OrderedMap<std::string, PotionEntry>& Potion::potions_data() {
    static const OrderedMap<std::string, PotionEntry> catalogue{
        {"health potion", {"Health Potion", 1, "Potion", 50, {"Heart Leaf", 2, 1}, 3, 0}},
        {"endurance potion", {"Endurance Potion", 1, "Potion", 40, {"Feather Grass", 2, 2}, 3, 1}},
        {"power potion", {"Power Potion", 1, "Potion", 40, {"Spiky Stem", 2, 3}, 3, 2}},
        {"luck potion", {"Luck Potion", 1, "Potion", 40, {"Bamboo", 2, 4}, 3, 3}},
    };
    return catalogue;
}

// The four herbs carry the same display names as the alchemy_ingredient fields in potions_data, so
// a rename has to be made in both tables. Adjacent literals are joined without a separator, hence
// the space before each break.
const OrderedMap<std::string, IngredientEntry>& PotionIngredient::ingredient_data() {
    static const OrderedMap<std::string, IngredientEntry> catalogue{
        {"monster blood",
         {"Monster Blood", "Ingredient", 25,
          "Blood from enemies that can be found outside the town limits. Do not approach "
          "them!"}},
        {"heart leaf",
         {"Heart Leaf", "Ingredient", 15,
          "Heart leaves can be found from a specific tree that can be quite lively."}},
        {"feather grass",
         {"Feather Grass", "Ingredient", 15,
          "Feather grass can be found out by the prarie. They pack nutritional value to keep "
          "you going!"}},
        {"spiky stem",
         {"Spiky Stem", "Ingredient", 15,
          "These sharp vines can be used in medicine to provide momentary strength!"}},
        {"bamboo",
         {"Bamboo", "Ingredient", 15,
          "It is said that bamboo can be used for fortune... perhaps in concentrated liquids "
          "even more so..."}},
    };
    return catalogue;
}

// The last number is the full stock, which default_gleamore_stock copies: 8, 6 and 4, falling as
// the price rises.
const OrderedMap<std::string, GleamoreEntry>& Gleamore::gleamore_data() {
    static const OrderedMap<std::string, GleamoreEntry> catalogue{
        {"gleamore shard",
         {"Gleamore Shard", "Small", "Gleamore", "GLEAMORE_SHARD_ICON", 500,
          "Gleamore Shards found in EXPEDITIONS or Challenge Mode.", 8}},
        {"gleamore chunk",
         {"Gleamore Chunk", "Medium", "Gleamore", "GLEAMORE_CHUNK_ICON", 2500,
          "Gleamore Chunks found in EXPEDITIONS or Challenge Mode.", 6}},
        {"gleamore slab",
         {"Gleamore Slab", "Big", "Gleamore", "GLEAMORE_SLAB_ICON", 10000,
          "Gleamore Slabs found in EXPEDITIONS or Challenge Mode.", 4}},
    };
    return catalogue;
}

}  // namespace gleam
