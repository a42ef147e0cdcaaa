/*
 * Works out a running expedition's seconds left from the end times saved as text. An end further
 * off than its plan is also rewritten in the record, so asking for the time can change the record.
 */
#include "game/core/expedition_clock.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "base/decimal_text.h"
#include "engine/time/clock.h"
#include "game/data/player_data.h"

namespace gleam {

namespace {

// The seconds left until `end_text`, at most `planned`; a later end is brought in to match.
int64_t settled_left(std::string& end_text, int64_t planned, int64_t now) {
    // An end already past gives a negative count, which is passed on as it is.
    const int64_t left = timestamp_seconds(end_text) - now;
    if (left <= planned) {
        return left;
    }
    // With now 1000, a plan of 60 and an end of 5000, the end becomes 1060 and 60 is returned.
    end_text = real_to_text(static_cast<double>(now + planned));
    return planned;
}

}  // namespace

int64_t timestamp_seconds(const std::string& text) {
    if (text.empty()) {
        return 0;
    }
    char* end = nullptr;
    double v = std::strtod(text.c_str(), &end);
    if (end == text.c_str() || std::isnan(v)) {
        return 0;
    }
    return static_cast<int64_t>(std::trunc(bounded_unix_time(v)));
}

ExpeditionSecondsLeft settle_expedition_seconds_left(PlayerData& record, int64_t now) {
    const int64_t planned_pretend = std::max<int64_t>(record.time_left, 0);
    const int64_t planned_actual = std::clamp<int64_t>(record.actual_time_left, 0, planned_pretend);
    ExpeditionSecondsLeft left;
    // Despite their names, both timestamp fields are read here as end times.
    left.actual = settled_left(record.actual_start_timestamp, planned_actual, now);
    left.pretend = settled_left(record.start_timestamp, planned_pretend, now);
    return left;
}

}  // namespace gleam
