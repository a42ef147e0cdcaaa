#pragma once

#include <cstdint>
#include <optional>

#include "game/core/utils_tables.h"

namespace gleam {

struct PlayerData;

// The two kinds of target the architect builds: ore rocks (gold mode), dummies (experience mode).
enum class RentalKind { gleamore, dummy };

inline constexpr int64_t RENTAL_AMOUNT = 20;
inline constexpr int64_t kHighestRentableTier = 3;

// Why the architect will not build, numbered as the architect's lines are. The checks run in
// the order already renting, power, tool, stone, wood.
enum class RentalRefusal : int64_t {
    already_renting = 0,
    short_of_power = 1,
    pickaxe_too_low = 2,
    sword_too_low = 3,
    short_of_wood = 4,
    short_of_stone = 5,
    not_offered = 6,  // a tier outside 1 to 3, or one the table does not hold
};

// 20 + 2 x collector + 10 x tier targets.
int64_t rental_count(int64_t collector, int64_t tier);
// The row of a tier the architect offers, or null.
const BreakableTier* rentable_tier(const BreakableTierTable& table, int64_t tier);
// Asked in wood and in stone alike.
int64_t rental_material(const BreakableTier& row);

std::optional<RentalRefusal> rental_refusal(const PlayerData& record, RentalKind kind, int64_t tier,
                                            const BreakableTierTable& table);
// On success takes the wood and the stone and sets the kind's tier and count, all at once.
std::optional<RentalRefusal> rent_tier(PlayerData& record, RentalKind kind, int64_t tier,
                                       const BreakableTierTable& table);

}  // namespace gleam
