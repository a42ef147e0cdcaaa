/*
 * Changes a player's levels, prices, equipment and balances, each under its own limits. The
 * methods named after a single stat forward to change_level, update_experience_price or
 * update_insight_price, which find the right field through the Stat value. Level and equipment
 * steps that would leave the permitted range are dropped whole, while balances stop at zero.
 * Prices are stored fields that a level change does not refresh, so the matching update has to be
 * called after it.
 */
#include <cmath>
#include <limits>

#include "base/decimal_text.h"
#include "game/data/player_data.h"

namespace gleam {

namespace {

// Tools, backpack and offline boosts never drop below level 1; their ceilings are the shops'.
void raise_if_at_least_one(int64_t& field, int64_t value) {
    // The step is refused as a whole, not shortened: 3 with a change of -2 becomes 1, but 3 with
    // -3 stays 3.
    if (field + value >= 1) {
        field += value;
    }
}

// The wallet never shows a debt: a payment larger than the balance empties it.
template <class Amount>
void add_clamped_at_zero(Amount& field, Amount amount) {
    // A balance of 5 with an amount of -8 ends at 0, not -3. Field and amount share one template
    // type, so a whole number has to be converted before it is added to a real balance.
    if (field + amount <= 0) {
        field = 0;
    } else {
        field += amount;
    }
}

// Worked out in floating point and saturated: a saved multiplier can be any finite real, and
// 50 * 60^100 has no 64-bit whole number, so the cast alone would be undefined.
int64_t truncated_price(int64_t base, int64_t lvl, double exponent) {
    // With a base of 50, level 4 and an exponent of 1.5, the power is 8 and the price 400. Any
    // fraction is cut off toward zero.
    const double price =
        std::trunc(static_cast<double>(base) * std::pow(static_cast<double>(lvl), exponent));
    constexpr double kTwoTo63 = 9223372036854775808.0;
    // NaN, which zero times infinity gives, needs its own test because it compares false with
    // everything and would reach the cast. The bound itself is one more than int64_t can hold,
    // hence >=, while its negative fits exactly, hence the strict < below.
    if (std::isnan(price) || price >= kTwoTo63) {
        return std::numeric_limits<int64_t>::max();
    }
    if (price < -kTwoTo63) {
        return std::numeric_limits<int64_t>::min();
    }
    return static_cast<int64_t>(price);
}

}  // namespace

void PlayerData::change_level(Stat stat, int64_t value) {
    // A reference to the player's own field, so the assignment below changes the stored level.
    int64_t& current = level(stat);
    const int64_t wanted = current + value;
    // A step that would pass either end is dropped: with a maximum of 60, level 59 and a change of
    // 2 stay at 59.
    if (wanted >= 1 && wanted <= max_level) {
        current = wanted;
    }
    // Reaching level 3, 6, 9 and so on closes the gate, and true means closed. The test looks at
    // the level now held, even if the step was refused, so a call that leaves the level at 6
    // closes that gate again. Other levels leave the gate as it was.
    if (current % 3 == 0) {
        gate(stat) = true;
    }
}

void PlayerData::change_health(int64_t value) {
    change_level(Stat::health, value);
}
void PlayerData::change_endurance(int64_t value) {
    change_level(Stat::endurance, value);
}
void PlayerData::change_power(int64_t value) {
    change_level(Stat::power, value);
}
void PlayerData::change_luck(int64_t value) {
    change_level(Stat::luck, value);
}
void PlayerData::change_avarice(int64_t value) {
    change_level(Stat::avarice, value);
}
void PlayerData::change_awareness(int64_t value) {
    change_level(Stat::awareness, value);
}
void PlayerData::change_collector(int64_t value) {
    change_level(Stat::collector, value);
}
void PlayerData::change_perception(int64_t value) {
    change_level(Stat::perception, value);
}

void PlayerData::change_expedition_health(int64_t value) {
    // Damage beyond what is left stops at zero: 10 with a change of -25 gives 0. There is no upper
    // limit here, so healing may exceed the starting value.
    expedition_health += value;
    if (expedition_health <= 0) {
        expedition_health = 0;
    }
}

// Only computes the price for the given level; update_experience_price is what stores it.
int64_t PlayerData::get_trait_exp_price(int64_t lvl) const {
    return truncated_price(generic_price_experience, lvl, experience_price_multiplier);
}

int64_t PlayerData::get_insight_price(int64_t lvl) const {
    return truncated_price(generic_price_insight, lvl, insight_price_multiplier);
}

void PlayerData::update_experience_price(Stat stat) {
    // Reads the level as it is now, so it has to run after change_level, the order
    // buy_level_with_experience follows.
    experience_price(stat) = get_trait_exp_price(level(stat));
}

void PlayerData::update_insight_price(Stat stat) {
    insight_price(stat) = get_insight_price(level(stat));
}

void PlayerData::update_health_experience_price() {
    update_experience_price(Stat::health);
}
void PlayerData::update_endurance_experience_price() {
    update_experience_price(Stat::endurance);
}
void PlayerData::update_power_experience_price() {
    update_experience_price(Stat::power);
}
void PlayerData::update_luck_experience_price() {
    update_experience_price(Stat::luck);
}
void PlayerData::update_avarice_experience_price() {
    update_experience_price(Stat::avarice);
}
void PlayerData::update_awareness_experience_price() {
    update_experience_price(Stat::awareness);
}
void PlayerData::update_collector_experience_price() {
    update_experience_price(Stat::collector);
}
void PlayerData::update_perception_experience_price() {
    update_experience_price(Stat::perception);
}

void PlayerData::update_health_insight_price() {
    update_insight_price(Stat::health);
}
void PlayerData::update_endurance_insight_price() {
    update_insight_price(Stat::endurance);
}
void PlayerData::update_power_insight_price() {
    update_insight_price(Stat::power);
}
void PlayerData::update_luck_insight_price() {
    update_insight_price(Stat::luck);
}
void PlayerData::update_avarice_insight_price() {
    update_insight_price(Stat::avarice);
}
void PlayerData::update_awareness_insight_price() {
    update_insight_price(Stat::awareness);
}
void PlayerData::update_collector_insight_price() {
    update_insight_price(Stat::collector);
}
void PlayerData::update_perception_insight_price() {
    update_insight_price(Stat::perception);
}

// This and the other equipment and offline methods accept negative values too, but a step that
// would end below 1 has no effect.
void PlayerData::upgrade_pickaxe_level(int64_t value) {
    raise_if_at_least_one(pickaxe_level, value);
}
void PlayerData::upgrade_pickaxe_auto_tap(int64_t value) {
    raise_if_at_least_one(pickaxe_auto_tap, value);
}
void PlayerData::upgrade_pickaxe_combo_ease(int64_t value) {
    raise_if_at_least_one(pickaxe_combo_ease, value);
}
void PlayerData::upgrade_pickaxe_combo_boost(int64_t value) {
    raise_if_at_least_one(pickaxe_combo_boost, value);
}
void PlayerData::upgrade_sword_level(int64_t value) {
    raise_if_at_least_one(sword_level, value);
}
void PlayerData::upgrade_sword_auto_tap(int64_t value) {
    raise_if_at_least_one(sword_auto_tap, value);
}
void PlayerData::upgrade_sword_combo_ease(int64_t value) {
    raise_if_at_least_one(sword_combo_ease, value);
}
void PlayerData::upgrade_sword_combo_boost(int64_t value) {
    raise_if_at_least_one(sword_combo_boost, value);
}
void PlayerData::upgrade_backpack_size(int64_t value) {
    raise_if_at_least_one(backpack_space, value);
}
void PlayerData::change_offline_collection(int64_t value) {
    raise_if_at_least_one(offline_collection_boost, value);
}
void PlayerData::change_offline_capacity(int64_t value) {
    raise_if_at_least_one(offline_capacity_boost, value);
}
void PlayerData::change_offline_time(int64_t value) {
    raise_if_at_least_one(offline_time_boost, value);
}

// A negative amount is a payment. Gold and experience are added as reals, insight and the latest
// gate as whole numbers, which is why pay_out_expedition casts only the first two.
void PlayerData::add_gold(double amount) {
    add_clamped_at_zero(gold, amount);
}
void PlayerData::add_experience(double amount) {
    add_clamped_at_zero(experience, amount);
}
void PlayerData::add_insight(int64_t amount) {
    add_clamped_at_zero(insight, amount);
}
void PlayerData::add_latest_gate(int64_t amount) {
    add_clamped_at_zero(latest_gate_opened, amount);
}

// Stricter than add_latest_gate, which stops at zero and has no ceiling: a step that would leave
// the range from 0 to max_level is ignored.
void PlayerData::update_latest_gate_opened(int64_t amount) {
    const int64_t wanted = latest_gate_opened + amount;
    if (wanted >= 0 && wanted <= max_level) {
        latest_gate_opened = wanted;
    }
}

void PlayerData::increase_last_seen(double value) {
    // The value is subtracted, so a positive one moves the moment further into the past: 1000 with
    // a value of 60 becomes 940. The field is kept as text and converted both ways.
    last_seen = real_to_text(text_to_real(last_seen) - value);
}

}  // namespace gleam
