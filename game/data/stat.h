#pragma once

#include <array>
#include <string_view>

namespace gleam {

// The four attributes and four traits that are bought level by level, in the order the screens
// list them.
enum class Stat { health, endurance, power, luck, avarice, awareness, collector, perception };

inline constexpr std::array<Stat, 8> kAllStats = {Stat::health,    Stat::endurance, Stat::power,
                                                  Stat::luck,      Stat::avarice,   Stat::awareness,
                                                  Stat::collector, Stat::perception};

// The record's field name of the stat's level ("health" ...).
std::string_view stat_name(Stat stat);

}  // namespace gleam
