#pragma once

#include <cstdint>

#include "game/data/player_data.h"
#include "game/data/save_value_reader.h"

namespace gleam {

// The longest expedition the game can start: endurance at its top level, with as many endurance
// potions as the packing rule let in before the last levels were bought (it refuses one once
// the level and the packed ones reach the top, so at most one fewer than the top level).
inline constexpr int64_t kLongestExpeditionSeconds = (2 * PlayerData::max_level - 1) * 60;

// Brings a record read from a save within what the game itself can produce, noting each change
// on `reader`: levels within their range, timestamps that are times, wallets, lifetime totals and
// expected rewards not below 0, expedition times within the longest expedition, and only items
// some catalogue knows, under the names and with the records the catalogue gives them.
void repair_record(SaveValueReader& reader, PlayerData& data);

}  // namespace gleam
