/*
 * Decides whether a tier can be rented and carries out the rental on the player's record.
 * rental_refusal only reads; rent_tier asks it first and changes the record only when there is no
 * objection, so a refused rental costs nothing.
 */
#include "game/shops/architect_rules.h"

#include <string>

#include "game/core/item_names.h"
#include "game/data/player_data.h"

namespace gleam {

int64_t rental_count(int64_t collector, int64_t tier) {
    // Tier 3 with a collector of 4 gives 20 + 8 + 30 = 58.
    return RENTAL_AMOUNT + 2 * collector + 10 * tier;
}

const BreakableTier* rentable_tier(const BreakableTierTable& table, int64_t tier) {
    if (tier < 1 || tier > kHighestRentableTier) {
        return nullptr;
    }
    // The table's keys are text and count from 0, so tier 1 is found under "0". The result points
    // into the table and is valid only as long as that entry is.
    auto row = table.find(std::to_string(tier - 1));
    return row == table.end() ? nullptr : &row->second;
}

int64_t rental_material(const BreakableTier& row) {
    return row.cost.stone;
}

std::optional<RentalRefusal> rental_refusal(const PlayerData& record, RentalKind kind, int64_t tier,
                                            const BreakableTierTable& table) {
    bool ore = kind == RentalKind::gleamore;
    // Only a rental of the same kind blocks: ore rocks and dummies can be rented side by side.
    if ((ore ? record.gleamore_tier : record.dummy_tier) != 0) {
        return RentalRefusal::already_renting;
    }
    const BreakableTier* row = rentable_tier(table, tier);
    if (!row) {
        return RentalRefusal::not_offered;
    }
    // Having exactly the required power, tool level or material is enough.
    if (record.power < row->powerAttributeReq) {
        return RentalRefusal::short_of_power;
    }
    if ((ore ? record.pickaxe_level : record.sword_level) < row->upgradeReq) {
        return ore ? RentalRefusal::pickaxe_too_low : RentalRefusal::sword_too_low;
    }
    int64_t material = rental_material(*row);
    if (record.check_item_quantity(std::string(item_names::stone)) < material) {
        return RentalRefusal::short_of_stone;
    }
    if (record.check_item_quantity(std::string(item_names::wood)) < material) {
        return RentalRefusal::short_of_wood;
    }
    return std::nullopt;
}

std::optional<RentalRefusal> rent_tier(PlayerData& record, RentalKind kind, int64_t tier,
                                       const BreakableTierTable& table) {
    if (std::optional<RentalRefusal> refusal = rental_refusal(record, kind, tier, table)) {
        return refusal;
    }
    // The row cannot be null here, since rental_refusal has already answered not_offered for a
    // missing one.
    int64_t material = rental_material(*rentable_tier(table, tier));
    record.remove_item_from_storage_in_qty(record.inventory, std::string(item_names::wood),
                                           material);
    record.remove_item_from_storage_in_qty(record.inventory, std::string(item_names::stone),
                                           material);
    bool ore = kind == RentalKind::gleamore;
    (ore ? record.gleamore_tier : record.dummy_tier) = tier;
    (ore ? record.gleamore_rentals : record.dummy_rentals) += rental_count(record.collector, tier);
    return std::nullopt;
}

}  // namespace gleam
