#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "game/data/item_catalogue_entries.h"

namespace gleam {

struct PlayerData;

inline constexpr std::string_view kMonsterBlood = "Monster Blood";

// What a potion's recipe asks for against what the inventory holds.
struct RecipeCheck {
    int64_t blood_owned = 0;
    int64_t blood_needed = 0;
    int64_t ingredient_owned = 0;
    int64_t ingredient_needed = 0;
    bool blood_enough() const { return blood_owned >= blood_needed; }
    bool ingredient_enough() const { return ingredient_owned >= ingredient_needed; }
    bool craft_available() const { return blood_enough() && ingredient_enough(); }
};

enum class CraftRefusal { short_of_gold, short_of_ingredients };

// A fifth of the merchant's price.
double crafting_price(const PotionEntry& potion);
RecipeCheck check_recipe(const PlayerData& record, const PotionEntry& potion);

// The luck draw: `draw` uniform in [0, 100], a second potion when it is at most `odds`.
bool luck_doubles(double draw, double odds);

// A craft takes the price, the ingredient and the blood and adds the potion, all at once. The
// free second potion (`double_chance_gained`) takes nothing, but is only given while the price
// is still affordable after the first.
std::optional<CraftRefusal> craft_potion(PlayerData& record, const PotionEntry& potion,
                                         bool double_chance_gained = false);

}  // namespace gleam
