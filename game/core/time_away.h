#pragma once

#include <cstdint>

namespace gleam {

// How long the player was away, split for display; `total_amount_seconds` is the whole of it.
struct TimeAway {
    int64_t days = 0;
    int64_t hours = 0;
    int64_t minutes = 0;
    int64_t seconds = 0;
    int64_t total_amount_seconds = 0;
    bool operator==(const TimeAway&) const = default;
};

// Splits `t` seconds; remainders keep the sign of t.
TimeAway split_time_away(int64_t t);

}  // namespace gleam
