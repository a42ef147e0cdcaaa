/*
 * Changes what the player holds in the two ItemStorage maps, inventory and backpack, and answers
 * questions about them. Items enter through add_or_raise, and a unit crosses between the maps
 * through move_one_unit, which takes it out of the source with remove_item_from_storage. Entries
 * are keyed by item name, and the removals erase one that is used up. Capacity is not tested while
 * adding or moving, so a caller asks the check methods first.
 */
#include <iostream>

#include "game/data/player_data.h"

namespace gleam {

namespace {

// Stores `fresh` under `name`, or, when the name is already held, only adds to its quantity:
// the first record of a name decides its type and kind.
void add_or_raise(ItemStorage& storage, const std::string& name, int64_t quantity,
                  ItemRecord fresh) {
    const auto held = storage.find(name);
    if (held != storage.end()) {
        // item_quantity yields a reference into the stored record, so this changes the map itself;
        // adding 3 to a held 5 leaves 8, and `fresh` goes unused.
        item_quantity(held->second) += quantity;
    } else {
        storage.insert_or_assign(name, std::move(fresh));
    }
}

// One unit leaves through `remove` and arrives in `to`, where a new entry takes the given
// record. The name is copied first: a caller may pass the name of the very entry that goes.
template <class Remove>
void move_one_unit(ItemStorage& to, std::string name, ItemRecord fresh, Remove&& remove) {
    const auto held = to.find(name);
    if (held != to.end()) {
        item_quantity(held->second) += 1;
    }
    remove();
    // Still absent means that nothing was raised above. The fresh record already holds a quantity
    // of 1, so 3 in the source and none here become 2 and 1.
    if (!to.contains(name)) {
        to.insert_or_assign(name, std::move(fresh));
    }
}

}  // namespace

void PlayerData::send_notification(const std::string& name, int64_t qty) {
    if (notifier) {
        notifier.get()->notification(name, qty);
    }
}

void PlayerData::add_building_material_to_inventory(const std::string& name, int64_t quantity,
                                                    const std::string& kind, bool notify) {
    if (notify) {
        send_notification(name, quantity);
    }
    add_or_raise(inventory, name, quantity, BuildingMaterial{name, quantity, kind});
}

void PlayerData::add_gleamore_to_inventory(const std::string& name, const std::string& size,
                                           int64_t quantity, const std::string& kind, bool notify) {
    if (notify) {
        send_notification(name, quantity);
    }
    add_or_raise(inventory, name, quantity, Gleamore{name, size, quantity, kind});
}

void PlayerData::add_ingredient_to_inventory(const std::string& name, int64_t quantity,
                                             const std::string& kind, bool notify) {
    if (notify) {
        send_notification(name, quantity);
    }
    add_or_raise(inventory, name, quantity, PotionIngredient{name, quantity, kind});
}

void PlayerData::add_potion_to_inventory(const std::string& name, int64_t effect_power,
                                         int64_t quantity, const std::string& kind, bool notify) {
    if (notify) {
        send_notification(name, quantity);
    }
    add_or_raise(inventory, name, quantity, Potion{name, effect_power, quantity, kind});
}

void PlayerData::add_key_item_to_inventory(const std::string& name, int64_t quantity,
                                           const std::string& kind, bool notify) {
    if (notify) {
        send_notification(name, quantity);
    }
    add_or_raise(inventory, name, quantity, KeyItem{name, quantity, kind});
}

// Moves one unit whatever `quantity` says: the record for a new backpack entry is built with 1,
// and the inventory loses 1.
void PlayerData::move_potion_to_backpack(const std::string& name, int64_t effect_power,
                                         [[maybe_unused]] int64_t quantity,
                                         const std::string& kind) {
    move_one_unit(backpack, name, Potion{name, effect_power, 1, kind},
                  [&] { remove_item_from_storage(inventory, name); });
}

void PlayerData::move_potion_to_inventory(const std::string& name, int64_t effect_power,
                                          [[maybe_unused]] int64_t quantity,
                                          const std::string& kind) {
    move_one_unit(inventory, name, Potion{name, effect_power, 1, kind},
                  [&] { remove_item_from_storage(backpack, name); });
}

void PlayerData::remove_item_from_storage(ItemStorage& storage, const std::string& name) {
    const auto held = storage.find(name);
    if (held == storage.end()) {
        std::cout << name << " not in storage.\n";
        return;
    }
    // `name` may be a reference to the key of the entry being erased, so it is printed first and
    // not touched after the erase.
    std::cout << name << " removed from storage.\n";
    int64_t& quantity = item_quantity(held->second);
    quantity -= 1;
    // The last unit takes the entry with it: 2 becomes 1 and stays, 1 becomes 0 and goes.
    if (quantity == 0) {
        storage.erase(held);
    }
}

void PlayerData::remove_item_from_storage_in_qty(ItemStorage& storage, const std::string& name,
                                                 int64_t quantity) {
    const auto held = storage.find(name);
    if (held == storage.end()) {
        std::cout << name << " not in storage.\n";
        return;
    }
    std::cout << name << " removed from storage.\n";
    int64_t& left = item_quantity(held->second);
    left -= quantity;
    // Asking for more than is held empties the entry instead of leaving a negative count: 3 minus
    // 5 gives -2, and it is erased.
    if (left <= 0) {
        storage.erase(held);
    }
}

// Counts units, not entries: 3 of one item and 2 of another make 5.
int64_t PlayerData::check_size(const ItemStorage& storage) const {
    int64_t total = 0;
    for (const auto& [name, item] : storage) {
        total += item_quantity(item);
    }
    return total;
}

bool PlayerData::check_backpack_availability() const {
    // Strictly less, so at least one more unit fits: with a space of 5, 4 held units pass and 5 do
    // not.
    return check_size(backpack) < backpack_space;
}

bool PlayerData::check_quantity(const ItemStorage& storage, const std::string& name) const {
    const auto held = storage.find(name);
    return held != storage.end() && item_quantity(held->second) > 0;
}

int64_t PlayerData::check_item_quantity(const std::string& name) const {
    const auto held = inventory.find(name);
    return held != inventory.end() ? item_quantity(held->second) : 0;
}

int64_t PlayerData::count_endurance_potions(const ItemStorage& storage,
                                            const std::string& name) const {
    const auto held = storage.find(name);
    return held != storage.end() ? item_quantity(held->second) : 0;
}

void PlayerData::equip_slime_crown(bool equip) {
    constexpr int64_t kCrownHealth = 1000;
    // The shift is relative to the current health, so a caller must pair each true with one false.
    health += equip ? kCrownHealth : -kCrownHealth;
    slime_crown_toggle = equip;
}

// Tells the two maps apart by address, so a copy of either one gets false. The limits count
// distinct names, unlike check_size: nine stacks fill the inventory however many units they hold.
bool PlayerData::check_not_full(const ItemStorage& storage) const {
    if (&storage == &inventory) {
        return inventory.size() < 9;
    }
    if (&storage == &backpack) {
        return backpack.size() < 5;
    }
    return false;
}

bool PlayerData::check_is_empty(const ItemStorage& storage, const std::string& name) const {
    return storage.contains(name);
}

void PlayerData::add_item_to_inventory(const std::string& name) {
    move_one_unit(inventory, name, BuildingMaterial{name, 1},
                  [&] { remove_item_from_storage(backpack, name); });
}

void PlayerData::add_item_to_backpack(const std::string& name) {
    move_one_unit(backpack, name, BuildingMaterial{name, 1},
                  [&] { remove_item_from_storage(inventory, name); });
}

}  // namespace gleam
