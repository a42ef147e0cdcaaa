#pragma once

#include <algorithm>
#include <cmath>

namespace gleam {

// The wall-clock times the game works with: Unix seconds up to the end of the year 9999, either
// way from 1970. A time outside them (a clock set absurdly far, a save edited by hand) is moved
// to the nearest end before it becomes a whole number, so neither a cast nor the difference of
// two such times can overflow.
inline constexpr double kLatestUnixTime = 253'402'300'799.0;
inline double bounded_unix_time(double t) {
    return std::isnan(t) ? 0.0 : std::clamp(t, -kLatestUnixTime, kLatestUnixTime);
}

// Wall-clock time as Unix seconds with fractions. The game reads time only through this, so
// tests and the scripted mode can step it exactly.
class Clock {
  public:
    virtual ~Clock() = default;
    virtual double unix_time() const = 0;
};

}  // namespace gleam
