#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/data/item_catalogue_entries.h"

namespace gleam {

struct PlayerData;

// Why the merchant sells nothing, in the order the checks are made: the stock comes first.
enum class MerchantRefusal { no_stock, short_of_gold };

// 50 x s^3 gold for the next backpack slot, s the space owned now; a space below 1 counts as 1.
int64_t get_backpack_upgrade_price(int64_t backpack_space);

// How many of that ore the merchant has left. A size missing from the record (an old or edited
// save) has none, and a negative count reads as 0.
int64_t gleamore_stock_of(const PlayerData& record, const std::string& name);

// The ore sizes on sale, in catalogue order: the shard always, the chunk once "Sun Fragment" is
// owned and the slab once "Evil Effigy" is owned.
std::vector<const GleamoreEntry*> merchant_ore_rows(const PlayerData& record);

// Each checks first and on a refusal changes nothing; a sale takes the gold and adds the item
// (with its toast) at once.
std::optional<MerchantRefusal> buy_potion(PlayerData& record, const PotionEntry& potion);
std::optional<MerchantRefusal> buy_ingredient(PlayerData& record, const IngredientEntry& item);
std::optional<MerchantRefusal> buy_gleamore(PlayerData& record, const GleamoreEntry& ore);
std::optional<MerchantRefusal> upgrade_backpack(PlayerData& record);

}  // namespace gleam
