/*
 * Prices a potion, compares its recipe with the inventory and carries out the craft on the
 * player's record. A paid craft tests gold, then ingredients, before it changes anything, so a
 * refusal leaves the record as it was.
 */
#include "game/shops/alchemy_rules.h"

#include <string>

#include "game/data/player_data.h"

namespace gleam {

double crafting_price(const PotionEntry& potion) {
    return static_cast<double>(potion.full_cost) * 0.2;
}

RecipeCheck check_recipe(const PlayerData& record, const PotionEntry& potion) {
    // Filled by position: blood owned, blood needed, ingredient owned, ingredient needed. A change
    // in the order of RecipeCheck's fields must be matched here.
    return {record.check_item_quantity(std::string(kMonsterBlood)), potion.monster_blood_cost,
            record.check_item_quantity(potion.alchemy_ingredient.name),
            potion.alchemy_ingredient.cost};
}

bool luck_doubles(double draw, double odds) {
    return draw <= odds;
}

std::optional<CraftRefusal> craft_potion(PlayerData& record, const PotionEntry& potion,
                                         bool double_chance_gained) {
    double price = crafting_price(potion);
    // Tested for the free potion too. With a price of 100 and 150 gold, the paid craft leaves 50
    // and the free one is then refused.
    if (record.gold < price) {
        return CraftRefusal::short_of_gold;
    }
    if (!double_chance_gained) {
        // The button is disabled without them, but a craft must never brew from nothing.
        if (!check_recipe(record, potion).craft_available()) {
            return CraftRefusal::short_of_ingredients;
        }
        record.gold -= price;
        record.remove_item_from_storage_in_qty(record.inventory, potion.alchemy_ingredient.name,
                                               potion.alchemy_ingredient.cost);
        record.remove_item_from_storage_in_qty(record.inventory, std::string(kMonsterBlood),
                                               potion.monster_blood_cost);
    }
    record.add_potion_to_inventory(potion.name, potion.effect_power, 1, "Potion", true);
    return std::nullopt;
}

}  // namespace gleam
