#include "game/camp/camp_session.h"

#include "engine/random.h"
#include "game/core/formulas.h"
#include "game/data/item_records.h"
#include "game/data/player_data.h"

namespace gleam {

CampSession::CampSession(PlayerData& record, const BreakableTierTable& tiers)
    : record_(record), tiers_(tiers) {
    take_attributes();
    pup_odds = tap_rules::power_up_odds(player_luck);
}

void CampSession::take_attributes() {
    player_power = record_.power;
    player_luck = record_.luck;
    player_avarice = record_.avarice;
    player_perception = record_.perception;
    player_collector = record_.collector;
}

int64_t CampSession::switch_mode(bool to_gold) {
    gold_ = to_gold;
    chest_spawn = false;
    active_tool_level =
        tap_rules::camp_tool_level(to_gold ? record_.pickaxe_level : record_.sword_level);
    take_tool();
    const int64_t tier = set_up_tier();
    start_next_target();
    return tier;
}

void CampSession::take_tool() {
    const PlayerData& data = record_;
    int64_t level = tap_rules::camp_tool_level(gold_ ? data.pickaxe_level : data.sword_level);
    tap_multiplier = get_tap_multiplier(level);
    reward_multiplier = get_reward_multiplier(level);
    auto_tap_multiplier = static_cast<double>(
        get_auto_tap_multiplier(gold_ ? data.pickaxe_auto_tap : data.sword_auto_tap));
    combo_multiplier =
        get_combo_fill_multiplier(gold_ ? data.pickaxe_combo_ease : data.sword_combo_ease);
    combo_.set_boost(
        get_combo_reward_multiplier(gold_ ? data.pickaxe_combo_boost : data.sword_combo_boost));
    CRITICAL_CHANCE = get_critical_chance(reward_multiplier);
}

void CampSession::set_reward_threshold(double mod, bool cancel, double tier_hp) {
    taps_until_reward = tap_rules::reward_threshold(tap_multiplier, mod, cancel, tier_hp);
}

CampSession::Tap CampSession::tap(Random& random) {
    ++record_.total_camp_tap_count;
    Tap t;
    t.damage = tap_rules::tap_damage(tap_multiplier, pup_tap_power);
    t.critical = tap_rules::is_critical(random.randf(), CRITICAL_CHANCE);
    if (t.critical) {
        t.damage *= 2.0;
    }
    reward_count += t.damage;
    t.broke = reward_count >= static_cast<double>(taps_until_reward);
    combo_.add_tap(combo_multiplier);
    return t;
}

double CampSession::break_target(Random& random, BreakView& view) {
    // The payout belongs to the target that broke, even when its break ends the rental.
    const double broken_tier_payout = tier_exp_multiplier;
    if (random.randf() <= pup_odds) {
        view.power_up_caught();
    }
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
            view.tier_shown(set_up_tier(true));
        }
    }
    if (chest_spawn) {
        view.chest_opened();
        chest_spawn = false;
        view.tier_shown(set_up_tier());
    }
    if (random.randf() <= treasure_odds) {
        const double mod = 2.0 * tap_multiplier;
        view.chest_appeared(mod);
        set_reward_threshold(mod, true, tier_hp_multiplier);
        view.reward_threshold_shown();
        chest_spawn = true;
    }
    // Paid at once, chest or not: only the next rock or dummy waits while a chest is up.
    const double paid = pay_break(random, broken_tier_payout);
    view.paid();
    if (new_rental) {
        view.tier_shown(set_up_tier());
    }
    if (!chest_spawn) {
        view.next_target();
        set_reward_threshold(1.0, false, tier_hp_multiplier);
        view.reward_threshold_shown();
    }
    return paid;
}

CampSession::ChestReward CampSession::open_chest(Random& random) {
    ChestReward reward;
    const treasure_rules::CurrencyRange range =
        treasure_rules::currency_range(player_avarice, record_.latest_gate_opened);
    reward.currency = random.randi_range(range.low, range.high);
    pay(static_cast<double>(reward.currency));
    const double secret_draw = random.randf_range(1.0, 51.0);
    if (treasure_rules::secret_found(secret_draw) && !record_.secret_fuzzlet) {
        record_.add_key_item_to_inventory(std::string(treasure_rules::kSecretItem), 1,
                                          std::string(kKeyItemKind));
        record_.secret_fuzzlet = true;
        reward.secret = true;
    }
    reward.loot_draw = random.randf();
    reward.loot =
        treasure_rules::roll_loot(reward.loot_draw, player_luck, player_collector, random);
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
    double u = static_cast<double>(random.randi_range(120, 200)) / 100.0;
    experienceToAdd = tap_rules::break_payout(u, reward_multiplier, combo_.bonus(), tier_payout);
    pay(experienceToAdd);
    return experienceToAdd;
}

