/*
 * Answers whether a shopkeeper's shop is still locked and carries out its building. The rule comes
 * from the shopkeeper's row, and its pointer to member picks the flag in the player's record, so
 * the same code serves each shop. Building runs the refusal check first and changes the record
 * only when that finds nothing.
 */
#include "game/shops/shop_unlock_rules.h"

#include <string>

#include "game/core/item_names.h"
#include "game/data/player_data.h"

namespace gleam {
namespace {

const std::string kWood(item_names::wood);
const std::string kStone(item_names::stone);

}  // namespace

const LockedShop* locked_shop(NPCS npc) {
    // Bound by reference because the returned pointer must point into the shopkeeper table; a
    // local copy would die with this call.
    const std::optional<LockedShop>& unlock = shopkeeper(npc).unlock;
    return unlock ? &*unlock : nullptr;
}

const LockedShop* locked_shop_numbered(int64_t id) {
    for (const Shopkeeper& row : shopkeepers()) {
        if (row.unlock && row.unlock->id == id) {
            return &*row.unlock;
        }
    }
    return nullptr;
}

bool shop_is_locked(const PlayerData& record, NPCS npc) {
    const LockedShop* shop = locked_shop(npc);
    return shop && record.*(shop->locked);
}

BuildLook build_look(const PlayerData& record, const LockedShop& shop) {
    return {record.check_item_quantity(kWood), record.check_item_quantity(kStone), shop.material};
}

std::optional<BuildRefusal> build_shop_refusal(const PlayerData& record, const LockedShop& shop) {
    // The order decides which reason is given: a built shop is refused before materials count, and
    // a player short of both hears about wood. With `material` 4, 5 wood and 3 stone give
    // `short_of_stone`.
    if (!(record.*(shop.locked))) {
        return BuildRefusal::already_built;
    }
    BuildLook look = build_look(record, shop);
    if (!look.wood_enough()) {
        return BuildRefusal::short_of_wood;
    }
    if (!look.stone_enough()) {
        return BuildRefusal::short_of_stone;
    }
    return std::nullopt;
}

std::optional<BuildRefusal> build_shop(PlayerData& record, const LockedShop& shop) {
    if (std::optional<BuildRefusal> refusal = build_shop_refusal(record, shop)) {
        return refusal;
    }
    record.*(shop.locked) = false;
    record.remove_item_from_storage_in_qty(record.inventory, kWood, shop.material);
    record.remove_item_from_storage_in_qty(record.inventory, kStone, shop.material);
    return std::nullopt;
}

}  // namespace gleam
