#pragma once

#include <string>

#include "game/camp/tap_rules.h"

namespace gleam {

// A tapping scene's combo: the bar's meter, and the flame that is lit while the meter stands
// from 800 up. The flame follows the meter once a frame, so a tap that fills the bar pays the
// bonus only from the next frame on. A lit combo pays the tool's boost.
class Combo {
  public:
    enum class Change { None, Lit, Doused };

    Combo() = default;
    explicit Combo(tap_rules::ComboRates rates) : meter_(rates) {}

    void add_tap(double fill_multiplier) { meter_.add_tap(fill_multiplier); }
    // One frame: drains the meter and lights or puts out the flame to match it.
    Change drain(double seconds);
    void set_value(double v) { meter_.set_value(v); }
    // The boost of the tool in hand; a lit combo pays a new one at once.
    void set_boost(double boost) { boost_ = boost; }

    double value() const { return meter_.value(); }
    bool lit() const { return lit_; }
    double boost() const { return boost_; }
    // What a break's payout is multiplied by.
    double bonus() const { return lit_ ? boost_ : 1.0; }
    // The label beside the bar while lit, such as "1.4x".
    std::string label_text() const;

  private:
    tap_rules::ComboMeter meter_;
    double boost_ = 1.0;
    bool lit_ = false;
};

}  // namespace gleam
