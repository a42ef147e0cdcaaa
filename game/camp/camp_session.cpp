/*
 * Keeps the numbers behind tapping and pays what they earn into the player's record. Taps add
 * damage until it reaches the target's hit points; the caller then runs break_target, which
 * settles power-up, rental, chest and payout and tells a view about each step as it happens. The
 * tool and tier setups feed the hit points, the payout factors and the chest odds, so they run
 * again whenever the mode, tool or rental changes. The auto-tapper pays on its own clock, apart
 * from targets and combo.
 */
#include "game/camp/camp_session.h"

#include "engine/random.h"
#include "game/core/formulas.h"
#include "game/data/item_records.h"
#include "game/data/player_data.h"

namespace gleam {

CampSession::CampSession(PlayerData& record, const BreakableTierTable& tiers)
    : record_(record), tiers_(tiers) {
    // The attributes come first, because the power-up odds on the next line are worked out from
    // the luck just copied.
    take_attributes();
    pup_odds_ = tap_rules::power_up_odds(player_luck_);
}

void CampSession::take_attributes() {
    player_luck_ = record_.luck;
    player_avarice_ = record_.avarice;
    player_collector_ = record_.collector;
}

void CampSession::pin(const Pins& pins) {
    // A pin left empty keeps the present value.
    CRITICAL_CHANCE_ = pins.critical_chance.value_or(CRITICAL_CHANCE_);
    pup_odds_ = pins.pup_odds.value_or(pup_odds_);
    treasure_odds_ = pins.treasure_odds.value_or(treasure_odds_);
    tap_multiplier_ = pins.tap_multiplier.value_or(tap_multiplier_);
    chest_spawn_ = pins.chest_spawn.value_or(chest_spawn_);
    autoToggled_ = pins.auto_toggled.value_or(autoToggled_);
}

int64_t CampSession::switch_mode(bool to_gold) {
    // The mode is set before anything else, since the tool, the tier and the record fields below
    // are all picked by it. The tool then comes before the tier, whose setup works out hit points
    // from the new tap multiplier.
    gold_ = to_gold;
    chest_spawn_ = false;
    take_tool();
    const int64_t tier = set_up_tier();
    start_next_target();
    return tier;
}

void CampSession::take_tool() {
    const PlayerData& data = record_;
    const int64_t level = tap_rules::camp_tool_level(gold_ ? data.pickaxe_level : data.sword_level);
    active_tool_level_ = level;
    tap_multiplier_ = get_tap_multiplier(level);
    reward_multiplier_ = get_reward_multiplier(level);
    auto_tap_multiplier_ = static_cast<double>(
        get_auto_tap_multiplier(gold_ ? data.pickaxe_auto_tap : data.sword_auto_tap));
    combo_multiplier_ =
        get_combo_fill_multiplier(gold_ ? data.pickaxe_combo_ease : data.sword_combo_ease);
    combo_.set_boost(
        get_combo_reward_multiplier(gold_ ? data.pickaxe_combo_boost : data.sword_combo_boost));
    // Depends on the reward multiplier set above, so it has to follow that assignment.
    CRITICAL_CHANCE_ = get_critical_chance(reward_multiplier_);
}

void CampSession::set_reward_threshold(double mod, bool cancel, double tier_hp) {
    taps_until_reward_ = tap_rules::reward_threshold(tap_multiplier_, mod, cancel, tier_hp);
}

CampSession::Tap CampSession::tap(Random& random) {
    ++record_.total_camp_tap_count;
    Tap t;
    t.damage = tap_rules::tap_damage(tap_multiplier_, pup_tap_power_);
    t.critical = tap_rules::is_critical(random.randf(), CRITICAL_CHANCE_);
    if (t.critical) {
        // A critical tap counts double towards the hit points; the combo raises the payout, not
        // the damage.
        t.damage *= 2.0;
    }
    reward_count_ += t.damage;
    // Reaching the hit points exactly is enough. Damage beyond them is not carried over, as the
    // next target starts from zero.
    t.broke = reward_count_ >= static_cast<double>(taps_until_reward_);
    combo_.add_tap(combo_multiplier_);
    return t;
}

double CampSession::break_target(Random& random, BreakView& view) {
    // The payout belongs to the target that broke, even when its break ends the rental.
    const double broken_tier_payout = tier_exp_multiplier_;
    if (random.randf() <= pup_odds_) {
        view.power_up_caught();
    }
    // The damage is cleared before the view hears of the break, so whatever it reads back already
    // belongs to the next target.
    start_next_target();
    view.target_broke();
    // The target of a rental still waiting was not rented, so it uses up nothing.
    const bool new_rental = rental_waiting_;
    if (!new_rental) {
        const Rental counted = count_rental();
        if (counted != Rental::NotRented) {
            view.rental_counted();
        }
        if (counted == Rental::LastUsed) {
            // The last rental is gone, so the mode drops to its first tier now; the payout below
            // still uses the factor saved at the top.
            view.tier_shown(set_up_tier(true));
        }
    }
    if (chest_spawn_) {
        const ChestReward reward = open_chest(random);
        view.chest_opened(reward);
        store_loot(reward);
        chest_spawn_ = false;
        // Brings back ordinary hit points in place of the chest's. It also restores the tier's
        // odds before the next chest draw, which can put up another chest straight away.
        view.tier_shown(set_up_tier());
    }
    if (random.randf() <= treasure_odds_) {
        const double mod = 2.0 * tap_multiplier_;
        view.chest_appeared(mod);
        // The tier's hit point factor is cancelled for a chest, leaving the tool and the chest's
        // own factor to decide.
        set_reward_threshold(mod, true, tier_hp_multiplier_);
        view.reward_threshold_shown();
        chest_spawn_ = true;
    }
    // Paid at once, chest or not: only the next rock or dummy waits while a chest is up.
    const double paid = pay_break(random, broken_tier_payout);
    view.paid();
    if (new_rental) {
        // A waiting rental is taken up after the payout, so the target bought over still pays at
        // its old tier.
        view.tier_shown(set_up_tier());
    }
    if (!chest_spawn_) {
        view.next_target();
        set_reward_threshold(1.0, false, tier_hp_multiplier_);
        view.reward_threshold_shown();
    }
    return paid;
}

CampSession::ChestReward CampSession::open_chest(Random& random) {
    ChestReward reward;
    const treasure_rules::CurrencyRange range =
        treasure_rules::currency_range(player_avarice_, record_.latest_gate_opened);
    reward.currency = random.randi_range(range.low, range.high);
    // The currency goes to the balance of the current mode, gold or experience.
    pay(static_cast<double>(reward.currency));
    // Drawn even when the companion has already joined, so the loot draws that follow keep their
    // place in the random sequence.
    const double secret_draw = random.randf_range(1.0, 51.0);
    if (treasure_rules::secret_found(secret_draw) && !record_.secret_fuzzlet) {
        record_.add_key_item_to_inventory(std::string(treasure_rules::kSecretItem), 1,
                                          std::string(kKeyItemKind));
        record_.secret_fuzzlet = true;
        reward.secret = true;
    }
    reward.loot_draw = random.randf();
    reward.loot =
        treasure_rules::roll_loot(reward.loot_draw, player_luck_, player_collector_, random);
    return reward;
}

void CampSession::store_loot(const ChestReward& reward) {
    for (const treasure_rules::LootRow& row : reward.loot.ingredients) {
        record_.add_ingredient_to_inventory(std::string(row.name), row.quantity,
                                            std::string(kIngredientKind), true);
    }
    for (const treasure_rules::LootRow& row : reward.loot.potions) {
        record_.add_potion_to_inventory(std::string(row.name), 1, row.quantity,
                                        std::string(kPotionKind), true);
    }
}

double CampSession::pay_break(Random& random, double tier_payout) {
    // A whole number of hundredths, so the factor runs from 1.2 to 2.0: a draw of 150 gives 1.5.
    double u = static_cast<double>(random.randi_range(120, 200)) / 100.0;
    experienceToAdd_ = tap_rules::break_payout(u, reward_multiplier_, combo_.bonus(), tier_payout);
    pay(experienceToAdd_);
    return experienceToAdd_;
}

std::optional<double> CampSession::auto_tick(double seconds, Random& random) {
    // Nothing is drawn or paid on frames where no auto-tap falls due.
    if (!auto_clock_.advance(seconds, autoToggled_)) {
        return std::nullopt;
    }
    // Neither the combo nor the tier enters here; the tool's auto-tap factor and the running bonus
    // do.
    experienceToAdd_ = random.randf_range(tap_rules::kAutoLowRange, tap_rules::kAutoHighRange) *
                       auto_tap_multiplier_ * pup_time_is_money_;
    pay(experienceToAdd_);
    return experienceToAdd_;
}

void CampSession::pay(double amount) {
    (gold_ ? record_.gold : record_.experience) += amount;
    (gold_ ? record_.total_gold : record_.total_experience) += amount;
}

int64_t CampSession::set_up_tier(bool reset) {
    rental_waiting_ = false;
    active_rental_qty_ = gold_ ? record_.gleamore_rentals : record_.dummy_rentals;
    // A reference, so the 0 written in the fallback below lands in the record itself.
    int64_t& tier_field = gold_ ? record_.gleamore_tier : record_.dummy_tier;
    int64_t t = tier_field;
    // Table keys start at "0" for tier 1, so tier 3 looks up "2".
    auto row = tiers_.find(std::to_string(t - 1));
    // A tier with no rentals left is no rental: it would give permanent stronger targets.
    if (t <= 0 || reset || active_rental_qty_ <= 0 || row == tiers_.end()) {
        (gold_ ? gleamore_ : dummy_) = gold_ ? "Gleamore_t1" : "Dummy_t1";
        explosion_string_ = gold_ ? "gleamoreExplosion_t1" : "DummyExplosion_t1";
        tier_exp_multiplier_ = 1.0;
        tier_hp_multiplier_ = 1.0;
        tier_field = 0;
        // Cleared as well as the field, because the chest odds below and the returned tier both
        // use it.
        t = 0;
    } else {
        const BreakableTier& tier = row->second;
        (gold_ ? gleamore_ : dummy_) = (gold_ ? "Gleamore" : "Dummy") + tier.sceneExtension;
        explosion_string_ = (gold_ ? "gleamoreExplosion" : "DummyExplosion") + tier.sceneExtension;
        tier_exp_multiplier_ = tier.xpMultiplier;
        tier_hp_multiplier_ = tier.hpMultiplier;
    }
    tier_treasure_odds_ = chest_odds(treasure_rules::tier_offset(t));
    // Rebuilds the working odds from the new tier's base, keeping pirate luck if it is running.
    set_pirate_luck(pirate_luck_on_);
    set_reward_threshold(1.0, false, tier_hp_multiplier_);
    return t;
}

void CampSession::after_purchase(Purchase what) {
    switch (what) {
        case Purchase::Goods:
            break;
        case Purchase::ToolUpgrade:
            take_tool();
            // The damage already dealt is kept; just the hit points it is measured against change.
            set_reward_threshold(1.0, false, tier_hp_multiplier_);
            break;
        case Purchase::Rental:
            // The record is not read yet: the new tier and count come in with the next
            // set_up_tier.
            rental_waiting_ = true;
            break;
    }
}

CampSession::Rental CampSession::count_rental() {
    if (active_rental_qty_ <= 0 || chest_spawn_) {
        return Rental::NotRented;
    }
    // The count is kept here and copied to the record at once, so the two agree after each broken
    // rental. Going from 1 to 0 reports LastUsed.
    --active_rental_qty_;
    (gold_ ? record_.gleamore_rentals : record_.dummy_rentals) = active_rental_qty_;
    return active_rental_qty_ <= 0 ? Rental::LastUsed : Rental::Counted;
}

void CampSession::store_rentals() {
    // While a rental waits, the record holds the newly bought count, and writing the old one back
    // would wipe it out.
    if (!rental_waiting_) {
        (gold_ ? record_.gleamore_rentals : record_.dummy_rentals) = active_rental_qty_;
    }
}

double CampSession::chest_odds(double offset) const {
    return treasure_rules::treasure_odds(player_luck_, offset);
}

void CampSession::set_pirate_luck(bool on) {
    pirate_luck_on_ = on;
    // Worked out from the tier's base instead of added to the current odds, so switching it on
    // twice does not stack the bonus.
    treasure_odds_ = tier_treasure_odds_ + (on ? power_up_rules::kPirateLuck : 0.0);
}

void CampSession::start_power_up(std::string_view type) {
    if (type == power_up_rules::POWER_UP) {
        pup_tap_power_ = power_up_rules::tap_power(record_.power);
    } else if (type == power_up_rules::TIME_IS_MONEY) {
        pup_time_is_money_ = power_up_rules::time_is_money(record_.avarice);
    } else {
        // Any type other than the two above counts as pirate luck, here and in end_power_up.
        set_pirate_luck(true);
    }
}

void CampSession::end_power_up(std::string_view type) {
    if (type == power_up_rules::POWER_UP) {
        pup_tap_power_ = 1.0;
    } else if (type == power_up_rules::TIME_IS_MONEY) {
        pup_time_is_money_ = 1.0;
    } else {
        set_pirate_luck(false);
    }
}

}  // namespace gleam
