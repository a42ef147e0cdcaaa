/*
 * Turns the world's current time into a local calendar date and lets PlayerData format it.
 */
#include "game/core/unlock_date.h"

#include "engine/world/world.h"
#include "game/data/player_data.h"

namespace gleam {

std::string get_date_and_format(World& world) {
    const LocalDate date = world.os().local_date(world.now());
    return PlayerData::get_date_and_format(date.year, date.month, date.day);
}

}  // namespace gleam
