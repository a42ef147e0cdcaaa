#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "game/camp/combo.h"
#include "game/camp/power_up_rules.h"
#include "game/camp/tap_rules.h"
#include "game/camp/treasure_rules.h"
#include "game/core/utils_tables.h"

namespace gleam {

class Random;
struct PlayerData;

// The Camp's tapping rules and the state they keep, without a screen: the mode, the factors of
// the tool in hand, the combo, the damage dealt to the current target, the rented tier, the
// auto-tapper and the bonuses of running power-ups. Every payout goes straight into the record, the
// only balance. The attributes are the ones the player had when the Camp opened.
class CampSession {
  public:
    CampSession(PlayerData& record, const BreakableTierTable& tiers);
    // Copies the attributes from the record, as they stand now.
    void take_attributes();

    struct Tap {
        double damage = 0.0;
        bool critical = false;
        // The target has taken its hit points; the caller breaks it.
        bool broke = false;
    };

    bool gold() const { return gold_; }
    // Takes up the other mode: its tool, its tier and a fresh target; a chest that was up is lost
    // and the combo carries over. Returns the tier now in play.
    int64_t switch_mode(bool to_gold);
    // The factors of the mode's tool, and the next target's hit points for them.
    void take_tool();
    // The next target's hit points: the tool's, times `mod`, times the tier's unless `cancel`.
    void set_reward_threshold(double mod = 1.0, bool cancel = false, double tier_hp = 1.0);

    // One tap: counts it, draws whether it is critical, and fills the combo.
    Tap tap(Random& random);
    void start_next_target() { reward_count = 0.0; }
    enum class Rental { NotRented, Counted, LastUsed };
    // What a break shows, in the order it happens.
    class BreakView {
      public:
        virtual ~BreakView() = default;
        virtual void power_up_caught() = 0;
        virtual void target_broke() = 0;
        virtual void rental_counted() = 0;
        // A chest broke: it pays its reward and loot.
        virtual void chest_opened() = 0;
        // The tier now in play, after its setup.
        virtual void tier_shown(int64_t tier) = 0;
        // A chest of `mod` times the current hit points takes the next target's place.
        virtual void chest_appeared(double mod) = 0;
        virtual void reward_threshold_shown() = 0;
        virtual void paid() = 0;
        virtual void next_target() = 0;
    };
    // The current target broke: power-up, rental, chest reward, chest chance and payout, drawn in
    // that order. Returns the payout, already in the record.
    double break_target(Random& random, BreakView& view);
    // What a broken chest gave.
    struct ChestReward {
        int64_t currency = 0;
        // The secret companion joined.
        bool secret = false;
        // The loot draw, which also sizes the confetti.
        double loot_draw = 0.0;
        treasure_rules::ChestLoot loot;
    };
    // Draws a chest's currency, the secret companion and the loot, in that order, and puts the
    // currency and the companion into the record.
    ChestReward open_chest(Random& random);
    // The loot goes in after the chest's own toast, since each row added announces itself.
    void store_loot(const ChestReward& reward);
    // A break's payout, drawn and paid into the record; `tier_payout` is the broken target's.
    double pay_break(Random& random, double tier_payout);
    // One frame of the auto-tapper: its payout when one fell due, paid into the record.
    std::optional<double> auto_tick(double seconds, Random& random);
    // Adds to the record's balance and lifetime total of the mode.
    void pay(double amount);
    // The tier of the mode's next targets: the rented one while rentals are left, else the first
    // (whose number, 0, goes into the record). Returns the tier now in play.
    // The next target's hit points follow the tier.
    int64_t set_up_tier(bool reset = false);
    // A broken rented target (not a chest) uses one rental up, in the record too.
    Rental count_rental();
    // What a shop changed in the record while the Camp was open.
    enum class Purchase {
        // Anything paid for in gold alone: the balance is the record's already.
        Goods,
        // A level or a boost of a tool: the factors follow it, and so does the next hit points.
        ToolUpgrade,
        // A tier of this mode was rented and saved; the tier setup takes it up at the next
        // target, so the one being tapped keeps its strength and pays as it is.
        Rental,
    };
    void after_purchase(Purchase what);
    bool rental_waiting() const { return rental_waiting_; }
    // The rentals left go into the record, unless a new rental waits there for its first target.
    void store_rentals();
    // The chance of a chest at a tier's offset, by the luck the visit started with.
    double chest_odds(double offset = 0.0) const;
    void set_pirate_luck(bool on);
    // A caught bonus starts, or one runs out. Its strength comes from the record's attributes as
    // they stand when it is caught.
    void start_power_up(std::string_view type);
    void end_power_up(std::string_view type);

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

    // The tier in play: its scenes, its payout and hit point factors, and the rentals left.
    std::string gleamore = "Gleamore_t1";
    std::string dummy = "Dummy_t1";
    std::string explosion_string = "gleamoreExplosion_t1";
    double tier_exp_multiplier = 1.0;
    double tier_hp_multiplier = 1.0;
    int64_t active_rental_qty = 0;
    int64_t active_tool_level = 1;
    // A chest is the current target.
    bool chest_spawn = false;
    double pup_pirate_luck = power_up_rules::kPirateLuck;
    // The tier's own chest chance, plus pirate luck while it runs.
    double treasure_odds = 0.01;

  private:
    PlayerData& record_;
    const BreakableTierTable& tiers_;
    bool gold_ = true;
    double tier_treasure_odds_ = 0.01;
    bool pirate_luck_on_ = false;
    bool rental_waiting_ = false;
    Combo combo_;
    tap_rules::AutoTapClock auto_clock_;
};

}  // namespace gleam
