/*
 * Splits a Unix time into calendar fields in the machine's own time zone.
 */
#include "engine/os/os_services.h"

#include <cmath>
#include <ctime>

namespace gleam {

LocalDate OsServices::local_date(double unix_time) const {
    // Floor keeps times before 1970 right: -0.5 becomes -1, where a bare cast gives 0.
    auto t = static_cast<std::time_t>(std::floor(unix_time));
    std::tm tm{};
    localtime_r(&t, &tm);
    return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_wday,
            tm.tm_hour,        tm.tm_min,     tm.tm_sec};
}

}  // namespace gleam
