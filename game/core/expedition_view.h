#pragma once

#include <cstdint>

namespace gleam {

// What the expedition clock drives on the open Expedition screen. The clock belongs to the root,
// which knows no screen, so the screen offers these four calls through this interface.
class ExpeditionView {
  public:
    virtual ~ExpeditionView() = default;
    virtual void update_master_timer_label(int64_t seconds_left) = 0;
    virtual void prefill_log(int64_t actual_seconds_left) = 0;
    virtual void expedition_over() = 0;
    virtual void update_attributes_label() = 0;
};

}  // namespace gleam
