#pragma once

#include <cstdint>

#include "engine/math.h"

namespace gleam::tap_rules {

inline constexpr double kBaseDamage = 5.0;
inline constexpr double kComboLimit = 1000.0;
inline constexpr double kComboLitFrom = 800.0;
inline constexpr double kComboFillPerTap = 50.0;
inline constexpr double kComboDrainPerSecond = 600.0;
inline constexpr double kAutoTapPeriod = 1.0;
inline constexpr double kAutoLowRange = 0.15;
inline constexpr double kAutoHighRange = 0.50;

inline constexpr int64_t kMaxToolLevel = 10;

// The tool level the camp's effects, factors and pictures work with: the saved level within
// 1 to 10, so a damaged or edited save cannot make one tap build millions of sparks.
int64_t camp_tool_level(int64_t saved_level);

// Hit points of the next target: (200 - 2 T) x mod, then x H unless `cancel`, truncating toward
// zero after each product.
int64_t reward_threshold(double tap_multiplier, double mod = 1.0, bool cancel = false,
                         double tier_hp_multiplier = 1.0);

// Damage of one tap before the critical doubling: 5 x T x P.
double tap_damage(double tap_multiplier, double power_up_factor = 1.0);

// A tap is critical when the uniform draw exceeds the tool's threshold.
bool is_critical(double draw, double critical_threshold);

// Whole payout of a break; `u` is the uniform draw in [1.2, 2.0].
double break_payout(double u, double reward_multiplier, double combo_bonus,
                    double tier_payout_multiplier);

// Chance of a power-up per break from the luck attribute.
double power_up_odds(int64_t luck);

// The crack stage a hit shows: whole part of (curr_hp - 1) / (max_hp / 3), the division by three
// whole for rocks and dummies and real for a chest.
int64_t crack_stage(double curr_hp, int64_t max_hp);
int64_t crack_stage(double curr_hp, double max_hp);

// Key items count for the challenge, shown as one digit.
int64_t capped_key_item_count(int64_t owned);

// The payout pop-up's colour for an amount: a ramp white, yellow, orange, red, violet, purple.
Color pop_up_color(double amount);
// Scale of a damage number: grows with the damage up to 1.5.
double damage_label_scale(double damage);

// How fast taps fill the combo bar and time drains it; the camp's rates unless a mode has its own.
struct ComboRates {
    double fill_per_tap = kComboFillPerTap;
    double drain_per_second = kComboDrainPerSecond;
};

// The combo bar: taps fill it, time drains it, and it is lit from 800 up.
class ComboMeter {
  public:
    ComboMeter() = default;
    explicit ComboMeter(ComboRates rates) : rates_(rates) {}
    void add_tap(double fill_multiplier);
    void drain(double seconds);
    void set_value(double v);
    double value() const { return value_; }
    bool lit() const { return value_ >= kComboLitFrom; }

  private:
    ComboRates rates_;
    double value_ = 0.0;
};

// The auto-tapper's clock: it keeps running below zero while switched off, so switching it on
// again pays at once and then once a second.
class AutoTapClock {
  public:
    // True when a payout is due this frame.
    bool advance(double seconds, bool enabled);
    double countdown() const { return countdown_; }

  private:
    double countdown_ = kAutoTapPeriod;
};

}  // namespace gleam::tap_rules
