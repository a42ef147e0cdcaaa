#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "game/data/item_records.h"

namespace gleam {

// The key item the camp's chests hand out once, as a secret; no catalogue lists it.
inline constexpr std::string_view kSecretKeyItemName = "Fuzzlet";

// Whether some catalogue gives an item this display name ("Wood", "Health Potion"), the secret
// key item included: anything else in a storage map came from outside the game.
bool is_catalogue_item_name(std::string_view name);
bool is_potion_name(std::string_view name);
bool is_key_item_name(std::string_view name);

// The record a catalogue makes for its key ("health potion") with `quantity`, as an expedition
// finds it; nothing for a key no catalogue holds.
std::optional<ItemRecord> catalogue_record(std::string_view key, int64_t quantity);

}  // namespace gleam
