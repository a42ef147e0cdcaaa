/*
 * Answers two questions from the fixed item catalogues: whether a display name belongs to an item,
 * and which record a catalogue key produces. The name checks scan the entries' values, while
 * catalogue_record looks up the lower-case keys, so the two kinds of text are not interchangeable.
 */
#include "game/data/item_catalogue_names.h"

#include <string>

namespace gleam {

namespace {

// Compares the entry's name and ignores the key: "Wood" matches, its key "wood" does not.
template <class Catalogue>
bool names(const Catalogue& catalogue, std::string_view name) {
    for (const auto& [key, entry] : catalogue) {
        if (entry.name == name) {
            return true;
        }
    }
    return false;
}

}  // namespace

bool is_potion_name(std::string_view name) {
    return names(Potion::potions_data(), name);
}

bool is_key_item_name(std::string_view name) {
    return name == kSecretKeyItemName || names(KeyItem::key_item_data(), name);
}

bool is_catalogue_item_name(std::string_view name) {
    return is_potion_name(name) || is_key_item_name(name) ||
           names(BuildingMaterial::material_data(), name) ||
           names(PotionIngredient::ingredient_data(), name) ||
           names(Gleamore::gleamore_data(), name);
}

// The five catalogues share no key, so the search order does not affect the result. The quantity
// is stored as given, without a range check.
std::optional<ItemRecord> catalogue_record(std::string_view key_view, int64_t quantity) {
    const std::string key(key_view);
    if (const auto it = Potion::potions_data().find(key); it != Potion::potions_data().end()) {
        const PotionEntry& entry = it->second;
        // Potion takes effect_power before quantity; both are int64_t, so swapping them would
        // still compile. "health potion" with quantity 3 gives {"Health Potion", 1, 3, "Potion"}.
        return Potion{entry.name, entry.effect_power, quantity, entry.type};
    }
    if (const auto it = PotionIngredient::ingredient_data().find(key);
        it != PotionIngredient::ingredient_data().end()) {
        return PotionIngredient{it->second.name, quantity, it->second.type};
    }
    if (const auto it = BuildingMaterial::material_data().find(key);
        it != BuildingMaterial::material_data().end()) {
        return BuildingMaterial{it->second.name, quantity, it->second.type};
    }
    if (const auto it = Gleamore::gleamore_data().find(key);
        it != Gleamore::gleamore_data().end()) {
        const GleamoreEntry& entry = it->second;
        return Gleamore{entry.name, entry.size, quantity, entry.type};
    }
    if (const auto it = KeyItem::key_item_data().find(key); it != KeyItem::key_item_data().end()) {
        return KeyItem{it->second.name, quantity, it->second.type};
    }
    return std::nullopt;
}

}  // namespace gleam
