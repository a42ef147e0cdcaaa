/*
 * Carries one expedition from start to payout. begin_expedition turns the potions in the backpack
 * into bonuses, works out the planned end and marks the expedition active; stop_expedition ends it
 * without rewards, and pay_out_expedition hands the expected rewards to the wallet and inventory,
 * keeps a summary and restores the base attributes. The flags active_expedition,
 * expedition_completed and rewarded tell which stage has been reached and keep one expedition from
 * being paid twice. Bonuses, times and running totals go through saturating helpers, so extreme
 * saved values stop at the limits of int64_t.
 */
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <type_traits>

#include "base/decimal_text.h"
#include "game/data/player_data.h"

namespace gleam {

namespace {

// A save file may hold absurd potion counts; the bonus stops at the largest whole number
// instead of wrapping round to a negative attribute.
int64_t saturating_add(int64_t a, int64_t b) {
    int64_t sum = 0;
    if (__builtin_add_overflow(a, b, &sum)) {
        // A sum can overflow only when both numbers have the same sign, so the sign of b alone
        // tells which limit was passed.
        return b > 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
    }
    return sum;
}

int64_t saturating_mul(int64_t a, int64_t b) {
    int64_t product = 0;
    if (__builtin_mul_overflow(a, b, &product)) {
        // Equal signs mean the true product was too large, different signs that it was too small.
        // A zero factor cannot overflow, so it needs no case here.
        return (a < 0) == (b < 0) ? std::numeric_limits<int64_t>::max()
                                  : std::numeric_limits<int64_t>::min();
    }
    return product;
}

// Timestamps are whole seconds: a start in the middle of a second counts from the next one.
int64_t whole_seconds_up(double now) {
    // 1000.2 becomes 1001, while 1000.0 stays 1000. The value has to fit int64_t, because the cast
    // has no defined result beyond that range.
    return static_cast<int64_t>(std::ceil(now));
}

}  // namespace

void PlayerData::add_to_log_string(int64_t number, const std::string& event, ExpeditionLog& log) {
    // A second event under the same number replaces the first, so the log keeps one entry per
    // number. set_expedition_actual_end depends on such a count, since it turns the size of
    // expedition_log into time.
    log.insert_or_assign(number, event);
}

void PlayerData::add_to_log_array(int64_t number, const std::vector<ItemFind>& event,
                                  ExpeditionLog& log) {
    log.insert_or_assign(number, event);
}

void PlayerData::add_to_log_array(int64_t number, const std::vector<std::string>& event,
                                  BattleLog& log) {
    log.insert_or_assign(number, event);
}

void PlayerData::expedition_counter() {
    expedition_count += 1;
}

// When change is true the value is ignored and the counter moves on by one; otherwise the counter
// is set to value.
void PlayerData::update_battle_log_minute_count(bool change, int64_t value) {
    if (change) {
        battle_log_minute_count += 1;
    } else {
        battle_log_minute_count = value;
    }
}

void PlayerData::reset_battle_log_minute_count() {
    battle_log_minute_count = 1;
}

void PlayerData::reset_range_counter() {
    range_counter = 1;
}

// The expedition works on its own copy of each attribute, so copying the base value back drops
// potion bonuses and damage without touching the permanent attribute.
void PlayerData::reset_expedition_health() {
    expedition_health = health;
}
void PlayerData::reset_expedition_endurance() {
    expedition_endurance = endurance;
}
void PlayerData::reset_expedition_power() {
    expedition_power = power;
}
void PlayerData::reset_expedition_luck() {
    expedition_luck = luck;
}

void PlayerData::reset_summary_data() {
    expedition_mob_counter = 0;
    expedition_boss_counter = 0;
    expedition_defeated_by.clear();
}

void PlayerData::switch_time_debug(bool debug_on) {
    time_debug_flag = debug_on;
}

std::string PlayerData::get_date_and_format(int year, int month, int day) {
    char text[32];
    // The month comes first: year 2024, month 3, day 7 gives 03/07/2024. snprintf cuts whatever
    // would not fit the buffer and still ends the text.
    std::snprintf(text, sizeof text, "%02d/%02d/%04d", month, day, year);
    return text;
}

ExpeditionState PlayerData::expedition_state() const {
    // The active flag is tested first and wins over the completed one. An expedition stopped
    // without a payout has neither flag set and so counts as a blank slate.
    if (active_expedition) {
        return ExpeditionState::in_progress;
    }
    return expedition_completed ? ExpeditionState::ended : ExpeditionState::blank_slate;
}

void PlayerData::begin_expedition(double now) {
    reset_expedition_health();
    reset_expedition_endurance();
    reset_expedition_power();
    reset_expedition_luck();

    int64_t health_bonus = 0;
    int64_t endurance_bonus = 0;
    int64_t power_bonus = 0;
    int64_t luck_bonus = 0;
    for (const auto& [name, item] : backpack) {
        // get_if gives null for an item of another kind. Such items add no bonus, yet they leave
        // with the rest when the backpack is cleared below.
        const auto* potion = std::get_if<Potion>(&item);
        if (potion == nullptr) {
            continue;
        }
        // The whole stack is used at once: an effect power of 5 and a quantity of 3 raise the
        // attribute by 15.
        const int64_t raise = saturating_mul(potion->effect_power, potion->quantity);
        if (name == "Health Potion") {
            health_bonus = saturating_add(health_bonus, raise);
        } else if (name == "Endurance Potion") {
            endurance_bonus = saturating_add(endurance_bonus, raise);
        } else if (name == "Power Potion") {
            power_bonus = saturating_add(power_bonus, raise);
        } else if (name == "Luck Potion") {
            luck_bonus = saturating_add(luck_bonus, raise);
        }
    }
    bonus_health = health_bonus;
    bonus_endurance = endurance_bonus;
    bonus_power = power_bonus;
    bonus_luck = luck_bonus;
    expedition_health = saturating_add(health, health_bonus);
    // Endurance is also the planned length in minutes, so it alone has a ceiling. bonus_endurance,
    // set above, keeps the figure from before the cap.
    expedition_endurance =
        std::min(saturating_add(endurance, endurance_bonus), max_expedition_minutes);
    expedition_power = saturating_add(power, power_bonus);
    expedition_luck = saturating_add(luck, luck_bonus);
    label_health = expedition_health;

    const int64_t start = whole_seconds_up(now);
    // One point of endurance lasts 60 seconds. With now at 1000.2 and an endurance of 30, start is
    // 1001, end is 2801 and time_left is 1800. Despite its name, start_timestamp receives the end.
    const int64_t end = saturating_add(start, saturating_mul(60, expedition_endurance));
    start_timestamp = real_to_text(static_cast<double>(end));
    time_left = end - start;

    active_expedition = true;
    expedition_completed = false;
    // Has to come before the backpack is cleared, or the size would be taken from an empty one.
    total_potions_consumed = saturating_add(total_potions_consumed, check_size(backpack));
    // Makes the payout possible again; pay_out_expedition returns at once while this flag is true.
    rewarded = false;
    // Normally already done by the last payout; after a stop without one, the stopped
    // expedition's counts and defeat would otherwise pass into this one's summary.
    reset_summary_data();
    backpack.clear();
    reset_battle_log_minute_count();
    reset_range_counter();
    expected_experience = 0;
    expected_insight = 0;
    battle_log.clear();
}

void PlayerData::set_expedition_actual_end(double now) {
    const int64_t start = whole_seconds_up(now);
    // Each log entry stands for one minute, so 12 entries put the end 720 seconds after the start.
    // The log has to be filled before this call, and actual_start_timestamp again receives the
    // end.
    const int64_t end = saturating_add(start, 60 * static_cast<int64_t>(expedition_log.size()));
    actual_start_timestamp = real_to_text(static_cast<double>(end));
    actual_time_left = end - start;
}

void PlayerData::mark_expedition_completed() {
    active_expedition = false;
    expedition_completed = true;
}

void PlayerData::stop_expedition() {
    start_timestamp = "0.0";
    actual_start_timestamp = "0.0";
    active_expedition = false;
    time_left = 0;
    actual_time_left = 0;
    bonus_health = 0;
    bonus_endurance = 0;
    bonus_power = 0;
    bonus_luck = 0;
    // Blocks a later payout. expedition_completed is left alone, so the state stays ended when
    // pay_out_expedition makes this call after marking completion.
    rewarded = true;
}

ExpeditionPayout PlayerData::pay_out_expedition(const std::string& today) {
    ExpeditionPayout payout;
    // A second call, or one with no expedition to pay, changes nothing. An expedition still in
    // progress does pass this test, so the caller decides when it is over.
    if (rewarded || expedition_state() == ExpeditionState::blank_slate) {
        return payout;
    }
    payout.paid = true;

    expedition_counter();
    start_timestamp = "0.0";
    mark_expedition_completed();
    time_left = 0;
    // A save from before the limit may hold a longer plan than any clock counted.
    expedition_endurance = std::clamp<int64_t>(expedition_endurance, 1, max_expedition_minutes);
    total_expedition_time = saturating_add(total_expedition_time, expedition_endurance);

    add_gold(static_cast<double>(expected_gold));
    for (const auto& [key, item] : expected_items) {
        std::visit(
            [&](const auto& found) {
                using Found = std::decay_t<decltype(found)>;
                // The branch is picked at compile time for each kind of item. The last else takes
                // every kind not named before it, so a new kind would be handled as a key item
                // unless it gets its own branch.
                if constexpr (std::is_same_v<Found, Potion>) {
                    add_potion_to_inventory(found.object_name, found.effect_power, found.quantity,
                                            found.type, true);
                } else if constexpr (std::is_same_v<Found, PotionIngredient>) {
                    add_ingredient_to_inventory(found.object_name, found.quantity, found.type,
                                                true);
                } else if constexpr (std::is_same_v<Found, BuildingMaterial>) {
                    add_building_material_to_inventory(found.object_name, found.quantity,
                                                       found.type, true);
                } else if constexpr (std::is_same_v<Found, Gleamore>) {
                    add_gleamore_to_inventory(found.object_name, found.size, found.quantity,
                                              found.type, true);
                } else {
                    add_key_item_to_inventory(found.object_name, found.quantity, found.type, true);
                }
            },
            item);
    }
    add_experience(static_cast<double>(expected_experience));
    add_insight(expected_insight);
    add_latest_gate(expected_latest_gate);

    stop_expedition();
    // Runs after the count, the total time and the rewards have been updated, so the player data
    // already includes this expedition.
    payout.achievement_unlocked = check_expedition_achievements_and_notify(today);

    // Has to be filled before the resets below, which overwrite the expedition attributes and
    // clear the counters and the defeat it copies.
    ExpeditionSummary summary;
    summary.expedition_health = expedition_health;
    summary.expedition_endurance = expedition_endurance;
    summary.expedition_power = expedition_power;
    summary.expedition_luck = expedition_luck;
    summary.gained_gold = expected_gold;
    summary.gained_experience = expected_experience;
    summary.gained_insight = expected_insight;
    summary.items_found = expected_items;
    summary.monsters_defeated = expedition_mob_counter;
    summary.bosses_defeated = expedition_boss_counter;
    summary.defeated_by = expedition_defeated_by;
    previous_expedition_summary = std::move(summary);

    reset_expedition_health();
    reset_expedition_endurance();
    reset_expedition_power();
    reset_expedition_luck();
    reset_summary_data();
    // The count was already raised above, so this is true on the 10th, 20th and 30th payout and
    // false on the 11th.
    payout.restock_due = expedition_count % 10 == 0;
    return payout;
}

}  // namespace gleam
