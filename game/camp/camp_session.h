#pragma once

#include <cstdint>
#include <optional>

#include "game/camp/combo.h"
#include "game/camp/tap_rules.h"

namespace gleam {

class Random;
struct PlayerData;

// The Camp's tapping rules and the state they keep, without a screen: the mode, the factors of
// the tool in hand, the combo, the damage dealt to the current target, the auto-tapper and the
// bonuses of running power-ups. Every payout goes straight into the record, the only balance.
// The attributes are the ones the player had when the Camp opened.
class CampSession {
  public:
    explicit CampSession(PlayerData& record);
    // Copies the attributes from the record, as they stand now.
    void take_attributes();

    struct Tap {
        double damage = 0.0;
        bool critical = false;
        // The target has taken its hit points; the caller breaks it.
        bool broke = false;
    };

    bool gold() const { return gold_; }
    // Takes up the other mode's tool and balance; the combo carries over.
    void switch_mode(bool to_gold);
    // The factors of the mode's tool, and the next target's hit points for them.
    void take_tool();
    // The next target's hit points: the tool's, times `mod`, times the tier's unless `cancel`.
    void set_reward_threshold(double mod = 1.0, bool cancel = false, double tier_hp = 1.0);

    // One tap: counts it, draws whether it is critical, and fills the combo.
    Tap tap(Random& random);
    void start_next_target() { reward_count = 0.0; }
    // A break's payout, drawn and paid into the record; `tier_payout` is the broken target's.
    double pay_break(Random& random, double tier_payout);
    // One frame of the auto-tapper: its payout when one fell due, paid into the record.
    std::optional<double> auto_tick(double seconds, Random& random);
    // Adds to the record's balance and lifetime total of the mode.
    void pay(double amount);
    // One frame of the combo's drain.
    Combo::Change drain_combo(double seconds) { return combo_.drain(seconds); }

    PlayerData& record() const { return record_; }
    Combo& combo() { return combo_; }
    const Combo& combo() const { return combo_; }
    const tap_rules::AutoTapClock& auto_clock() const { return auto_clock_; }

    // The tool's factors: tap, reward, auto-tap, combo fill, and the critical threshold.
    double tap_multiplier = 1.0;
    double reward_multiplier = 1.0;
    double auto_tap_multiplier = 1.0;
    double combo_multiplier = 1.0;
    double CRITICAL_CHANCE = 1.0;
    int64_t taps_until_reward = 100;
    double reward_count = 0.0;
    // The last payout, of a break or of the auto-tapper.
    double experienceToAdd = 0.0;
    bool autoToggled = true;
    double pup_odds = 0.01;
    double pup_tap_power = 1.0;
    double pup_time_is_money = 1.0;
    int64_t player_power = 1;
    int64_t player_luck = 1;
    int64_t player_avarice = 1;
    int64_t player_collector = 1;
    int64_t player_perception = 1;
    double LOW_RANGE = tap_rules::kAutoLowRange;
    double HIGH_RANGE = tap_rules::kAutoHighRange;

  private:
    PlayerData& record_;
    bool gold_ = true;
    Combo combo_;
    tap_rules::AutoTapClock auto_clock_;
};

}  // namespace gleam
