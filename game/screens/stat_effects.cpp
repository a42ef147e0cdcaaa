/*
 * Works out what a stat does at its present level and at the next one, as texts ready to show.
 * stat_effects picks the effects of the stat and runs the same formula for both levels, so the two
 * texts differ by the level alone. The formulas belong to the Camp, challenge, shop, expedition
 * and time away rules; the small helpers here just turn their results into text.
 */
#include "game/screens/stat_effects.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <string>

#include "game/camp/power_up_rules.h"
#include "game/camp/tap_rules.h"
#include "game/camp/treasure_rules.h"
#include "game/core/formulas.h"
#include "game/core/numberize.h"
#include "game/core/offline_reward.h"
#include "game/data/player_data.h"
#include "game/expedition/expedition_manager.h"
#include "game/shops/architect_rules.h"

namespace gleam {

namespace {

// Takes a fraction, not a percentage: 0.125 becomes "12.5%". One decimal is kept, so 0.0004 reads
// "0.0%".
std::string percent(double chance) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f%%", 100.0 * chance);
    return text;
}

std::string factor(double value) {
    return real_to_display_text(value) + "x";
}

std::string span(ExpeditionManager::RewardRange range, NumberNotation notation) {
    return numberize(static_cast<double>(range.low), notation, 0) + " to " +
           numberize(static_cast<double>(range.high), notation, 0);
}

// Works on a copy of the record, so the bonus of a level not yet reached can be asked for without
// changing the player's data. The time away is left at its defaults, as only the avarice bonus is
// read from the result.
double away_bonus(const PlayerData& record, int64_t avarice) {
    PlayerData at_level = record;
    at_level.avarice = avarice;
    return compute_offline_reward(TimeAway{}, at_level).avarice_bonus;
}

}  // namespace

std::vector<StatEffect> stat_effects(Stat stat, const PlayerData& record) {
    const int64_t now = record.level(stat);
    // At the top level the next level is capped to the present one, so no formula is asked about a
    // level beyond the maximum and both texts come out the same.
    const int64_t next = std::min(now + 1, PlayerData::max_level);
    const NumberNotation notation = number_notation_of(record);
    // The same gates are used for both levels, so an expedition's range shows the effect of the
    // stat and not of further progress.
    const int64_t gates = record.latest_gate_opened;
    // Runs the formula at once for both levels and keeps the texts alone. The lambdas below that
    // capture by reference are therefore done with before this function returns.
    auto effect = [&](std::string what, const std::function<std::string(int64_t)>& at) {
        return StatEffect{std::move(what), at(now), at(next)};
    };
    // For stats where one level is one point: at level 12 the texts are "12" and "13".
    auto whole = [](int64_t v) { return std::to_string(v); };
    switch (stat) {
        case Stat::health:
            return {effect("Hit points as an expedition sets out (before potions)", whole)};
        case Stat::endurance:
            return {effect("An expedition lasts",
                           [](int64_t l) { return std::to_string(l) + " minutes"; }),
                    effect("A challenge run lasts", [](int64_t l) {
                        return std::to_string(get_challenge_mode_time(l)) + " seconds";
                    })};
        case Stat::power:
            return {effect("Strength in an expedition's battles (before potions)", whole),
                    effect("Tap damage while a caught power-up of strength runs",
                           [](int64_t l) { return factor(power_up_rules::tap_power(l)); })};
        case Stat::luck:
            return {effect("Chance of a power-up at each break in the Camp",
                           [](int64_t l) { return percent(tap_rules::power_up_odds(l)); }),
                    effect("Chance of a treasure chest at each break",
                           [](int64_t l) { return percent(treasure_rules::treasure_odds(l)); })};
        case Stat::avarice:
            return {effect("Reward for time away",
                           [&](int64_t l) { return factor(away_bonus(record, l)); }),
                    effect("Auto-taps while a caught TIME IS MONEY runs",
                           [](int64_t l) { return factor(power_up_rules::time_is_money(l)); })};
        case Stat::awareness:
            return {effect("Experience of a whole expedition at your gates", [&](int64_t l) {
                return span(ExpeditionManager::experience_range(gates, l), notation);
            })};
        case Stat::collector:
            // The 1 asks for the first tier; the stat level is the part that varies.
            return {effect("Targets in a first-tier rental from the architect",
                           [](int64_t l) { return std::to_string(rental_count(l, 1)); })};
        case Stat::perception:
            return {effect("Insight of a whole expedition at your gates",
                           [&](int64_t l) {
                               return span(ExpeditionManager::insight_range(gates, l), notation);
                           }),
                    effect("A caught power-up runs", [](int64_t l) {
                        return std::to_string(power_up_rules::duration(l)) + " seconds";
                    })};
    }
    // Reached for a value outside the enumerators; the info panel then lists no effects.
    return {};
}

}  // namespace gleam