std::optional<double> CampSession::auto_tick(double seconds, Random& random) {
    if (!auto_clock_.advance(seconds, autoToggled)) {
        return std::nullopt;
    }
    experienceToAdd =
        random.randf_range(LOW_RANGE, HIGH_RANGE) * auto_tap_multiplier * pup_time_is_money;
    pay(experienceToAdd);
    return experienceToAdd;
}

void CampSession::pay(double amount) {
    (gold_ ? record_.gold : record_.experience) += amount;
    (gold_ ? record_.total_gold : record_.total_experience) += amount;
}

int64_t CampSession::set_up_tier(bool reset) {
    rental_waiting_ = false;
    active_rental_qty = gold_ ? record_.gleamore_rentals : record_.dummy_rentals;
    int64_t& tier_field = gold_ ? record_.gleamore_tier : record_.dummy_tier;
    int64_t t = tier_field;
    auto row = tiers_.find(std::to_string(t - 1));
    // A tier with no rentals left is no rental: it would give permanent stronger targets.
    if (t <= 0 || reset || active_rental_qty <= 0 || row == tiers_.end()) {
        (gold_ ? gleamore : dummy) = gold_ ? "Gleamore_t1" : "Dummy_t1";
        explosion_string = gold_ ? "gleamoreExplosion_t1" : "DummyExplosion_t1";
        tier_exp_multiplier = 1.0;
        tier_hp_multiplier = 1.0;
        tier_field = 0;
        t = 0;
    } else {
        const BreakableTier& tier = row->second;
        (gold_ ? gleamore : dummy) = (gold_ ? "Gleamore" : "Dummy") + tier.sceneExtension;
        explosion_string = (gold_ ? "gleamoreExplosion" : "DummyExplosion") + tier.sceneExtension;
        tier_exp_multiplier = tier.xpMultiplier;
        tier_hp_multiplier = tier.hpMultiplier;
    }
    tier_treasure_odds_ = chest_odds(treasure_rules::tier_offset(t));
    set_pirate_luck(pirate_luck_on_);
    set_reward_threshold(1.0, false, tier_hp_multiplier);
    return t;
}

void CampSession::after_purchase(Purchase what) {
    switch (what) {
        case Purchase::Goods:
            break;
        case Purchase::ToolUpgrade:
            take_tool();
            set_reward_threshold(1.0, false, tier_hp_multiplier);
            break;
        case Purchase::Rental:
            rental_waiting_ = true;
            break;
    }
}

CampSession::Rental CampSession::count_rental() {
    if (active_rental_qty <= 0 || chest_spawn) {
        return Rental::NotRented;
    }
    --active_rental_qty;
    (gold_ ? record_.gleamore_rentals : record_.dummy_rentals) = active_rental_qty;
    return active_rental_qty <= 0 ? Rental::LastUsed : Rental::Counted;
}

void CampSession::store_rentals() {
    if (!rental_waiting_) {
        (gold_ ? record_.gleamore_rentals : record_.dummy_rentals) = active_rental_qty;
    }
}

double CampSession::chest_odds(double offset) const {
    return treasure_rules::treasure_odds(player_luck, offset);
}

void CampSession::set_pirate_luck(bool on) {
    pirate_luck_on_ = on;
    treasure_odds = tier_treasure_odds_ + (on ? pup_pirate_luck : 0.0);
}

void CampSession::start_power_up(std::string_view type) {
    if (type == power_up_rules::POWER_UP) {
        pup_tap_power = power_up_rules::tap_power(record_.power);
    } else if (type == power_up_rules::TIME_IS_MONEY) {
        pup_time_is_money = power_up_rules::time_is_money(record_.avarice);
    } else {
        set_pirate_luck(true);
    }
}

void CampSession::end_power_up(std::string_view type) {
    if (type == power_up_rules::POWER_UP) {
        pup_tap_power = 1.0;
    } else if (type == power_up_rules::TIME_IS_MONEY) {
        pup_time_is_money = 1.0;
    } else {
        set_pirate_luck(false);
    }
}

}  // namespace gleam
