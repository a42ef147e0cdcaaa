/*
 * Exercises CampSession directly on a PlayerData record, with pinned odds and a seeded Random. A
 * session copies attributes, tool and tier out of the record and writes payouts, tap counts and
 * rentals back, so several tests change the record behind its back and check when the session
 * notices. Taps fill the reward count up to a threshold; a break then pays, may bring a chest, and
 * reports its steps to a BreakView, which BreakLog turns into a list.
 */
#include "game/camp/camp_session.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/random.h"
#include "game/camp/power_up_rules.h"
#include "game/camp/treasure_rules.h"
#include "game/data/player_data.h"

namespace gleam {
namespace {

// The Camp's rules on a record alone: no screen, no targets.
class CampSessionTest : public ::testing::Test {
  protected:
    // Balances and totals start at different values, so a payout that went to the wrong field
    // would show.
    CampSessionTest() {
        record_.gold = 10.0;
        record_.total_gold = 30.0;
        record_.experience = 4.0;
        record_.total_experience = 6.0;
        record_.pickaxe_level = 10;
        record_.sword_level = 1;
        record_.luck = 7;
    }
    PlayerData record_;
    BreakableTierTable tiers_;
    Random random_{42};
};

TEST_F(CampSessionTest, TapsDealTheToolsDamageDoubleWhenCriticalAndBreakAtTheHitPoints) {
    CampSession session(record_, tiers_);
    session.take_tool();
    session.set_reward_threshold();
    ASSERT_EQ(session.taps_until_reward(), 189);
    const double one_tap = 5.0 * session.tap_multiplier();
    session.pin({.critical_chance = 1.0});  // no draw exceeds it
    CampSession::Tap t = session.tap(random_);
    EXPECT_DOUBLE_EQ(t.damage, one_tap);
    EXPECT_FALSE(t.critical);
    session.pin({.critical_chance = -1.0});  // every draw exceeds it
    t = session.tap(random_);
    EXPECT_DOUBLE_EQ(t.damage, 2.0 * one_tap);
    EXPECT_TRUE(t.critical);
    EXPECT_DOUBLE_EQ(session.reward_count(), 3.0 * one_tap);
    EXPECT_EQ(record_.total_camp_tap_count, 2);
    EXPECT_GT(session.combo().value(), 0.0);
    // The chance is still pinned at -1, so each of these taps deals twice one_tap. That is why the
    // check below subtracts two taps: before the breaking one the count was still under 189.
    while (!session.tap(random_).broke) {
    }
    EXPECT_GE(session.reward_count(), 189.0);
    EXPECT_LT(session.reward_count() - 2.0 * one_tap, 189.0)
        << "the break comes at the first tap over";
    session.start_next_target();
    EXPECT_DOUBLE_EQ(session.reward_count(), 0.0);
}

TEST_F(CampSessionTest, PayoutsGoIntoTheRecordOfTheModeInHand) {
    CampSession session(record_, tiers_);
    session.take_tool();
    const double paid = session.pay_break(random_, 1.0);
    // The payout roll lies between 1.2 and 2.0, the span the ordered-draw test below gets from
    // randi_range(120, 200) / 100, so these two calls bound whatever the seed gives.
    EXPECT_GE(paid, tap_rules::break_payout(1.2, session.reward_multiplier(), 1.0, 1.0));
    EXPECT_LE(paid, tap_rules::break_payout(2.0, session.reward_multiplier(), 1.0, 1.0));
    EXPECT_DOUBLE_EQ(record_.gold, 10.0 + paid);
    EXPECT_DOUBLE_EQ(record_.total_gold, 30.0 + paid);

    const double pickaxe_taps = session.tap_multiplier();
    session.tap(random_);  // some damage dealt to the rock
    session.pin({.chest_spawn = true});
    EXPECT_EQ(session.switch_mode(false), 0);
    EXPECT_FALSE(session.gold());
    EXPECT_FALSE(session.chest_spawn()) << "a chest that was up is lost";
    // The tap above left the count over zero, so this proves the switch drops damage dealt to the
    // old target.
    EXPECT_DOUBLE_EQ(session.reward_count(), 0.0);
    EXPECT_EQ(session.active_tool_level(), 1);
    EXPECT_EQ(session.taps_until_reward(), 198);
    EXPECT_LT(session.tap_multiplier(), pickaxe_taps) << "the sword of level 1 is in hand";
    session.pay(3.0);
    EXPECT_DOUBLE_EQ(record_.experience, 7.0);
    EXPECT_DOUBLE_EQ(record_.total_experience, 9.0);
    EXPECT_DOUBLE_EQ(record_.gold, 10.0 + paid) << "the other mode's balance is left alone";
}

TEST_F(CampSessionTest, TheAutoTapperPaysOnceASecondOnlyWhileOn) {
    CampSession session(record_, tiers_);
    session.take_tool();
    session.pin({.auto_toggled = false});
    EXPECT_FALSE(session.auto_tick(1.5, random_));
    EXPECT_DOUBLE_EQ(record_.gold, 10.0);
    session.pin({.auto_toggled = true});
    // The 1.5 seconds spent off were counted though not paid, so a frame of zero length is enough
    // here.
    const std::optional<double> paid = session.auto_tick(0.0, random_);
    ASSERT_TRUE(paid) << "time spent off makes the next frame pay";
    EXPECT_GE(*paid, tap_rules::kAutoLowRange * session.auto_tap_multiplier());
    EXPECT_LE(*paid, tap_rules::kAutoHighRange * session.auto_tap_multiplier());
    EXPECT_DOUBLE_EQ(record_.gold, 10.0 + *paid);
    // The payout restarts the clock and drops the extra half second; carried over, it would make
    // this first 0.5 pay. The two halves then add up to the next full second.
    EXPECT_FALSE(session.auto_tick(0.5, random_));
    EXPECT_TRUE(session.auto_tick(0.5, random_));
    EXPECT_NEAR(record_.total_gold - 30.0, record_.gold - 10.0, 1e-12);
}

TEST_F(CampSessionTest, TheAttributesAreTheOnesTheVisitStartedWith) {
    CampSession session(record_, tiers_);
    // Written after the session was built: its copy stays at 7, and the power-up odds with it,
    // until take_attributes reads the record again.
    record_.luck = 50;
    EXPECT_EQ(session.player_luck(), 7);
    EXPECT_DOUBLE_EQ(session.pup_odds(), tap_rules::power_up_odds(7));
    session.take_attributes();
    EXPECT_EQ(session.player_luck(), 50);
}

// A rented tier brings its targets until its last rental breaks; a rental bought while one plays
// waits for the next target, and only then is counted.
TEST_F(CampSessionTest, ARentedTierLastsItsRentalsAndThenTheFirstTierComesBack) {
    BreakableTier second;
    second.xpMultiplier = 1.5;
    second.hpMultiplier = 1.3;
    second.sceneExtension = "_t2";
    // Keys in the table run one behind the tier number: tier 1 is found under "0".
    tiers_.insert_or_assign("0", second);
    record_.gleamore_tier = 1;
    record_.gleamore_rentals = 2;
    CampSession session(record_, tiers_);
    EXPECT_EQ(session.set_up_tier(), 1);
    EXPECT_EQ(session.gleamore(), "Gleamore_t2");
    EXPECT_EQ(session.explosion_string(), "gleamoreExplosion_t2");
    EXPECT_DOUBLE_EQ(session.tier_hp_multiplier(), 1.3);
    EXPECT_DOUBLE_EQ(session.treasure_odds(), session.chest_odds(treasure_rules::tier_offset(1)));
    session.set_pirate_luck(true);
    EXPECT_DOUBLE_EQ(session.treasure_odds(), session.chest_odds(treasure_rules::tier_offset(1)) +
                                                  power_up_rules::kPirateLuck);

    // A chest may come up while a tier is rented. Breaking it must not use up a rental, so the
    // count stays at 2 until the next real target.
    session.pin({.chest_spawn = true});
    EXPECT_EQ(session.count_rental(), CampSession::Rental::NotRented) << "a chest is no rental";
    session.pin({.chest_spawn = false});
    // 2 becomes 1 and is written to the record at once; the next call takes the last one and
    // answers LastUsed.
    EXPECT_EQ(session.count_rental(), CampSession::Rental::Counted);
    EXPECT_EQ(record_.gleamore_rentals, 1);
    EXPECT_EQ(session.count_rental(), CampSession::Rental::LastUsed);
    EXPECT_EQ(session.set_up_tier(true), 0);
    EXPECT_EQ(session.gleamore(), "Gleamore_t1");
    EXPECT_DOUBLE_EQ(session.tier_exp_multiplier(), 1.0);
    EXPECT_EQ(record_.gleamore_tier, 0);
    EXPECT_EQ(session.count_rental(), CampSession::Rental::NotRented);

    // A shop writes the new tier and count straight into the record. The session still holds the
    // used-up rental, so storing its own count now would overwrite the 30; the waiting flag
    // prevents that until set_up_tier takes them over.
    record_.gleamore_tier = 1;
    record_.gleamore_rentals = 30;
    session.after_purchase(CampSession::Purchase::Rental);
    session.store_rentals();
    EXPECT_EQ(record_.gleamore_rentals, 30) << "the waiting rental keeps its count in the record";
    EXPECT_EQ(session.set_up_tier(), 1);
    EXPECT_FALSE(session.rental_waiting());
    EXPECT_EQ(session.active_rental_qty(), 30);
}

TEST_F(CampSessionTest, APurchaseChangesOnlyWhatItBought) {
    CampSession session(record_, tiers_);
    session.switch_mode(false);
    const double sword_taps = session.tap_multiplier();
    const int64_t hit_points = session.taps_until_reward();
    // The record changes first, and after_purchase says which part to read again. Goods must
    // therefore not pick up the new sword, though its level is already in the record.
    record_.sword_level = 5;
    record_.sword_auto_tap = 3;
    session.after_purchase(CampSession::Purchase::Goods);
    EXPECT_DOUBLE_EQ(session.tap_multiplier(), sword_taps) << "goods leave the tool as it was";
    EXPECT_EQ(session.taps_until_reward(), hit_points);
    EXPECT_FALSE(session.rental_waiting());

    session.after_purchase(CampSession::Purchase::ToolUpgrade);
    EXPECT_GT(session.tap_multiplier(), sword_taps);
    EXPECT_EQ(session.active_tool_level(), 5);
    EXPECT_DOUBLE_EQ(session.auto_tap_multiplier(), 3.0);
    EXPECT_EQ(session.taps_until_reward(),
              tap_rules::reward_threshold(session.tap_multiplier(), 1.0, false, 1.0))
        << "the next target's hit points follow the new tool";
    EXPECT_FALSE(session.rental_waiting());

    session.after_purchase(CampSession::Purchase::Rental);
    EXPECT_TRUE(session.rental_waiting());
    EXPECT_EQ(session.taps_until_reward(),
              tap_rules::reward_threshold(session.tap_multiplier(), 1.0, false, 1.0))
        << "the target being tapped keeps its strength";
}

TEST_F(CampSessionTest, EachPowerUpRaisesItsOwnFactorUntilItRunsOut) {
    record_.power = 12;
    record_.avarice = 9;
    CampSession session(record_, tiers_);
    session.set_up_tier();
    const double odds = session.treasure_odds();
    // Each row tells how to read the factor a power-up moves, and the value expected while it runs
    // and after it ends.
    struct Case {
        std::string_view type;
        double (*factor)(const CampSession&);
        double on;
        double off;
    };
    const Case cases[] = {
        {power_up_rules::POWER_UP, [](const CampSession& s) { return s.pup_tap_power(); }, 1.4,
         1.0},
        {power_up_rules::TIME_IS_MONEY, [](const CampSession& s) { return s.pup_time_is_money(); },
         18.0, 1.0},
        {power_up_rules::PIRATE_LUCK, [](const CampSession& s) { return s.treasure_odds(); },
         odds + power_up_rules::kPirateLuck, odds},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        session.start_power_up(c.type);
        EXPECT_DOUBLE_EQ(c.factor(session), c.on);
        session.end_power_up(c.type);
        EXPECT_DOUBLE_EQ(c.factor(session), c.off);
    }
}

TEST_F(CampSessionTest, AChestPaysItsCurrencyAtOnceAndItsLootWhenStored) {
    record_.luck = 30;
    record_.collector = 15;
    CampSession session(record_, tiers_);
    int secrets = 0;
    // Three hundred chests give the secret room to turn up, and to turn up twice if its flag in
    // the record were ignored. The seed makes each run the same.
    for (int i = 0; i < 300; ++i) {
        const double gold = record_.gold;
        const size_t items = record_.inventory.size();
        const CampSession::ChestReward reward = session.open_chest(random_);
        const treasure_rules::CurrencyRange range =
            treasure_rules::currency_range(session.player_avarice(), record_.latest_gate_opened);
        ASSERT_GE(reward.currency, range.low);
        ASSERT_LE(reward.currency, range.high);
        ASSERT_DOUBLE_EQ(record_.gold, gold + static_cast<double>(reward.currency));
        secrets += reward.secret ? 1 : 0;
        // The secret's item goes into the inventory while the chest opens; other loot waits for
        // store_loot, so the size grows by one at most here.
        ASSERT_EQ(record_.inventory.size(), items + (reward.secret ? 1u : 0u));
        session.store_loot(reward);
    }
    EXPECT_EQ(secrets, 1) << "the companion comes once";
    EXPECT_TRUE(record_.secret_fuzzlet);
    EXPECT_GT(record_.inventory.size(), 1u) << "loot arrived";
}

// Writes down what a break shows, in order.
struct BreakLog : CampSession::BreakView {
    std::vector<std::string> steps;
    void power_up_caught() override { steps.emplace_back("power-up"); }
    void target_broke() override { steps.emplace_back("broke"); }
    void rental_counted() override { steps.emplace_back("rental"); }
    void chest_opened(const CampSession::ChestReward&) override {
        steps.emplace_back("chest opened");
    }
    void tier_shown(int64_t tier) override { steps.push_back("tier " + std::to_string(tier)); }
    void chest_appeared(double) override { steps.emplace_back("chest"); }
    void reward_threshold_shown() override { steps.emplace_back("threshold"); }
    void paid() override { steps.emplace_back("paid"); }
    void next_target() override { steps.emplace_back("next"); }
};

// Seeded saves replay only while a break draws in this order: power-up, chest chance, payout.
TEST_F(CampSessionTest, ABreakDrawsAndShowsItsStepsInOrder) {
    CampSession session(record_, tiers_);
    session.take_tool();
    session.set_up_tier();
    // Odds of 2.0 lie above every draw, so the power-up and the chest both come for sure; the -1.0
    // further down rules both out.
    session.pin({.pup_odds = 2.0, .treasure_odds = 2.0});
    // Starts from the seed of random_, which nothing has drawn from yet. The two randf calls stand
    // for the power-up and chest draws, leaving the twin where the payout is rolled; an added,
    // dropped or moved draw in break_target would normally give another amount.
    Random twin{42};
    twin.randf();
    twin.randf();
    const double u = static_cast<double>(twin.randi_range(120, 200)) / 100.0;
    const double expected = tap_rules::break_payout(u, session.reward_multiplier(), 1.0, 1.0);

    BreakLog log;
    EXPECT_DOUBLE_EQ(session.break_target(random_, log), expected);
    // With a chest coming up there is no "next" step, since the chest takes the target's place,
    // and its threshold shows before the payout.
    EXPECT_EQ(log.steps,
              (std::vector<std::string>{"power-up", "broke", "chest", "threshold", "paid"}));
    EXPECT_TRUE(session.chest_spawn());
    EXPECT_EQ(session.taps_until_reward(), 189 * 11)
        << "the tool's 189 times 2 x 5.5, no tier factor";
    EXPECT_DOUBLE_EQ(record_.gold, 10.0 + expected);

    // The chest is the target now. Breaking it opens it, sets up the tier again and brings a plain
    // target, whose threshold is shown after "next"; 2079 hit points fall back to 189.
    session.pin({.pup_odds = -1.0, .treasure_odds = -1.0});
    log.steps.clear();
    session.break_target(random_, log);
    EXPECT_EQ(log.steps, (std::vector<std::string>{"broke", "chest opened", "tier 0", "paid",
                                                   "next", "threshold"}));
    EXPECT_FALSE(session.chest_spawn());
    EXPECT_EQ(session.taps_until_reward(), 189);
}

}  // namespace
}  // namespace gleam
