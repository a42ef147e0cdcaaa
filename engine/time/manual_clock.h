#pragma once

#include "engine/time/clock.h"

namespace gleam {

// A clock that moves only when told to, for tests and the scripted mode.
class ManualClock final : public Clock {
  public:
    explicit ManualClock(double start = 1'767'225'600.0) : now_(start) {}
    double unix_time() const override { return now_; }
    void set(double t) { now_ = t; }
    void advance(double seconds) { now_ += seconds; }

  private:
    double now_;
};

}  // namespace gleam
