#pragma once

#include <vector>

#include "game/data/stat.h"
#include "game/menu/stat_info.h"

namespace gleam {

struct PlayerData;

// What the record's level of `stat` does now and at the next level, by the rules of the Camp,
// the challenge run, the shops, the expeditions and the time away that use it.
std::vector<StatEffect> stat_effects(Stat stat, const PlayerData& record);

}  // namespace gleam
