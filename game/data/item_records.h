#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include "game/data/item_catalogue_entries.h"
#include "game/data/ordered_map.h"

namespace gleam {

// The item kinds written into every record's `type` field.
inline constexpr std::string_view kBuildingMaterialKind = "Building Material";
inline constexpr std::string_view kGleamoreKind = "Gleamore";
inline constexpr std::string_view kIngredientKind = "Ingredient";
inline constexpr std::string_view kPotionKind = "Potion";
inline constexpr std::string_view kKeyItemKind = "Key Item";

// Item records are plain values: copying a storage map copies every record in it. Each type
// also owns the fixed catalogue of its kind, keyed by the lower-case display name and kept in
// the order the shops list it.

struct BuildingMaterial {
    std::string object_name = "Unnamed building material";
    int64_t quantity = 0;
    std::string type = "Unnamed type";

    static const OrderedMap<std::string, MaterialEntry>& material_data();
    bool operator==(const BuildingMaterial&) const = default;
};

struct Gleamore {
    std::string object_name = "Unnamed potion";
    std::string size = "Unused size";
    int64_t quantity = 0;
    std::string type = "Unnamed type";

    static const OrderedMap<std::string, GleamoreEntry>& gleamore_data();
    bool operator==(const Gleamore&) const = default;
};

struct PotionIngredient {
    std::string object_name = "Unnamed potion ingredient";
    int64_t quantity = 0;
    std::string type = "Unnamed type";

    static const OrderedMap<std::string, IngredientEntry>& ingredient_data();
    bool operator==(const PotionIngredient&) const = default;
};

struct Potion {
    std::string object_name = "Unnamed potion";
    int64_t effect_power = 0;
    int64_t quantity = 0;
    std::string type = "Unnamed type";

    static const OrderedMap<std::string, PotionEntry>& potions_data();
    bool operator==(const Potion&) const = default;
};

struct KeyItem {
    std::string object_name = "Unnamed key item";
    int64_t quantity = 0;
    std::string type = "Unnamed type";

    static const OrderedMap<std::string, KeyItemEntry>& key_item_data();
    bool operator==(const KeyItem&) const = default;
};

// One stored item; the alternative held is the record's type, which the save file keeps.
using ItemRecord = std::variant<BuildingMaterial, Gleamore, PotionIngredient, Potion, KeyItem>;

// Display name (or, for expected expedition finds, catalogue key) to item record.
using ItemStorage = OrderedMap<std::string, ItemRecord>;

// Fields every item record has, whatever its type.
std::string& item_name(ItemRecord& item);
const std::string& item_name(const ItemRecord& item);
int64_t& item_quantity(ItemRecord& item);
int64_t item_quantity(const ItemRecord& item);
std::string& item_kind(ItemRecord& item);
const std::string& item_kind(const ItemRecord& item);

// The record type's own name ("BuildingMaterial", "PotionIngredient" ...), as saved.
std::string_view record_type_name(const ItemRecord& item);

}  // namespace gleam
