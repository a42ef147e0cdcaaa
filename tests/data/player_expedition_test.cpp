/*
 * Follows an expedition through the player record: begin, simulate, complete, then pay out or
 * stop. Beginning uses up the packed potions, clears what the last run left and sets a pretend
 * end; the actual end is set afterwards, once the log has been written. A payout moves the
 * expected rewards into the player's totals, stores a summary and resets the run, and it does so
 * only once. The state and the rewarded flag decide whether there is anything to pay, so the tests
 * call the steps in that order and repeat the payout to see that nothing changes.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "game/data/player_data.h"
#include "tests/data/recording_notifier.h"

namespace gleam {
namespace {

using testing::RecordingNotifier;
using testing::toast;

// Each potion has an effect power of 1, so the quantity is also the bonus. Packing the same name
// twice replaces the first amount.
void pack(PlayerData& record, const std::string& name, int64_t quantity) {
    record.backpack.insert_or_assign(name, Potion{name, 1, quantity, "Potion"});
}

// A record as the simulator leaves it: a started expedition with its log and rewards.
PlayerData simulated_expedition() {
    PlayerData record;
    record.health = 5;
    record.luck = 3;
    pack(record, "Health Potion", 2);
    // Has to come before the logs and rewards below, because beginning an expedition clears the
    // expected rewards and the battle counters.
    record.begin_expedition(1'000.0);
    PlayerData::add_to_log_string(1, "42 gold found!", record.expedition_log);
    PlayerData::add_to_log_array(2, {{"wood", 3}}, record.expedition_log);
    // The actual end depends on the length of the log, so the entries must be in place before this
    // call.
    record.set_expedition_actual_end(1'000.0);
    record.expected_gold = 42;
    record.expected_items.insert_or_assign("wood",
                                           BuildingMaterial{"Wood", 3, "Building Material"});
    record.expected_items.insert_or_assign("ancient key", KeyItem{"Ancient Key", 1, "Key Item"});
    record.expected_experience = 70;
    record.expected_insight = 9;
    record.expected_latest_gate = 1;
    record.expedition_health = 2;
    record.expedition_mob_counter = 4;
    record.expedition_boss_counter = 1;
    record.expedition_defeated_by = "boss";
    return record;
}

TEST(PlayerExpeditionTest, SmallOperations) {
    // Arguments go in as year, month, day and come out month first, with the month padded to two
    // digits.
    EXPECT_EQ(PlayerData::get_date_and_format(2025, 1, 18), "01/18/2025");

    ExpeditionLog log;
    PlayerData::add_to_log_string(1, "Nothing to report.", log);
    PlayerData::add_to_log_array(2, {}, log);
    // A second text for minute 1 replaces the first and keeps its place, so the log still has two
    // entries and begins with minute 1.
    PlayerData::add_to_log_string(1, "7 gold found!", log);
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log.begin()->first, 1);
    EXPECT_EQ(std::get<std::string>(log.at(1)), "7 gold found!");

    PlayerData record;
    record.update_battle_log_minute_count(false, 5);
    // With true, the passed count is not taken over: the 99 has no effect on the resulting 6.
    record.update_battle_log_minute_count(true, 99);
    EXPECT_EQ(record.battle_log_minute_count, 6);
    record.reset_battle_log_minute_count();
    record.reset_range_counter();
    EXPECT_EQ(record.battle_log_minute_count, 1);
    EXPECT_EQ(record.range_counter, 1);

    record.expedition_mob_counter = 3;
    record.expedition_boss_counter = 2;
    record.expedition_defeated_by = "boss";
    record.reset_summary_data();
    EXPECT_EQ(record.expedition_mob_counter, 0);
    EXPECT_EQ(record.expedition_boss_counter, 0);
    EXPECT_EQ(record.expedition_defeated_by, "");

    record.switch_time_debug(true);
    EXPECT_TRUE(record.time_debug_flag);
    record.expedition_counter();
    EXPECT_EQ(record.expedition_count, 2);
}

TEST(PlayerExpeditionTest, AFreshRecordHasNoExpeditionAndNothingToPay) {
    PlayerData record;
    EXPECT_EQ(record.expedition_state(), ExpeditionState::blank_slate);
    EXPECT_FALSE(record.previous_expedition_summary.has_value());
    const PlayerData before = record;
    // Without an expedition the payout is refused, and the comparison below shows that the refusal
    // leaves the record untouched.
    EXPECT_FALSE(record.pay_out_expedition("01/18/2025").paid);
    EXPECT_EQ(record, before);
}

TEST(PlayerExpeditionTest, AStartUsesUpThePotionsAndSetsThePretendEnd) {
    PlayerData record;
    record.health = 4;
    record.endurance = 3;
    record.luck = 2;
    record.expedition_health = 1;  // left over from the last expedition
    pack(record, "Health Potion", 2);
    pack(record, "Luck Potion", 1);
    PlayerData::add_to_log_array(1, {"Weak Monster:"}, record.battle_log);
    record.expected_experience = 5;
    record.rewarded = true;
    record.expedition_completed = true;
    record.expedition_mob_counter = 3;  // left by an expedition that was stopped, not paid
    record.expedition_defeated_by = "mob";

    record.begin_expedition(1'000.25);
    // The player's own health of 4 plus two potions gives 6, and the leftover 1 is overwritten,
    // not added to. Luck is 2 + 1 = 3, and endurance stays 3 because no potion for it was packed.
    EXPECT_EQ(record.expedition_health, 6);
    EXPECT_EQ(record.label_health, 6);
    EXPECT_EQ(record.expedition_luck, 3);
    EXPECT_EQ(record.expedition_endurance, 3);
    EXPECT_EQ(record.bonus_health, 2);
    EXPECT_EQ(record.bonus_luck, 1);
    EXPECT_EQ(record.bonus_power, 0);
    EXPECT_TRUE(record.backpack.empty());
    EXPECT_EQ(record.total_potions_consumed, 3);
    // Despite its name this holds the pretend end, stored as text: 1000.25 is taken up to 1001,
    // and 180 seconds more give 1181.
    EXPECT_EQ(record.start_timestamp, "1181.0");  // from the next whole second
    EXPECT_EQ(record.time_left, 180);
    EXPECT_EQ(record.expedition_state(), ExpeditionState::in_progress);
    EXPECT_FALSE(record.rewarded);
    EXPECT_TRUE(record.battle_log.empty());
    EXPECT_EQ(record.expected_experience, 0);
    EXPECT_EQ(record.expedition_mob_counter, 0);
    EXPECT_EQ(record.expedition_defeated_by, "");

    PlayerData::add_to_log_string(1, "Defeat is never sweet...", record.expedition_log);
    record.set_expedition_actual_end(1'000.25);
    // One logged minute counts as 60 seconds, so the actual end is 1001 + 60 = 1061, ahead of the
    // pretend one.
    EXPECT_EQ(record.actual_start_timestamp, "1061.0");
    EXPECT_EQ(record.actual_time_left, 60);
}

TEST(PlayerExpeditionTest, AbsurdPotionCountsRaiseTheAttributeToTheTopWithoutWrapping) {
    PlayerData record;
    record.backpack.insert_or_assign(
        "Power Potion",
        Potion{"Power Potion", 3, std::numeric_limits<int64_t>::max() / 2, "Potion"});
    record.begin_expedition(0.0);
    EXPECT_EQ(record.expedition_power, std::numeric_limits<int64_t>::max());
}

TEST(PlayerExpeditionTest, APayoutPaysOnceWritesTheSummaryAndResets) {
    PlayerData record = simulated_expedition();
    RecordingNotifier notifier(record);
    record.mark_expedition_completed();
    EXPECT_EQ(record.expedition_state(), ExpeditionState::ended);

    const ExpeditionPayout payout = record.pay_out_expedition("01/18/2025");
    EXPECT_TRUE(payout.paid);
    EXPECT_TRUE(payout.achievement_unlocked);  // "First Steps"
    EXPECT_TRUE(record.has_rewards_to_collect) << "its reward waits in the trophy case";
    EXPECT_FALSE(payout.restock_due);
    // The payout raises the count from 1 to 2 before it checks achievements, which is enough for
    // "0000_First Steps".
    EXPECT_EQ(record.expedition_count, 2);
    EXPECT_EQ(record.gold, 42.0);
    EXPECT_EQ(record.experience, 70.0);
    EXPECT_EQ(record.insight, 9);
    EXPECT_EQ(record.latest_gate_opened, 1);
    // Expected items are keyed in lower case, but the inventory is asked by display name.
    EXPECT_EQ(record.check_item_quantity("Wood"), 3);
    EXPECT_EQ(record.check_item_quantity("Ancient Key"), 1);
    // The order matters too: items are announced in the order they were found, and the achievement
    // comes last.
    EXPECT_EQ(notifier.toasts, (std::vector{toast("Wood", 3), toast("Ancient Key", 1),
                                            testing::achievement_toast()}));
    EXPECT_EQ(record.total_expedition_time, 1);
    EXPECT_EQ(record.start_timestamp, "0.0");
    EXPECT_EQ(record.actual_start_timestamp, "0.0");
    EXPECT_EQ(record.time_left, 0);
    EXPECT_EQ(record.actual_time_left, 0);
    EXPECT_EQ(record.bonus_health, 0);
    EXPECT_TRUE(record.rewarded);
    EXPECT_EQ(record.expedition_state(), ExpeditionState::ended);

    ASSERT_TRUE(record.previous_expedition_summary.has_value());
    const ExpeditionSummary& summary = *record.previous_expedition_summary;
    EXPECT_EQ(summary.expedition_health, 2);  // what the battles left
    EXPECT_EQ(summary.expedition_endurance, 1);
    EXPECT_EQ(summary.gained_gold, 42);
    // The expected items are still in the record after the payout, so they can serve as the
    // reference for the summary.
    EXPECT_EQ(summary.items_found, record.expected_items);
    EXPECT_EQ(summary.monsters_defeated, 4);
    EXPECT_EQ(summary.bosses_defeated, 1);
    EXPECT_EQ(summary.defeated_by, "boss");
    // Once the summary has kept the remaining 2, the expedition value goes back to the player's
    // own health of 5.
    EXPECT_EQ(record.expedition_health, 5);
    EXPECT_EQ(record.expedition_luck, 3);
    EXPECT_EQ(record.expedition_defeated_by, "");

    const PlayerData paid = record;
    // The state is still ended, as it was before the first payout, so it is the rewarded flag that
    // tells a paid expedition from an unpaid one.
    EXPECT_FALSE(record.pay_out_expedition("01/18/2025").paid);
    EXPECT_EQ(record, paid);
}

TEST(PlayerExpeditionTest, AnExpeditionStillMarkedRunningIsPaidAndTheTenthRestocks) {
    PlayerData record = simulated_expedition();
    // The payout raises this to 10, which makes the restock due. The expedition is deliberately
    // not marked completed first, so the payout has to end it as well.
    record.expedition_count = 9;
    const ExpeditionPayout payout = record.pay_out_expedition("01/18/2025");
    EXPECT_TRUE(payout.paid);
    EXPECT_TRUE(payout.restock_due);
    EXPECT_EQ(record.expedition_state(), ExpeditionState::ended);
}

TEST(PlayerExpeditionTest, AStopEndsWithoutPayingAndLeavesABlankSlate) {
    PlayerData record = simulated_expedition();
    record.stop_expedition();
    EXPECT_EQ(record.expedition_state(), ExpeditionState::blank_slate);
    // Set although nothing was paid: the expected rewards of a stopped expedition are forfeited,
    // and a later payout is refused.
    EXPECT_TRUE(record.rewarded);
    EXPECT_EQ(record.bonus_health, 0);
    const PlayerData stopped = record;
    EXPECT_FALSE(record.pay_out_expedition("01/18/2025").paid);
    EXPECT_EQ(record, stopped);
    EXPECT_EQ(record.gold, 0.0);
}

}  // namespace
}  // namespace gleam
