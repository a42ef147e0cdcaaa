/*
 * These tests drive a CampSession by hand against the fixture's player record. The session reads
 * tier, rentals and luck from record_ and writes spending and payouts back to it, so most cases
 * set the record first, then open the session and pin the odds. A break takes two steps: tap()
 * reports that the target broke, and break_target() settles it, which covers the rental used, the
 * payout and a possible chest. The numbers that recur are the taps a target needs: 198 for a plain
 * rock, 257 at tier 1 and 396 for a chest.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "game/camp/power_up_rules.h"
#include "tests/camp/camp_session_fixture.h"

namespace gleam::testing {
namespace {

using CampTierRulesTest = CampSessionFixture;

TEST_F(CampTierRulesTest, LastRentalReturnsTheTierToZero) {
    record_.gleamore_tier = 1;
    record_.gleamore_rentals = 1;
    CampSession session = open();
    session.pin({.critical_chance = 1.0});
    EXPECT_EQ(session.taps_until_reward(), 257);
    EXPECT_EQ(session.gleamore(), "Gleamore_t2");
    EXPECT_EQ(session.active_rental_qty(), 1);
    // These 51 taps add 51 x 5 = 255, two short of 257, so none of them may break the rock.
    for (int i = 1; i < 52; ++i) {
        ASSERT_FALSE(session.tap(random_).broke) << "tap " << i;
    }
    ASSERT_TRUE(session.tap(random_).broke) << "52 x 5 = 260 >= 257";
    // Settling the break spends the last rental, and that in turn drops the tier, the picture and
    // the next target's threshold back to the plain ones.
    session.break_target(random_, unseen_);
    EXPECT_EQ(session.active_rental_qty(), 0);
    EXPECT_EQ(record_.gleamore_rentals, 0);
    EXPECT_EQ(record_.gleamore_tier, 0);
    EXPECT_EQ(session.gleamore(), "Gleamore_t1");
    EXPECT_EQ(session.taps_until_reward(), 198);
}

TEST_F(CampTierRulesTest, TheLastRentedRockPaysAtItsTier) {
    CampSession session = open();
    session.pin({.critical_chance = 1.0});
    std::vector<double> paid;
    for (int i = 0; i < 16; ++i) {
        record_.gleamore_tier = 1;
        record_.gleamore_rentals = 1;
        // The record was changed behind the open session, so the tier has to be set up again
        // before the threshold reads 257.
        session.set_up_tier();
        ASSERT_EQ(session.taps_until_reward(), 257);
        break_once(session);
        // Read after the break, when the record's tier is already 0: the payout must still be the
        // one of the tier the rock was rented at.
        paid.push_back(session.experienceToAdd());
        ASSERT_EQ(record_.gleamore_tier, 0);
        // A chest would stand where the next round expects a rock, so it is broken first.
        if (session.chest_spawn()) {
            break_once(session);
        }
    }
    // Tier 1 pays 1.5 times the plain 3 to 5: 5 to 8.
    EXPECT_GE(*std::min_element(paid.begin(), paid.end()), 5.0);
    EXPECT_LE(*std::max_element(paid.begin(), paid.end()), 8.0);
    // A plain rock pays at most 5, so a payout above 5 shows that the tier's factor was applied.
    EXPECT_GT(*std::max_element(paid.begin(), paid.end()), 5.0);
}

TEST_F(CampTierRulesTest, ATierWithNoRentalsLeftIsNoRental) {
    record_.gleamore_tier = 2;
    record_.gleamore_rentals = 0;
    CampSession session = open();
    EXPECT_EQ(session.gleamore(), "Gleamore_t1");
    EXPECT_EQ(session.taps_until_reward(), 198);
    EXPECT_DOUBLE_EQ(session.tier_exp_multiplier(), 1.0);
    // The leftover tier is cleared in the record too, not just ignored by the session.
    EXPECT_EQ(record_.gleamore_tier, 0);
}

TEST_F(CampTierRulesTest, AChestTakesTheNextTargetsPlaceAndTheBreakThatBroughtItPaysAtOnce) {
    CampSession session = open();
    session.pin({.critical_chance = 1.0, .pup_odds = -1.0});
    const double paid = break_into_chest(session);
    EXPECT_TRUE(session.chest_spawn());
    EXPECT_EQ(session.taps_until_reward(), 396);
    EXPECT_GT(paid, 0.0);
    // The gold is in the record while the chest still stands unbroken.
    EXPECT_DOUBLE_EQ(record_.gold, paid);
    EXPECT_DOUBLE_EQ(record_.total_gold, paid);

    // A switch loses the chest but not the payout of the break that brought it.
    session.switch_mode(false);
    EXPECT_FALSE(session.chest_spawn());
    EXPECT_DOUBLE_EQ(record_.gold, paid);
}

TEST_F(CampTierRulesTest, ARentedTierChestUsesNoRental) {
    record_.gleamore_tier = 1;
    record_.gleamore_rentals = 2;
    CampSession session = open();
    session.pin({.critical_chance = 1.0, .pup_odds = -1.0});
    break_into_chest(session);
    // The rock that brought the chest used one of the two rentals; breaking the chest must leave
    // the other.
    EXPECT_EQ(session.active_rental_qty(), 1);
    // A chest needs 396 at tier 1 as well, the same as over a plain rock.
    EXPECT_EQ(session.taps_until_reward(), 396);
    const double before = record_.gold;
    break_once(session);
    EXPECT_FALSE(session.chest_spawn());
    EXPECT_EQ(session.active_rental_qty(), 1);
    EXPECT_EQ(record_.gleamore_rentals, 1);
    EXPECT_EQ(session.taps_until_reward(), 257);
    EXPECT_EQ(session.gleamore(), "Gleamore_t2");
    // The chest's 12 to 26 and the break's own payout of a rented rock.
    const double gained = record_.gold - before;
    EXPECT_GE(gained, 12.0 + 5.0);
    EXPECT_LE(gained, 26.0 + 8.0);
    EXPECT_DOUBLE_EQ(record_.total_gold, record_.gold);
}

TEST_F(CampTierRulesTest, PirateLuckEndsWithTheChanceOfTheTierThatIsUpThen) {
    record_.luck = 30;
    record_.gleamore_tier = 1;
    record_.gleamore_rentals = 1;
    CampSession session = open();
    session.pin({.critical_chance = 1.0});
    EXPECT_NEAR(session.treasure_odds(), 0.0386, 5e-5);
    session.start_power_up(power_up_rules::PIRATE_LUCK);
    // The bonus adds about 0.15 to the chance of tier 1: 0.0386 becomes 0.1886.
    EXPECT_NEAR(session.treasure_odds(), 0.1886, 5e-5);
    while (record_.gleamore_tier != 0) {
        // The last rented rock breaks within the bonus.
        if (session.tap(random_).broke) {
            session.break_target(random_, unseen_);
        }
    }
    EXPECT_NEAR(session.treasure_odds(), 0.035 + power_up_rules::kPirateLuck, 1e-12);
    session.end_power_up(power_up_rules::PIRATE_LUCK);
    // Compared exactly: the chance is that of tier 0, with no rounding remainder and nothing left
    // of the tier 1 chance that held when the bonus began.
    EXPECT_EQ(session.treasure_odds(), session.chest_odds());
}

// Counts the power-ups that breaks bring.
struct PowerUpCount : UnseenBreak {
    int caught = 0;
    void power_up_caught() override { ++caught; }
};

TEST_F(CampTierRulesTest, ChancesPerBreakFollowLuck) {
    record_.luck = 30;
    CampSession session = open();
    session.pin({.critical_chance = 1.0});
    EXPECT_NEAR(session.pup_odds(), 0.06, 1e-12);
    EXPECT_NEAR(session.treasure_odds(), 0.035, 1e-12);
    // Every tap breaks a rock; a chest takes a few dozen.
    session.pin({.tap_multiplier = 60.0});
    session.set_reward_threshold();
    constexpr int kBreaks = 3000;
    PowerUpCount power_ups;
    int chests = 0;
    for (int breaks = 0; breaks < kBreaks;) {
        // Noted before the tap, so that a chest counts once, when it appears, and not on each tap
        // it takes.
        const bool had_chest = session.chest_spawn();
        if (session.tap(random_).broke) {
            session.break_target(random_, power_ups);
            ++breaks;
        }
        chests += !had_chest && session.chest_spawn() ? 1 : 0;
    }
    // 180 and 105 expected; the bounds lie about four standard deviations out.
    EXPECT_GE(power_ups.caught, 130);
    EXPECT_LE(power_ups.caught, 230);
    EXPECT_GE(chests, 65);
    EXPECT_LE(chests, 145);
}

}  // namespace
}  // namespace gleam::testing
