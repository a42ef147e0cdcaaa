/*
 * Lists the fields of each nested record by handing a visitor the saved name and a reference to
 * the member, one after the other. The concept picks the overload from the record's type, and a
 * const record yields const references while a mutable one can be filled in place, so one list
 * serves both directions. The strings are the names in the save text, so changing one changes the
 * format.
 */
#pragma once

#include <type_traits>

#include "game/data/achievement_records.h"
#include "game/data/expedition_records.h"
#include "game/data/item_records.h"

// Field lists of the records nested inside the player record, shared by the save encoder and
// decoder so that both agree on names and order.

namespace gleam::save_fields {

// Dropping const lets `const Potion` and `Potion` share one overload. The match is otherwise
// exact, so a derived type would not be accepted.
template <class T, class Record>
concept Is = std::is_same_v<std::remove_const_t<T>, Record>;

template <Is<BuildingMaterial> R, class V>
void for_each_field(R& r, V&& visit) {
    // The visitor is called as an lvalue and not forwarded, because it is used again for the next
    // field and may carry state between calls.
    visit("object_name", r.object_name);
    visit("quantity", r.quantity);
    visit("type", r.type);
}

template <Is<Gleamore> R, class V>
void for_each_field(R& r, V&& visit) {
    visit("object_name", r.object_name);
    visit("size", r.size);
    visit("quantity", r.quantity);
    visit("type", r.type);
}

template <Is<PotionIngredient> R, class V>
void for_each_field(R& r, V&& visit) {
    visit("object_name", r.object_name);
    visit("quantity", r.quantity);
    visit("type", r.type);
}

template <Is<Potion> R, class V>
void for_each_field(R& r, V&& visit) {
    visit("object_name", r.object_name);
    visit("effect_power", r.effect_power);
    visit("quantity", r.quantity);
    visit("type", r.type);
}

template <Is<KeyItem> R, class V>
void for_each_field(R& r, V&& visit) {
    visit("object_name", r.object_name);
    visit("quantity", r.quantity);
    visit("type", r.type);
}

template <Is<ExpeditionSummary> R, class V>
void for_each_field(R& r, V&& visit) {
    visit("expedition_health", r.expedition_health);
    visit("expedition_endurance", r.expedition_endurance);
    visit("expedition_power", r.expedition_power);
    visit("expedition_luck", r.expedition_luck);
    visit("gained_gold", r.gained_gold);
    visit("gained_experience", r.gained_experience);
    visit("gained_insight", r.gained_insight);
    // This is a whole map of items, so a visitor must also handle ItemStorage, not just single
    // values.
    visit("items_found", r.items_found);
    visit("monsters_defeated", r.monsters_defeated);
    visit("bosses_defeated", r.bosses_defeated);
    visit("defeated_by", r.defeated_by);
}

template <Is<AchievementEntry> R, class V>
void for_each_field(R& r, V&& visit) {
    visit("achieved", r.achieved);
    visit("description", r.description);
    visit("reward_collected", r.reward_collected);
    visit("date_unlocked", r.date_unlocked);
    visit("reward", r.reward);
}

// "size" is part of ore rewards only; the encoder leaves an empty size out.
template <Is<AchievementReward> R, class V>
void for_each_field(R& r, V&& visit) {
    visit("type", r.type);
    visit("name", r.name);
    visit("size", r.size);
    visit("quantity", r.quantity);
}

}  // namespace gleam::save_fields
