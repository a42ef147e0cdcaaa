/*
 * Decides and carries out the merchant's sales directly on the player's record, with no UI
 * involved. Each purchase makes all its checks before it touches the gold, so a refusal leaves the
 * record as it was, and an empty optional means the sale went through. Ore also has a limited
 * stock, kept in the record and lowered with each sale.
 */
#include "game/shops/merchant_rules.h"

#include <algorithm>
#include <limits>

#include "game/core/item_names.h"
#include "game/data/item_records.h"
#include "game/data/player_data.h"
#include "game/shops/blacksmith_rules.h"

namespace gleam {
namespace {

// Having exactly the price is enough.
bool affordable(const PlayerData& record, double cost) {
    return record.gold >= cost;
}

}  // namespace

int64_t get_backpack_upgrade_price(int64_t backpack_space) {
    // The same cube as the blacksmith's boosts, from a space of at least 1: a space below it
    // would make the slot free.
    return baseCostFormula(std::max<int64_t>(backpack_space, 1));
}

int64_t gleamore_stock_of(const PlayerData& record, const std::string& name) {
    auto it = record.gleamore_stock.find(name);
    return it == record.gleamore_stock.end() ? 0 : std::max<int64_t>(it->second, 0);
}

std::vector<const GleamoreEntry*> merchant_ore_rows(const PlayerData& record) {
    bool sun_fragment = record.inventory.contains(std::string(kSecondSetKeyItem));
    bool evil_effigy = record.inventory.contains(std::string(kThirdSetKeyItem));
    std::vector<const GleamoreEntry*> rows;
    for (const auto& [key, entry] : Gleamore::gleamore_data()) {
        // Only the chunk and the slab are tied to a key item, each to its own: owning just the
        // third set's item lists the slab without the chunk.
        if ((entry.name == item_names::t_chunk && !sun_fragment) ||
            (entry.name == item_names::t_slab && !evil_effigy)) {
            continue;
        }
        rows.push_back(&entry);
    }
    return rows;
}

std::optional<MerchantRefusal> buy_potion(PlayerData& record, const PotionEntry& potion) {
    double cost = static_cast<double>(potion.full_cost);
    if (!affordable(record, cost)) {
        return MerchantRefusal::short_of_gold;
    }
    record.gold -= cost;
    record.add_potion_to_inventory(potion.name, potion.effect_power, 1, "Potion", true);
    return std::nullopt;
}

std::optional<MerchantRefusal> buy_ingredient(PlayerData& record, const IngredientEntry& item) {
    double cost = static_cast<double>(item.cost);
    if (!affordable(record, cost)) {
        return MerchantRefusal::short_of_gold;
    }
    record.gold -= cost;
    record.add_ingredient_to_inventory(item.name, 1, "Ingredient", true);
    return std::nullopt;
}

std::optional<MerchantRefusal> buy_gleamore(PlayerData& record, const GleamoreEntry& ore) {
    int64_t stock = gleamore_stock_of(record, ore.name);
    // Checked before the gold, so a sold-out ore reports no_stock even to a player who could not
    // pay.
    if (stock <= 0) {
        return MerchantRefusal::no_stock;
    }
    double cost = static_cast<double>(ore.cost);
    if (!affordable(record, cost)) {
        return MerchantRefusal::short_of_gold;
    }
    record.gold -= cost;
    record.add_gleamore_to_inventory(ore.name, ore.size, 1, "Gleamore", true);
    // Writes back the count read above, which is at least 1 here, so the stock cannot fall below
    // 0: 3 becomes 2, 1 becomes 0.
    record.gleamore_stock.insert_or_assign(ore.name, stock - 1);
    return std::nullopt;
}

std::optional<MerchantRefusal> upgrade_backpack(PlayerData& record) {
    int64_t price = get_backpack_upgrade_price(record.backpack_space);
    // A price at the int64_t limit is refused whatever the gold, before the comparison in double
    // is tried.
    if (price == std::numeric_limits<int64_t>::max() ||
        !affordable(record, static_cast<double>(price))) {
        return MerchantRefusal::short_of_gold;
    }
    record.gold -= static_cast<double>(price);
    // Uses the same floor of 1 as the price. A space of 3 becomes 4; a space of 0 pays the price
    // for 1 and becomes 2.
    record.backpack_space = std::max<int64_t>(record.backpack_space, 1) + 1;
    return std::nullopt;
}

}  // namespace gleam
