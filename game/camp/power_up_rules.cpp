/*
 * Turns character stats into bonus strengths and picks icons; whole-number division makes each
 * bonus grow in steps.
 */
#include "game/camp/power_up_rules.h"

namespace gleam::power_up_rules {

// Perception 14 gives 4 + 2 = 6.
int64_t duration(int64_t perception) {
    return 4 + perception / 5;
}

// Power 17 counts as two full sixes: 1.4.
double tap_power(int64_t power) {
    return 1.2 + 0.1 * static_cast<double>(power / 6);
}

double time_is_money(int64_t avarice) {
    return 15.0 + static_cast<double>(avarice / 3);
}

std::string_view icon_picture(std::string_view type) {
    if (type == POWER_UP) {
        return "ENDURANCE_ICON";
    }
    if (type == TIME_IS_MONEY) {
        return "AVARICE_ICON";
    }
    // Any other type gets the luck picture.
    return "LUCK_ICON";
}

}  // namespace gleam::power_up_rules
