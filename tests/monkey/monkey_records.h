#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "game/data/player_data.h"

namespace gleam::testing {

// A record the monkey starts from, named for the failure line.
struct MonkeyRecord {
    std::string name;
    PlayerData record;
};

// The monkey's tests are made per record before any record is.
inline constexpr size_t kMonkeyRecords = 7;

// Fresh, mid-game, everything at its maximum, zeros and negative-looking values, a full
// inventory, a running expedition, a long expedition log. `now` is the harness clock's start.
std::vector<MonkeyRecord> monkey_records(double now);

}  // namespace gleam::testing
