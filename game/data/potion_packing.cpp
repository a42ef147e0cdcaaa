/*
 * Moves a single potion between inventory and backpack on request, reporting the outcome as a
 * PotionTransfer. Each direction checks first and returns early, so a refused request changes no
 * storage; the move itself is left to the move_potion methods.
 */
#include <iostream>

#include "game/data/player_data.h"

namespace gleam {

namespace {

constexpr const char* kEndurancePotion = "Endurance Potion";

int64_t effect_power_of(const ItemRecord& item) {
    const auto* potion = std::get_if<Potion>(&item);
    return potion != nullptr ? potion->effect_power : 0;
}

}  // namespace

PotionTransfer PlayerData::send_potion_to_backpack(const std::string& name) {
    if (inventory.empty()) {
        std::cout << "No items in inventory to put in backpack\n";
        return PotionTransfer::source_empty;
    }
    if (!check_quantity(inventory, name) || !check_backpack_availability()) {
        std::cout << "Backpack is full!\n";
        return PotionTransfer::no_room;
    }
    // Endurance potions raise the expedition's endurance, which may not pass the level cap.
    if (name == kEndurancePotion &&
        endurance + count_endurance_potions(backpack, kEndurancePotion) >= max_level) {
        // Endurance potions already packed count as if used: with endurance 8 and a cap of 10, a
        // second one may be packed but not a third.
        send_notification("Can't Exceed Max Endurance.", 0);
        return PotionTransfer::endurance_capped;
    }
    // Copied, because the move may erase the entry while its name and kind are still passed by
    // reference.
    const ItemRecord packed = inventory.at(name);
    move_potion_to_backpack(item_name(packed), effect_power_of(packed), item_quantity(packed),
                            item_kind(packed));
    return PotionTransfer::moved;
}

PotionTransfer PlayerData::send_potion_to_inventory(const std::string& name) {
    if (backpack.empty()) {
        std::cout << "No items in backpack to put in inventory\n";
        return PotionTransfer::source_empty;
    }
    if (!check_quantity(backpack, name)) {
        return PotionTransfer::not_held;
    }
    const ItemRecord unpacked = backpack.at(name);
    move_potion_to_inventory(item_name(unpacked), effect_power_of(unpacked),
                             item_quantity(unpacked), item_kind(unpacked));
    return PotionTransfer::moved;
}

}  // namespace gleam
