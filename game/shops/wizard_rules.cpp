/*
 * Holds the rules for the offline boosts: levels, prices, texts, the purchase and the split of the
 * reward. The functions keep no state, and only buy_offline_boost changes the record. It reads the
 * level and price through the same functions the page displays, so the price shown is the price
 * charged.
 */
#include "game/shops/wizard_rules.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "game/core/formulas.h"
#include "game/core/numberize.h"
#include "game/data/player_data.h"

namespace gleam {
namespace {

// A template so that a const record gives a read-only reference and a mutable one a reference that
// can be assigned.
template <class Record>
auto& boost_field(Record& record, OfflineBoost boost) {
    switch (boost) {
        case OfflineBoost::collection:
            return record.offline_collection_boost;
        case OfflineBoost::capacity:
            return record.offline_capacity_boost;
        case OfflineBoost::time:
            break;
    }
    return record.offline_time_boost;
}

}  // namespace

int64_t offline_boost_level(const PlayerData& record, OfflineBoost boost) {
    return std::max<int64_t>(boost_field(record, boost), 1);
}

int64_t wizard_price(int64_t level) {
    double l = static_cast<double>(std::max<int64_t>(level, 1));
    // Worked out in double because the cube could overflow an integer. Level 2 costs 85 + 15 x 8 =
    // 205.
    double cost = 85.0 + 15.0 * l * l * l;
    constexpr double kLargest = 9.0e18;
    return cost >= kLargest ? std::numeric_limits<int64_t>::max() : static_cast<int64_t>(cost);
}

std::string offline_boost_name(OfflineBoost boost, int64_t level) {
    const char* name = "Time Capacity Boost | Level: ";
    if (boost == OfflineBoost::collection) {
        name = "Offline Collection | Level: ";
    } else if (boost == OfflineBoost::capacity) {
        name = "Offline Capacity Boost | Level: ";
    }
    return name + std::to_string(level);
}

std::string offline_boost_preview(OfflineBoost boost, int64_t level) {
    switch (boost) {
        case OfflineBoost::collection:
            return real_to_display_text(get_offline_collection_boost(level)) + "x -> " +
                   real_to_display_text(get_offline_collection_boost(level + 1)) + "x";
        case OfflineBoost::capacity:
            return real_to_display_text(get_offline_capacity_boost(level)) + " -> " +
                   real_to_display_text(get_offline_capacity_boost(level + 1));
        case OfflineBoost::time:
            break;
    }
    return real_to_display_text(get_offline_time_boost(level) / 60.0) + "H -> " +
           real_to_display_text(get_offline_time_boost(level + 1) / 60.0) + "H";
}

std::optional<WizardRefusal> buy_offline_boost(PlayerData& record, OfflineBoost boost) {
    int64_t level = offline_boost_level(record, boost);
    int64_t price = wizard_price(level);
    // The largest integer marks a price too big to represent, and is refused whatever the gold.
    // Gold equal to the price is enough.
    if (price == std::numeric_limits<int64_t>::max() || record.gold < static_cast<double>(price)) {
        return WizardRefusal::short_of_gold;
    }
    record.gold -= static_cast<double>(price);
    // Counts from the corrected level: a stored 0 is charged as level 1 and becomes 2.
    boost_field(record, boost) = level + 1;
    return std::nullopt;
}

int64_t reward_ratio_from_slider(double value) {
    // NaN would pass through the clamp and has no integer value; infinities give 0 too.
    if (!std::isfinite(value)) {
        return 0;
    }
    return static_cast<int64_t>(std::clamp(std::round(value), 0.0, 100.0));
}

std::string reward_ratio_text(int64_t experience_share) {
    // Clamped first so the two shares add up to 100: 130 shows as 100% and 0%.
    int64_t share = std::clamp<int64_t>(experience_share, 0, 100);
    return "[center]" + std::to_string(share) + "% [img=64]CURRENCY_XP_ICON[/img]  /  " +
           std::to_string(100 - share) + "% [img=56]CURRENCY_GOLD_ICON[/img][/center]";
}

}  // namespace gleam
