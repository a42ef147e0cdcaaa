/*
 * Holds the tapper's arithmetic: free functions that depend only on their arguments, with random
 * draws passed in, and two small counters that callers advance by elapsed seconds.
 */
#include "game/camp/tap_rules.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace gleam::tap_rules {

int64_t camp_tool_level(int64_t saved_level) {
    return std::clamp<int64_t>(saved_level, 1, kMaxToolLevel);
}

int64_t reward_threshold(double tap_multiplier, double mod, bool cancel,
                         double tier_hp_multiplier) {
    // With T = 10, mod 0.5 and H = 1.25: 180 x 0.5 gives 90, then 112.5 is cut to 112.
    auto threshold = static_cast<int64_t>((200.0 - 2.0 * tap_multiplier) * mod);
    if (!cancel) {
        threshold = static_cast<int64_t>(static_cast<double>(threshold) * tier_hp_multiplier);
    }
    return threshold;
}

double tap_damage(double tap_multiplier, double power_up_factor) {
    return kBaseDamage * tap_multiplier * power_up_factor;
}

bool is_critical(double draw, double critical_threshold) {
    return draw > critical_threshold;
}

double break_payout(double u, double reward_multiplier, double combo_bonus,
                    double tier_payout_multiplier) {
    // Rounds up, so fractions favour the player: u = 1.5 with the other factors at 1 gives 3.3 and
    // pays 4.
    return std::ceil(u * reward_multiplier * 2.2 * combo_bonus * tier_payout_multiplier);
}

double power_up_odds(int64_t luck) {
    // Luck 0 gives 1 %, luck 6 gives 2 %; the cast keeps the steps between, so luck 3 gives 1.5 %.
    return 0.01 + (static_cast<double>(luck) / 6.0) * 0.01;
}

int64_t crack_stage(double curr_hp, int64_t max_hp) {
    // For 100 points the third is 33, so 100 left shows stage 3, 67 left stage 2 and 33 left stage
    // 0. A maximum below 3 makes the third zero, hence the guard.
    int64_t third = max_hp / 3;
    if (third == 0) {
        return 0;
    }
    return static_cast<int64_t>((curr_hp - 1.0) / static_cast<double>(third));
}

int64_t crack_stage(double curr_hp, double max_hp) {
    // The real third changes the result at full health: 99 / 33.33 is cut to 2, where the
    // whole-number version gives 3.
    double third = max_hp / 3.0;
    if (third == 0.0) {
        return 0;
    }
    return static_cast<int64_t>((curr_hp - 1.0) / third);
}

int64_t capped_key_item_count(int64_t owned) {
    return std::min<int64_t>(owned, 9);
}

Color pop_up_color(double amount) {
    static constexpr std::array<Color, 6> kRamp{{
        {1.0f, 1.0f, 1.0f, 1.0f},
        {1.0f, 1.0f, 0.0f, 1.0f},
        {1.0f, 0.5f, 0.0f, 1.0f},
        {1.0f, 0.0f, 0.0f, 1.0f},
        {0.5f, 0.0f, 1.0f, 1.0f},
        {0.5f, 0.0f, 0.5f, 1.0f},
    }};
    // Each 10 points move one colour along, and from 50 up both ends are purple. An amount of 15
    // starts at yellow, ends at orange and mixes them half and half.
    auto i = static_cast<int64_t>(amount / 10.0);
    i = std::max<int64_t>(i, 0);
    const Color& start = kRamp[static_cast<size_t>(std::min<int64_t>(i, 5))];
    const Color& end = kRamp[static_cast<size_t>(std::min<int64_t>(i + 1, 5))];
    double t = amount <= 30.0 ? std::min(1.0, amount / 30.0) : std::min(1.0, amount / 61.0);
    auto mix = [t](float a, float b) { return static_cast<float>(a * (1.0 - t) + b * t); };
    return {mix(start.r, end.r), mix(start.g, end.g), mix(start.b, end.b), 1.0f};
}

double damage_label_scale(double damage) {
    return std::min(1.5, 1.0 + 0.02 * damage);
}

void ComboMeter::add_tap(double fill_multiplier) {
    set_value(value_ + rates_.fill_per_tap * fill_multiplier);
}

void ComboMeter::drain(double seconds) {
    set_value(value_ - rates_.drain_per_second * seconds);
}

void ComboMeter::set_value(double v) {
    // Both taps and drain pass through here, so the bar stays within 0 to 1000 and any surplus is
    // lost.
    value_ = std::clamp(v, 0.0, kComboLimit);
}

bool AutoTapClock::advance(double seconds, bool enabled) {
    countdown_ -= seconds;
    if (countdown_ <= 0.0 && enabled) {
        // The clock restarts at a full period instead of carrying the overrun, so one long frame
        // of 2.5 seconds still pays once.
        countdown_ = kAutoTapPeriod;
        return true;
    }
    return false;
}

}  // namespace gleam::tap_rules
