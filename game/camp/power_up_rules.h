#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace gleam::power_up_rules {

// The three bonuses a caught power-up can start.
inline constexpr std::string_view POWER_UP = "POWER_UP";
inline constexpr std::string_view TIME_IS_MONEY = "TIME_IS_MONEY";
inline constexpr std::string_view PIRATE_LUCK = "PIRATE_LUCK";
inline constexpr std::array<std::string_view, 3> kTypes{POWER_UP, TIME_IS_MONEY, PIRATE_LUCK};

// What pirate luck adds to the chest chance while it runs.
inline constexpr double kPirateLuck = 0.15;

// Seconds a caught bonus runs: 4 + perception / 5, whole division.
int64_t duration(int64_t perception);

// Damage factor of POWER_UP: 1.2 + 0.1 x (power / 6), whole division.
double tap_power(int64_t power);

// Auto-tap factor of TIME_IS_MONEY: 15 + avarice / 3, whole division.
double time_is_money(int64_t avarice);

// The picture of a running bonus's icon.
std::string_view icon_picture(std::string_view type);

}  // namespace gleam::power_up_rules
