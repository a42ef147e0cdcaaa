/*
 * Checks how time away turns into experience and gold: a point per minute up to the time cap,
 * shared out by a percentage ratio, held to a point cap per currency and then raised by the
 * avarice bonus. The cases go through reward_for, which splits the seconds and computes the reward
 * from a given or default record. Texts meant for display are compared along with the amounts.
 */
#include "game/core/offline_reward.h"

#include <gtest/gtest.h>

#include "game/data/player_data.h"

namespace gleam {
namespace {

OfflineReward reward_for(int64_t seconds, const PlayerData& record = PlayerData{}) {
    return compute_offline_reward(split_time_away(seconds), record);
}

TEST(OfflineRewardTest, TwoHoursAwayAreCappedAtOneHourAndRaisedByAvarice) {
    // Sixty counted minutes shared evenly give 30 of each currency, and 30 * 1.1 = 33. The time
    // text still shows the full two hours, and the adjusted 60.00 leaves the bonus out.
    const OfflineReward r = reward_for(2 * 3600 + 30);
    EXPECT_TRUE(r.was_capped);
    EXPECT_DOUBLE_EQ(r.experience, 33.0);
    EXPECT_DOUBLE_EQ(r.gold, 33.0);
    EXPECT_EQ(r.time_gone, "Time: 02H:00M:30S");
    EXPECT_EQ(r.upgrade_info,
              "OFFLINE TIME CAP: 1 Hour\nOFFLINE POINT CAP: 750.00\nPOINT BOOST: 1.0x");
    EXPECT_EQ(r.total_reward, "POTENTIAL REWARD: 120.00\nADJUSTED REWARD: 60.00");
}

TEST(OfflineRewardTest, EdgesOfTimeRatioAndCaps) {
    struct Case {
        const char* name;
        int64_t seconds;
        int64_t ratio;
        int64_t time_level;
        double experience;  // before the avarice bonus of 1.1
        double gold;
        const char* time_text;
    };
    // For -500 seconds, division truncating toward zero gives -8 minutes and -20 seconds, so both
    // parts carry the sign while the reward stays 0.
    const Case cases[] = {
        {"59 s pay nothing", 59, 50, 1, 0.0, 0.0, "Time: 00H:00M:59S"},
        {"ratio 100", 600, 100, 1, 10.0, 0.0, "Time: 00H:10M:00S"},
        {"ratio 0", 600, 0, 1, 0.0, 10.0, "Time: 00H:10M:00S"},
        {"a day away", 86400 * 3, 50, 2, 60.0, 60.0, "Time: 24H+"},
        {"ratio above 100 from a save", 600, 180, 1, 10.0, 0.0, "Time: 00H:10M:00S"},
        {"ratio below 0 from a save", 600, -40, 1, 0.0, 10.0, "Time: 00H:10M:00S"},
        {"a negative absence", -500, 50, 1, 0.0, 0.0, "Time: 00H:-8M:-20S"},
    };
    for (const Case& c : cases) {
        PlayerData record;
        record.offline_reward_ratio = c.ratio;
        record.offline_time_boost = c.time_level;
        const OfflineReward r = reward_for(c.seconds, record);
        EXPECT_NEAR(r.experience, c.experience * 1.1, 1e-9) << c.name;
        EXPECT_NEAR(r.gold, c.gold * 1.1, 1e-9) << c.name;
        EXPECT_EQ(r.time_gone, c.time_text) << c.name;
    }
    PlayerData two_hours;
    two_hours.offline_time_boost = 2;
    EXPECT_EQ(reward_for(60, two_hours).upgrade_info.substr(0, 26), "OFFLINE TIME CAP: 2 Hours\n");
}

TEST(OfflineRewardTest, ThePointCapHoldsEachCurrencyBeforeTheBonus) {
    PlayerData record;
    record.offline_time_boost = 50;  // 3000 minutes allowed
    const OfflineReward r = reward_for(3000 * 60, record);
    // An even share of 3000 minutes is 1500 each, cut to 750 and then raised to 825; a cap on the
    // sum would leave 412.5 each.
    EXPECT_DOUBLE_EQ(r.experience, 750.0 * 1.1);
    EXPECT_DOUBLE_EQ(r.gold, 750.0 * 1.1);

    PlayerData broken;
    broken.offline_capacity_boost = -3;
    broken.offline_collection_boost = 0;
    broken.avarice = -40;
    const OfflineReward b = reward_for(600, broken);
    EXPECT_GE(b.experience, 0.0);
    EXPECT_GE(b.gold, 0.0);
    EXPECT_DOUBLE_EQ(b.point_cap, 750.0) << "a level below 1 counts as 1";
}

}  // namespace
}  // namespace gleam
