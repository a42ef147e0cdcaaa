/*
 * Reads and edits the fields that all the record types share, by visiting whichever alternative
 * the variant holds. The non-const overloads return references into the record itself, so a
 * caller's assignment changes the stored item.
 */
#include "game/data/item_records.h"

namespace gleam {

std::string& item_name(ItemRecord& item) {
    // The explicit return type matters: without it the lambda would return a copy of the string,
    // which cannot bind to the reference returned here.
    return std::visit([](auto& record) -> std::string& { return record.object_name; }, item);
}

const std::string& item_name(const ItemRecord& item) {
    return std::visit([](const auto& record) -> const std::string& { return record.object_name; },
                      item);
}

int64_t& item_quantity(ItemRecord& item) {
    return std::visit([](auto& record) -> int64_t& { return record.quantity; }, item);
}

int64_t item_quantity(const ItemRecord& item) {
    return std::visit([](const auto& record) { return record.quantity; }, item);
}

std::string& item_kind(ItemRecord& item) {
    return std::visit([](auto& record) -> std::string& { return record.type; }, item);
}

const std::string& item_kind(const ItemRecord& item) {
    return std::visit([](const auto& record) -> const std::string& { return record.type; }, item);
}

namespace {

// There is no catch-all overload, so a new alternative in ItemRecord fails to compile until it is
// named here. These names differ from item_kind: a PotionIngredient from the catalogue has the
// kind "Ingredient".
struct RecordTypeName {
    std::string_view operator()(const BuildingMaterial&) const { return "BuildingMaterial"; }
    std::string_view operator()(const Gleamore&) const { return "Gleamore"; }
    std::string_view operator()(const PotionIngredient&) const { return "PotionIngredient"; }
    std::string_view operator()(const Potion&) const { return "Potion"; }
    std::string_view operator()(const KeyItem&) const { return "KeyItem"; }
};

}  // namespace

std::string_view record_type_name(const ItemRecord& item) {
    return std::visit(RecordTypeName{}, item);
}

}  // namespace gleam
