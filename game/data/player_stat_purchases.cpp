/*
 * Sells stat levels for experience and opens gates for insight. The const refusal methods return
 * the first reason against a step, or nothing if it may go ahead, and the two buying methods ask
 * them before changing anything. The gate links both: a bought level can close it through
 * change_level, and further levels are then refused until open_gate_with_insight clears it.
 */
#include <limits>

#include "game/data/player_data.h"

namespace gleam {

namespace {

// A saved price can be any whole number, so the change it makes to a balance must not overflow.
int64_t minus_saturated(int64_t balance, int64_t price) {
    int64_t result = 0;
    if (__builtin_sub_overflow(balance, price, &result)) {
        // Only a negative price can push the result past the top; a positive one can only pass the
        // bottom.
        return price < 0 ? std::numeric_limits<int64_t>::max()
                         : std::numeric_limits<int64_t>::min();
    }
    return result;
}

}  // namespace

std::optional<StepRefusal> PlayerData::level_purchase_refusal(Stat stat) const {
    if (level(stat) >= max_level) {
        return StepRefusal::at_max_level;
    }
    if (gate(stat)) {
        return StepRefusal::gate_closed;
    }
    // A balance equal to the price is enough. The price is converted because experience is a real
    // number.
    if (experience < static_cast<double>(experience_price(stat))) {
        return StepRefusal::short_of_experience;
    }
    return std::nullopt;
}

std::optional<StepRefusal> PlayerData::gate_opening_refusal(Stat stat) const {
    // Level 60 closes the gate too, but there is nothing left behind it.
    if (level(stat) >= max_level) {
        return StepRefusal::at_max_level;
    }
    if (!gate(stat)) {
        return StepRefusal::gate_open;
    }
    if (insight < insight_price(stat)) {
        return StepRefusal::short_of_insight;
    }
    return std::nullopt;
}

LevelPurchase PlayerData::buy_level_with_experience(Stat stat, const std::string& today) {
    LevelPurchase purchase{level_purchase_refusal(stat)};
    if (!purchase.bought()) {
        return purchase;
    }
    // The price is taken before the level rises and recomputed afterwards, so the player pays the
    // amount that was checked and the stored price then fits the new level.
    experience -= static_cast<double>(experience_price(stat));
    change_level(stat, 1);
    update_experience_price(stat);
    purchase.achievement_unlocked = check_main_menu_achievements(today);
    if (purchase.achievement_unlocked) {
        notify_achievement_unlocked();
    }
    return purchase;
}

std::optional<StepRefusal> PlayerData::open_gate_with_insight(Stat stat) {
    const std::optional<StepRefusal> refusal = gate_opening_refusal(stat);
    if (refusal) {
        return refusal;
    }
    insight = minus_saturated(insight, insight_price(stat));
    gate(stat) = false;
    update_insight_price(stat);
    return std::nullopt;
}

}  // namespace gleam
