/*
 * Checks how unlocked achievements turn into payments. Collecting goes through the record's
 * entries, pays those achieved but not yet collected, marks them as settled and returns what was
 * paid. A RecordingNotifier built on the same record captures the toasts, so tests can compare
 * three views of one payment: the returned list, the toasts and the balances. The last test covers
 * the texts made from keys and rewards.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/data/player_data.h"
#include "tests/data/recording_notifier.h"

namespace gleam {
namespace {

using testing::RecordingNotifier;
using testing::toast;

// Both lookups use at, so the category and key must already exist in a new record. The reference
// lets tests edit the entry in place.
AchievementEntry& entry(PlayerData& record, std::string_view category, const std::string& key) {
    return record.achievements.at(category).at(key);
}

// Sets only the entry's own fields. The record's has_rewards_to_collect flag stays as it was, so a
// test that depends on it must set it.
void unlock(PlayerData& record, std::string_view category, const std::string& key) {
    entry(record, category, key).achieved = true;
    entry(record, category, key).date_unlocked = "01/18/2025";
}

TEST(AchievementRewardsTest, OnePressPaysEveryWaitingRewardInCategoryAndTableOrder) {
    PlayerData record;
    RecordingNotifier notifier(record);
    record.has_rewards_to_collect = true;
    // Unlocked out of order and across two categories; one already paid stays paid.
    unlock(record, kMainMenuAchievements, "0120_The Root Of All Evil");
    unlock(record, kCampAchievements, "0120_Captain Toad");
    unlock(record, kCampAchievements, "0020_1k Taps");
    unlock(record, kCampAchievements, "0000_100 Taps");
    // Achieved and already collected: this entry must be skipped, leaving three payments for four
    // unlocked entries.
    entry(record, kCampAchievements, "0000_100 Taps").reward_collected = true;
    ASSERT_TRUE(record.has_waiting_reward());

    const std::vector<AchievementReward> paid = record.collect_achievement_rewards();
    // Comparing whole lists checks the order as well as the contents, and the toasts below must
    // come in the same order.
    EXPECT_EQ(paid, (std::vector<AchievementReward>{
                        {"Gleamore", "Gleamore Shard", "Small", 2},
                        {"Currency", "Experience", "", 15000},
                        {"Ingredient", "Bamboo", "", 10},
                    }));
    EXPECT_EQ(notifier.toasts, (std::vector{toast("Gleamore Shard", 2), toast("Experience", 15000),
                                            toast("Bamboo", 10)}));
    // Currencies are added to number fields of the record, while items are counted by name through
    // check_item_quantity.
    EXPECT_DOUBLE_EQ(record.experience, 15000.0);
    EXPECT_EQ(record.check_item_quantity("Gleamore Shard"), 2);
    EXPECT_EQ(record.check_item_quantity("Bamboo"), 10);
    EXPECT_FALSE(record.check_quantity(record.inventory, "Wood")) << "collected before: not again";
    EXPECT_FALSE(record.has_rewards_to_collect);
    // The stored flag and the answer worked out from the entries have to agree once everything is
    // paid.
    EXPECT_FALSE(record.has_waiting_reward());
    for (const std::string key : {"0000_100 Taps", "0020_1k Taps", "0120_Captain Toad"}) {
        EXPECT_TRUE(entry(record, kCampAchievements, key).reward_collected) << key;
    }
}

TEST(AchievementRewardsTest, ARewardIsPaidOnceHoweverOftenCollectIsAsked) {
    PlayerData record;
    RecordingNotifier notifier(record);
    unlock(record, kExpeditionAchievements, "0120_The Helmet Of A Future Knight");
    EXPECT_EQ(record.collect_achievement_rewards().size(), 1u);
    // A full copy of the record lets the second call be checked for any change, not just for a
    // change in gold.
    const PlayerData after_first = record;
    EXPECT_TRUE(record.collect_achievement_rewards().empty());
    EXPECT_EQ(record, after_first);
    EXPECT_DOUBLE_EQ(record.gold, 500000.0);
    EXPECT_EQ(notifier.toasts, std::vector{toast("Gold", 500000)});
}

TEST(AchievementRewardsTest, EachKindPaysWhatItNamesAndUnknownKindsAreSettledWithoutPayment) {
    struct Case {
        AchievementReward reward;
        std::function<bool(const PlayerData&)> paid;
    };
    const std::vector<Case> cases = {
        {{"Building Material", "Stone", "", 3},
         [](const PlayerData& r) { return r.check_item_quantity("Stone") == 3; }},
        {{"Gleamore", "Gleamore Slab", "Big", 5},
         [](const PlayerData& r) { return r.check_item_quantity("Gleamore Slab") == 5; }},
        {{"Ingredient", "Heart Leaf", "", 10},
         [](const PlayerData& r) { return r.check_item_quantity("Heart Leaf") == 10; }},
        {{"Potion", "Health Potion", "", 2},
         [](const PlayerData& r) { return r.check_item_quantity("Health Potion") == 2; }},
        {{"Currency", "Gold", "", 100000}, [](const PlayerData& r) { return r.gold == 100000.0; }},
        {{"Gold", "Gold", "", 7}, [](const PlayerData& r) { return r.gold == 7.0; }},
        {{"Experience", "Experience", "", 9},
         [](const PlayerData& r) { return r.experience == 9.0; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reward.type + " " + c.reward.name);
        // Each case gets a new record, because the checks compare exact totals and an earlier
        // payment would add to them.
        PlayerData record;
        RecordingNotifier notifier(record);
        // The reward of an existing entry is replaced, so all kinds pass through the same
        // collecting path without needing an achievement for each.
        entry(record, kCampAchievements, "0000_100 Taps").reward = c.reward;
        unlock(record, kCampAchievements, "0000_100 Taps");
        EXPECT_EQ(record.collect_achievement_rewards().size(), 1u);
        EXPECT_TRUE(c.paid(record));
        EXPECT_EQ(notifier.toasts, std::vector{toast(c.reward.name, c.reward.quantity)});
    }

    // Two ways to be unknown: a known type with a currency name that is not paid, and a type that
    // does not exist.
    for (const AchievementReward& odd : {AchievementReward{"Currency", "Insight", "", 5},
                                         AchievementReward{"Hat", "Hat", "", 1}}) {
        SCOPED_TRACE(odd.type + " " + odd.name);
        PlayerData record;
        RecordingNotifier notifier(record);
        entry(record, kCampAchievements, "0000_100 Taps").reward = odd;
        unlock(record, kCampAchievements, "0000_100 Taps");
        // Copied after the unlock, so the comparisons below see only what collecting changed.
        const PlayerData before = record;
        EXPECT_TRUE(record.collect_achievement_rewards().empty());
        // The entry is marked as collected although nothing was paid; otherwise it would count as
        // waiting forever.
        EXPECT_TRUE(entry(record, kCampAchievements, "0000_100 Taps").reward_collected);
        EXPECT_EQ(record.inventory, before.inventory);
        EXPECT_EQ(record.insight, before.insight);
        EXPECT_TRUE(notifier.toasts.empty());
    }
}

TEST(AchievementRewardsTest, TitlesAndRewardLinesReadAsThePlatesShowThem) {
    // The title is what follows the first underscore, so "0000_100 Taps" becomes "100 Taps".
    // Commas and spaces in the rest are kept.
    EXPECT_EQ(achievement_title("0000_100 Taps"), "100 Taps");
    EXPECT_EQ(achievement_title("0110_Winner, Winner, Gleamore Dinner"),
              "Winner, Winner, Gleamore Dinner");
    EXPECT_EQ(reward_text({"Building Material", "Wood", "", 3}), "Wood x 3 (Building Material)");
}

}  // namespace
}  // namespace gleam
