#pragma once

namespace gleam {

// A moment in the player's local time zone.
struct LocalDate {
    int year = 1970;
    int month = 1;
    int day = 1;
    int weekday = 4;  // 0 = Sunday
    int hour = 0;
    int minute = 0;
    int second = 0;
};

}  // namespace gleam
