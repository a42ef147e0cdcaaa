#include "game/core/unlock_date.h"

#include <cstdio>

#include "engine/world.h"

namespace gleam {

std::string get_date_and_format(World& world) {
    const LocalDate date = world.os().local_date(world.now());
    char text[16];
    std::snprintf(text, sizeof text, "%02d/%02d/%04d", date.month, date.day, date.year);
    return text;
}

}  // namespace gleam
