#pragma once

#include <cstdint>
#include <string>

namespace gleam {

// Rows of the fixed item catalogues. They are game content, never saved.

struct MaterialEntry {
    std::string name;
    std::string type;
};

struct KeyItemEntry {
    int64_t frame = 0;  // picture index in the key-item sheet
    std::string name;
    std::string type;
};

// The herb a potion is brewed from; `sprite_id` indexes the ingredient pictures, where
// Monster Blood is 0.
struct AlchemyIngredient {
    std::string name;
    int64_t cost = 0;
    int64_t sprite_id = 0;
};

struct PotionEntry {
    std::string name;
    int64_t effect_power = 0;
    std::string type;
    int64_t full_cost = 0;  // merchant price in gold; brewing costs a fifth of it
    AlchemyIngredient alchemy_ingredient;
    int64_t monster_blood_cost = 0;
    int64_t sprite_id = 0;
};

struct IngredientEntry {
    std::string name;
    std::string type;
    int64_t cost = 0;
    std::string shopDescription;
};

struct GleamoreEntry {
    std::string name;
    std::string size;
    std::string type;
    std::string icon;  // name of the ore size's picture
    int64_t cost = 0;
    std::string shopDescription;
    int64_t stock_max_size = 0;  // the merchant's full stock of this size
};

}  // namespace gleam
