/*
 * Works out what the time away earned and pays it into the record. compute_offline_reward() only
 * reads the record: it splits whole minutes between experience and gold, caps the time and then
 * each share, builds the display texts and last applies the avarice factor. pay_offline_reward()
 * adds anew on each call, so a reward should be passed to it once.
 */
#include "game/core/offline_reward.h"

#include <algorithm>
#include <cstdio>

#include "game/core/formulas.h"
#include "game/core/numberize.h"
#include "game/data/player_data.h"

namespace gleam {

namespace {

std::string time_gone_text(const TimeAway& away) {
    // Days are checked first, since the clock format below has no field for them.
    if (away.days >= 1) {
        return "Time: 24H+";
    }
    char text[64];
    std::snprintf(text, sizeof text, "Time: %02lldH:%02lldM:%02lldS",
                  static_cast<long long>(away.hours), static_cast<long long>(away.minutes),
                  static_cast<long long>(away.seconds));
    return text;
}

// "1 Hour", "2 Hours", "1.5 Hours": a whole number of hours reads without decimals.
std::string hours_text(double hours) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", hours);
    return std::string(text) + (hours == 1.0 ? " Hour" : " Hours");
}

}  // namespace

OfflineReward compute_offline_reward(const TimeAway& away, const PlayerData& record) {
    OfflineReward r;
    // The percentage that goes to experience; the clamp keeps either share from turning negative.
    r.ratio = std::clamp<int64_t>(record.offline_reward_ratio, 0, 100);
    const double share = static_cast<double>(r.ratio) / 100.0;
    // Integer division drops an unfinished minute: 3,599 seconds count as 59. A negative time
    // counts as zero.
    const int64_t counted = std::max<int64_t>(0, away.total_amount_seconds) / 60;
    r.boost = get_offline_collection_boost(std::max<int64_t>(1, record.offline_collection_boost));
    r.time_limit = get_offline_time_boost(std::max<int64_t>(1, record.offline_time_boost));
    r.point_cap = get_offline_capacity_boost(std::max<int64_t>(1, record.offline_capacity_boost));

    auto split = [&](double minutes, double& experience, double& gold) {
        // 100 minutes at ratio 30 and boost 2 give 60 experience and 140 gold.
        experience = minutes * share * r.boost;
        gold = minutes * (1.0 - share) * r.boost;
    };
    double experience = 0.0;
    double gold = 0.0;
    split(static_cast<double>(counted), experience, gold);
    r.potential = experience + gold;

    double minutes = static_cast<double>(counted);
    if (minutes > r.time_limit) {
        r.was_capped = true;
        minutes = r.time_limit;
    }
    r.minutes = static_cast<int64_t>(minutes);
    // Split again from the capped minutes, replacing the amounts used for the potential reward.
    split(minutes, experience, gold);
    // The point cap holds for each share by itself: with a cap of 100, shares of 60 and 140 become
    // 60 and 100, an adjusted reward of 160.
    if (experience > r.point_cap) {
        r.was_capped = true;
        experience = r.point_cap;
    }
    if (gold > r.point_cap) {
        r.was_capped = true;
        gold = r.point_cap;
    }
    r.adjusted = experience + gold;

    const NumberNotation notation = number_notation_of(record);
    r.upgrade_info = "OFFLINE TIME CAP: " + hours_text(r.time_limit / 60.0) +
                     "\nOFFLINE POINT CAP: " + numberize(r.point_cap, notation) +
                     "\nPOINT BOOST: " + real_to_display_text(r.boost) + "x";
    r.total_reward = r.was_capped ? "POTENTIAL REWARD: " + numberize(r.potential, notation) +
                                        "\nADJUSTED REWARD: " + numberize(r.adjusted, notation)
                                  : "OFFLINE REWARD: " + numberize(r.adjusted, notation);
    r.time_gone = time_gone_text(away);

    // Multiplied in after the caps, so it can lift a payment above point_cap. An avarice of 5
    // gives 1.5, and the factor never drops below 0.
    r.avarice_bonus = std::max(0.0, 1.0 + static_cast<double>(record.avarice) * 0.1);
    r.experience = std::max(0.0, experience * r.avarice_bonus);
    r.gold = std::max(0.0, gold * r.avarice_bonus);
    return r;
}

void pay_offline_reward(const OfflineReward& reward, PlayerData& record) {
    // These amounts already include the avarice bonus, so it must not be applied again here.
    record.experience += reward.experience;
    record.total_experience += reward.experience;
    record.total_offline_exp_reward += reward.experience;
    record.gold += reward.gold;
    record.total_gold += reward.gold;
    record.total_offline_gps_reward += reward.gold;
}

}  // namespace gleam
