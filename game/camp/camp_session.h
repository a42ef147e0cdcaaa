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
    // Copies the attributes the Camp's draws read (luck, avarice, collector) from the record,
    // as they stand now; power-ups read theirs when they are caught.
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
    void start_next_target() { reward_count_ = 0.0; }
    enum class Rental { NotRented, Counted, LastUsed };
    // What a broken chest gave.
    struct ChestReward {
        int64_t currency = 0;
        // The secret companion joined.
        bool secret = false;
        // The loot draw, which also sizes the confetti.
        double loot_draw = 0.0;
        treasure_rules::ChestLoot loot;
    };
    // What a break shows, in the order it happens.
    class BreakView {
      public:
        virtual ~BreakView() = default;
        virtual void power_up_caught() = 0;
        virtual void target_broke() = 0;
        virtual void rental_counted() = 0;
        // A chest broke and paid its currency; its loot goes in once this has shown it.
        virtual void chest_opened(const ChestReward& reward) = 0;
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

    // Puts the combo at a value, as a burst of taps would.
    void set_combo_value(double v) { combo_.set_value(v); }
    const Combo& combo() const { return combo_; }
    const tap_rules::AutoTapClock& auto_clock() const { return auto_clock_; }

    // The tool's factors: tap, reward, auto-tap, combo fill, and the critical threshold.
    double tap_multiplier() const { return tap_multiplier_; }
    double reward_multiplier() const { return reward_multiplier_; }
    double auto_tap_multiplier() const { return auto_tap_multiplier_; }
    double CRITICAL_CHANCE() const { return CRITICAL_CHANCE_; }
    // The current target's hit points, and the damage it has taken.
    int64_t taps_until_reward() const { return taps_until_reward_; }
    double reward_count() const { return reward_count_; }
    // The last payout, of a break or of the auto-tapper.
    double experienceToAdd() const { return experienceToAdd_; }
    double pup_odds() const { return pup_odds_; }
    double pup_tap_power() const { return pup_tap_power_; }
    double pup_time_is_money() const { return pup_time_is_money_; }
    int64_t player_luck() const { return player_luck_; }
    int64_t player_avarice() const { return player_avarice_; }
    int64_t player_collector() const { return player_collector_; }

    // The tier in play: its scenes, its payout and hit point factors, and the rentals left.
    const std::string& gleamore() const { return gleamore_; }
    const std::string& dummy() const { return dummy_; }
    const std::string& explosion_string() const { return explosion_string_; }
    double tier_exp_multiplier() const { return tier_exp_multiplier_; }
    double tier_hp_multiplier() const { return tier_hp_multiplier_; }
    int64_t active_rental_qty() const { return active_rental_qty_; }
    int64_t active_tool_level() const { return active_tool_level_; }
    // A chest is the current target.
    bool chest_spawn() const { return chest_spawn_; }
    // The tier's own chest chance, plus pirate luck while it runs.
    double treasure_odds() const { return treasure_odds_; }

    // The auto-tapper runs while this is on; its button flips it.
    bool autoToggled() const { return autoToggled_; }
    void toggle_auto() { autoToggled_ = !autoToggled_; }

    // For tests: what the given draws are measured against, and the state a test starts from,
    // each as it stands until the session sets it again.
    struct Pins {
        std::optional<double> critical_chance = std::nullopt;
        std::optional<double> pup_odds = std::nullopt;
        std::optional<double> treasure_odds = std::nullopt;
        std::optional<double> tap_multiplier = std::nullopt;
        std::optional<bool> chest_spawn = std::nullopt;
        std::optional<bool> auto_toggled = std::nullopt;
    };
    void pin(const Pins& pins);

  private:
    double tap_multiplier_ = 1.0;
    double reward_multiplier_ = 1.0;
    double auto_tap_multiplier_ = 1.0;
    double combo_multiplier_ = 1.0;
    double CRITICAL_CHANCE_ = 1.0;
    int64_t taps_until_reward_ = 100;
    double reward_count_ = 0.0;
    double experienceToAdd_ = 0.0;
    double pup_odds_ = 0.01;
    double pup_tap_power_ = 1.0;
    double pup_time_is_money_ = 1.0;
    int64_t player_luck_ = 1;
    int64_t player_avarice_ = 1;
    int64_t player_collector_ = 1;
    std::string gleamore_ = "Gleamore_t1";
    std::string dummy_ = "Dummy_t1";
    std::string explosion_string_ = "gleamoreExplosion_t1";
    double tier_exp_multiplier_ = 1.0;
    double tier_hp_multiplier_ = 1.0;
    int64_t active_rental_qty_ = 0;
    int64_t active_tool_level_ = 1;
    bool chest_spawn_ = false;
    double treasure_odds_ = 0.01;
    bool autoToggled_ = true;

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
