#pragma once

namespace gleam {

// Wall-clock time as Unix seconds with fractions. The game reads time only through this, so
// tests and the scripted mode can step it exactly.
class Clock {
  public:
    virtual ~Clock() = default;
    virtual double unix_time() const = 0;
};

}  // namespace gleam
