#pragma once

#include "engine/time/clock.h"

namespace gleam {

// The operating system's wall clock.
class SystemClock final : public Clock {
  public:
    double unix_time() const override;
};

}  // namespace gleam
