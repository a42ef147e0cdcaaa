/*
 * Checks how a PlayerData record gains levels, prices, gates and currency. The tests start from a
 * fresh record, usually write fields directly to reach a starting state, run an operation and
 * compare the results. A direct write leaves the stored prices alone, so they stay as they were
 * until a price update, a purchase or a gate opening recomputes them. The climb test chains
 * purchases and openings from level 1 to 60, so its totals depend on every price along the way.
 */
#include <gtest/gtest.h>

#include <limits>
#include <map>
#include <string>
#include <vector>

#include "base/decimal_text.h"
#include "game/data/player_data.h"
#include "tests/data/recording_notifier.h"

namespace gleam {
namespace {

using testing::achievement_toast;
using testing::RecordingNotifier;

// The named level operations, so a test can prove each one moves its own stat and no other.
struct NamedChange {
    Stat stat;
    void (PlayerData::*change)(int64_t);
    void (PlayerData::*update_experience)();
    void (PlayerData::*update_insight)();
};

// Tests that loop over this table cover only the stats listed here, so a new stat needs its own
// row. A row that paired a stat with another stat's operation would fail the isolation test below.
const std::vector<NamedChange> kNamedChanges = {
    {Stat::health, &PlayerData::change_health, &PlayerData::update_health_experience_price,
     &PlayerData::update_health_insight_price},
    {Stat::endurance, &PlayerData::change_endurance, &PlayerData::update_endurance_experience_price,
     &PlayerData::update_endurance_insight_price},
    {Stat::power, &PlayerData::change_power, &PlayerData::update_power_experience_price,
     &PlayerData::update_power_insight_price},
    {Stat::luck, &PlayerData::change_luck, &PlayerData::update_luck_experience_price,
     &PlayerData::update_luck_insight_price},
    {Stat::avarice, &PlayerData::change_avarice, &PlayerData::update_avarice_experience_price,
     &PlayerData::update_avarice_insight_price},
    {Stat::awareness, &PlayerData::change_awareness, &PlayerData::update_awareness_experience_price,
     &PlayerData::update_awareness_insight_price},
    {Stat::collector, &PlayerData::change_collector, &PlayerData::update_collector_experience_price,
     &PlayerData::update_collector_insight_price},
    {Stat::perception, &PlayerData::change_perception,
     &PlayerData::update_perception_experience_price, &PlayerData::update_perception_insight_price},
};

// Writes through the Stat accessors and reads the named fields, which works only if the accessors
// return references to those fields. Different stats and values make a mix-up show as a wrong
// number.
TEST(PlayerProgressionTest, StatAccessorsReachTheNamedFields) {
    PlayerData record;
    record.level(Stat::collector) = 7;
    record.gate(Stat::awareness) = true;
    record.experience_price(Stat::luck) = 11;
    record.insight_price(Stat::perception) = 13;
    EXPECT_EQ(record.collector, 7);
    EXPECT_TRUE(record.awareness_gate);
    EXPECT_EQ(record.luck_experience_price, 11);
    EXPECT_EQ(record.perception_insight_price, 13);
    EXPECT_EQ(stat_name(Stat::avarice), "avarice");
}

// A fresh record has level 1 and prices 50 and 35. Adding 4 gives level 5, priced at 905 and 459,
// and 5 is not a multiple of 3, so no gate closes. A write into another stat's field fails in the
// inner loop.
TEST(PlayerProgressionTest, EachNamedOperationTouchesOnlyItsOwnStat) {
    for (const NamedChange& named : kNamedChanges) {
        SCOPED_TRACE(std::string(stat_name(named.stat)));
        PlayerData record;
        (record.*named.change)(4);
        (record.*named.update_experience)();
        (record.*named.update_insight)();
        for (Stat other : kAllStats) {
            const bool own = other == named.stat;
            EXPECT_EQ(record.level(other), own ? 5 : 1);
            EXPECT_FALSE(record.gate(other));
            EXPECT_EQ(record.experience_price(other), own ? 905 : 50);
            EXPECT_EQ(record.insight_price(other), own ? 459 : 35);
        }
    }
}

struct LevelChangeCase {
    int64_t level;
    bool gate;
    int64_t value;
    int64_t expected_level;
    bool expected_gate;
};

// A new level is accepted only from 1 to 60; otherwise the old one stays. The gate is judged by
// the level held after the call, whether or not it moved: 60 plus 1 is refused, yet 60 is a
// multiple of 3 and closes the gate, while 59 plus 2 is refused and leaves it open.
TEST(PlayerProgressionTest, LevelStaysInRangeAndMultiplesOfThreeCloseTheGate) {
    const std::vector<LevelChangeCase> cases = {
        {60, false, 1, 60, true},  // at the top: unchanged, yet the gate closes again
        {4, false, -1, 3, true},   // stepping down onto a multiple of 3 closes it too
        {1, false, -1, 1, false},  // below 1 is refused
        {1, false, 5, 6, true},    // level 3 skipped, 6 still closes the gate
        {2, false, 1, 3, true},    {1, false, 1, 2, false},
        {59, false, 2, 59, false},  // past the top is refused as a whole, not clamped
        {58, false, 2, 60, true},  {5, true, 0, 5, true},  // nothing ever reopens a gate
        {4, true, 1, 5, true},
    };
    for (const LevelChangeCase& c : cases) {
        for (const NamedChange& named : kNamedChanges) {
            SCOPED_TRACE(std::string(stat_name(named.stat)) + " from " + std::to_string(c.level) +
                         " by " + std::to_string(c.value));
            PlayerData record;
            record.level(named.stat) = c.level;
            record.gate(named.stat) = c.gate;
            (record.*named.change)(c.value);
            EXPECT_EQ(record.level(named.stat), c.expected_level);
            EXPECT_EQ(record.gate(named.stat), c.expected_gate);
        }
    }
}

// Unlike a stat level, expedition health takes as much of a loss as fits: 5 with -9 gives 0, where
// a refusal would leave 5.
TEST(PlayerProgressionTest, ExpeditionHealthNeverDropsBelowZero) {
    const std::vector<std::array<int64_t, 3>> cases = {
        {5, -3, 2}, {5, -5, 0}, {5, -9, 0}, {0, 2, 2}, {3, 0, 3}};
    for (const auto& [start, value, expected] : cases) {
        PlayerData record;
        record.expedition_health = start;
        record.change_expedition_health(value);
        EXPECT_EQ(record.expedition_health, expected) << start << " + " << value;
    }
}

// The values also fix the rounding. The insight table fits 35 times the level to the power 1.6,
// which is about 202.98 at level 3; the price is 202, so the fraction is dropped, not rounded.
TEST(PlayerProgressionTest, PricesAreTruncatedPowersOfTheLevel) {
    const PlayerData record;
    const std::map<int64_t, int64_t> experience_by_level = {
        {1, 50},     {2, 174},    {3, 361},    {4, 606},    {5, 905},   {10, 3154},
        {20, 10985}, {30, 22792}, {40, 38254}, {50, 57163}, {59, 77002}};
    for (const auto& [lvl, price] : experience_by_level) {
        EXPECT_EQ(record.get_trait_exp_price(lvl), price) << "level " << lvl;
    }
    const std::map<int64_t, int64_t> insight_by_level = {
        {1, 35}, {3, 202}, {6, 615}, {9, 1177}, {12, 1865}, {27, 6827}, {54, 20696}};
    for (const auto& [lvl, price] : insight_by_level) {
        EXPECT_EQ(record.get_insight_price(lvl), price) << "level " << lvl;
    }
}

// The fields named multiplier act as exponents on the level: 50 times 3 squared is 450, and 35
// times 3 to the first power is 105.
TEST(PlayerProgressionTest, PricesFollowTheSavedExponents) {
    PlayerData record;
    record.experience_price_multiplier = 2.0;
    record.insight_price_multiplier = 1.0;
    EXPECT_EQ(record.get_trait_exp_price(3), 450);
    EXPECT_EQ(record.get_insight_price(3), 105);
}

// A saved exponent can be any finite real; a price too large for a whole number stops at the
// largest one instead of wrapping round to a negative price that pays the buyer.
TEST(PlayerProgressionTest, PricesBeyondTheWholeNumbersSaturate) {
    // This is about 9.22e18. Converting a larger double to int64_t is undefined in C++, so a price
    // has to be capped before the conversion.
    constexpr int64_t kLargest = std::numeric_limits<int64_t>::max();
    struct Case {
        double exponent;
        int64_t experience_price;
        int64_t insight_price;
    };
    // The first row still fits: 60 to the 9th is 10,077,696,000,000,000, and 50 times that is
    // 503,884,800,000,000,000. With 100 the power is a finite double far above the limit, and with
    // 1e300 it overflows to infinity, so both kinds of excess are covered.
    for (Case c : {Case{9.0, 503'884'800'000'000'000, 352'719'360'000'000'000},
                   Case{100.0, kLargest, kLargest}, Case{1e300, kLargest, kLargest}}) {
        PlayerData record;
        record.experience_price_multiplier = c.exponent;
        record.insight_price_multiplier = c.exponent;
        EXPECT_EQ(record.get_trait_exp_price(60), c.experience_price) << c.exponent;
        EXPECT_EQ(record.get_insight_price(60), c.insight_price) << c.exponent;
    }
    // Paying a negative price adds to the balance. The opening goes through because 5 covers such
    // a price, but 5 minus the smallest int64_t lies past the largest one, so the subtraction must
    // saturate.
    PlayerData gate;
    gate.health = 3;
    gate.health_gate = true;
    gate.health_insight_price = std::numeric_limits<int64_t>::min();
    gate.insight = 5;
    EXPECT_FALSE(gate.open_gate_with_insight(Stat::health).has_value());
    EXPECT_EQ(gate.insight, kLargest) << "a saved negative price cannot overflow the balance";

    // The level has to rise before the update, because 1 to any power is 1 and the price would
    // stay 50. At level 2 it is 50 times 2 to the 100th, capped near 9.22e18, so 1e18 falls short.
    // No gate is closed at 2, so the refusal comes from the wallet.
    PlayerData buyer;
    buyer.experience_price_multiplier = 100.0;
    buyer.change_health(1);
    buyer.update_health_experience_price();
    buyer.experience = 1e18;
    EXPECT_FALSE(buyer.buy_level_with_experience(Stat::health, "01/18/2025").bought());
    EXPECT_EQ(buyer.experience, 1e18);
    EXPECT_EQ(buyer.health, 2);
}

// Buys one stat from level 1 to the top the way the attribute panel does, opening every gate on
// the way, and records what each step cost.
struct FullClimb {
    // Sums the actual drop in the wallet, not the quoted price, so a purchase that charged a
    // different amount would change the total.
    double experience_spent = 0;
    int64_t insight_spent = 0;
    std::map<int64_t, int64_t> experience_paid_at;  // level before the purchase -> price
    std::map<int64_t, int64_t> gate_paid_at;        // level of the closed gate -> price
};

// Each pass either opens a closed gate, which leaves the level alone, or buys one level. Both
// wallets start far above the totals needed, so no step fails for lack of funds. The checks are
// EXPECT because ASSERT returns without a value and does not compile in a function that returns
// FullClimb.
FullClimb climb_to_the_top(PlayerData& record, Stat stat) {
    FullClimb climb;
    record.experience = 1e9;
    record.insight = 1'000'000'000;
    while (record.level(stat) < PlayerData::max_level) {
        const int64_t lvl = record.level(stat);
        if (record.gate(stat)) {
            // Read before the opening, which recomputes this price for the next gate.
            const int64_t price = record.insight_price(stat);
            const int64_t before = record.insight;
            EXPECT_FALSE(record.open_gate_with_insight(stat).has_value());
            EXPECT_EQ(record.level(stat), lvl);
            climb.insight_spent += before - record.insight;
            climb.gate_paid_at[lvl] = price;
            continue;
        }
        const int64_t price = record.experience_price(stat);
        const double before = record.experience;
        EXPECT_TRUE(record.buy_level_with_experience(stat, "01/18/2025").bought());
        EXPECT_EQ(record.level(stat), lvl + 1);
        climb.experience_spent += before - record.experience;
        climb.experience_paid_at[lvl] = price;
    }
    return climb;
}

TEST(PlayerProgressionTest, ClimbingOneStatToTheTopCostsTheKnownTotals) {
    PlayerData record;
    const FullClimb climb = climb_to_the_top(record, Stat::power);

    EXPECT_DOUBLE_EQ(climb.experience_spent, 1'661'217);
    EXPECT_EQ(climb.insight_spent, 153'807);
    // Each level from 1 to 59 is bought from once. Gates close at 3, 6 and so on up to 57, which
    // makes the 19 expected below.
    EXPECT_EQ(climb.experience_paid_at.size(), 59u);
    EXPECT_EQ(climb.experience_paid_at.at(1), 50);
    EXPECT_EQ(climb.experience_paid_at.at(2), 174);
    EXPECT_EQ(climb.experience_paid_at.at(59), 77002);

    // Stops the test on a wrong count, so begin() and rbegin() are not dereferenced on an empty
    // map.
    ASSERT_EQ(climb.gate_paid_at.size(), 19u);
    EXPECT_EQ(climb.gate_paid_at.begin()->first, 3);
    EXPECT_EQ(climb.gate_paid_at.rbegin()->first, 57);
    // A gate's price lags one gate behind, since it is computed when the previous gate opens, from
    // the level held then. The gate at 3 costs the level 1 price of 35, the gate at 6 the level 3
    // price of 202, and the gate at 57 the level 54 price of 20,696.
    const std::map<int64_t, int64_t> known_gates = {{3, 35},    {6, 202},   {9, 615},   {12, 1177},
                                                    {15, 1865}, {30, 6827}, {57, 20696}};
    for (const auto& [lvl, price] : known_gates) {
        EXPECT_EQ(climb.gate_paid_at.at(lvl), price) << "gate at level " << lvl;
    }

    // The top closes the gate once more, but nothing is offered behind it.
    EXPECT_TRUE(record.power_gate);
    EXPECT_EQ(record.level_purchase_refusal(Stat::power), StepRefusal::at_max_level);
    EXPECT_EQ(record.gate_opening_refusal(Stat::power), StepRefusal::at_max_level);
}

// An empty refusal means the operation goes through. The two differ because a closed gate blocks a
// purchase but is just what an opening needs.
struct RefusalCase {
    const char* name;
    int64_t level;
    bool gate;
    double experience;
    int64_t insight;
    std::optional<StepRefusal> level_refusal;
    std::optional<StepRefusal> gate_refusal;
};

// Rows where several conditions fail at once show which is tested first: the top, then the gate,
// then the wallet. A balance equal to the price is enough, so 50 buys a level and 49.99 does not.
TEST(PlayerProgressionTest, PurchasesTestTheirConditionsInOrderAndChangeNothingWhenRefused) {
    // A fresh record's prices: 50 experience for the next level, 35 insight for the gate.
    const std::vector<RefusalCase> cases = {
        {"top wins over everything", 60, true, 0, 0, StepRefusal::at_max_level,
         StepRefusal::at_max_level},
        {"closed gate before the wallet", 3, true, 0, 0, StepRefusal::gate_closed,
         StepRefusal::short_of_insight},
        {"open gate before the wallet", 1, false, 0, 0, StepRefusal::short_of_experience,
         StepRefusal::gate_open},
        {"one short", 3, true, 49.99, 34, StepRefusal::gate_closed, StepRefusal::short_of_insight},
        {"one short of a level", 1, false, 49.99, 34, StepRefusal::short_of_experience,
         StepRefusal::gate_open},
        {"exactly enough for a level", 1, false, 50, 0, std::nullopt, StepRefusal::gate_open},
        {"exactly enough for a gate", 3, true, 0, 35, StepRefusal::gate_closed, std::nullopt},
    };
    for (const RefusalCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Direct writes keep the prices at 50 and 35 even at level 3 or 60, and the balances in
        // the table are set against those two numbers.
        const auto prepared = [&c](PlayerData& record) {
            record.luck = c.level;
            record.luck_gate = c.gate;
            record.experience = c.experience;
            record.insight = c.insight;
        };

        PlayerData buyer;
        prepared(buyer);
        RecordingNotifier buyer_toasts(buyer);
        EXPECT_EQ(buyer.level_purchase_refusal(Stat::luck), c.level_refusal);
        // Copied after the query, so the comparison below concerns the purchase alone. Comparing
        // whole records also catches a refused purchase that changed something other than the
        // balance.
        const PlayerData before_purchase = buyer;
        const LevelPurchase purchase = buyer.buy_level_with_experience(Stat::luck, "01/18/2025");
        EXPECT_EQ(purchase.refusal, c.level_refusal);
        EXPECT_EQ(purchase.bought(), !c.level_refusal.has_value());
        EXPECT_EQ(buyer == before_purchase, c.level_refusal.has_value());
        EXPECT_TRUE(buyer_toasts.toasts.empty());

        PlayerData opener;
        prepared(opener);
        EXPECT_EQ(opener.gate_opening_refusal(Stat::luck), c.gate_refusal);
        const PlayerData before_opening = opener;
        EXPECT_EQ(opener.open_gate_with_insight(Stat::luck), c.gate_refusal);
        EXPECT_EQ(opener == before_opening, c.gate_refusal.has_value());
    }
}

// The first purchase takes 50 from 400 and sets the price for level 2, 174. The second leaves 176,
// lands on 3 and so closes the gate.
TEST(PlayerProgressionTest, BoughtLevelPaysMovesAndRepricesButOpeningAGateKeepsTheLevel) {
    PlayerData record;
    record.experience = 400;
    ASSERT_TRUE(record.buy_level_with_experience(Stat::health, "01/18/2025").bought());
    EXPECT_DOUBLE_EQ(record.experience, 350);
    EXPECT_EQ(record.health_experience_price, 174);
    ASSERT_TRUE(record.buy_level_with_experience(Stat::health, "01/18/2025").bought());
    EXPECT_DOUBLE_EQ(record.experience, 176);
    EXPECT_EQ(record.health, 3);
    EXPECT_TRUE(record.health_gate);
    EXPECT_EQ(record.health_experience_price, 361);
    EXPECT_EQ(record.health_insight_price, 35);  // the insight price follows only gate openings

    // Opening takes 35 of the 40 insight and reprices from level 3, giving 202. The experience
    // price stays at 361 because the level has not moved.
    record.insight = 40;
    ASSERT_FALSE(record.open_gate_with_insight(Stat::health).has_value());
    EXPECT_EQ(record.insight, 5);
    EXPECT_EQ(record.health, 3);
    EXPECT_FALSE(record.health_gate);
    EXPECT_EQ(record.health_insight_price, 202);
    EXPECT_EQ(record.health_experience_price, 361);
}

TEST(PlayerProgressionTest, OnlyALevelThatReachesAGoalAsksForTheAchievementToast) {
    PlayerData record;
    RecordingNotifier notifier(record);
    // Starting one level below the top reaches the goals in a single call. The level is set by
    // hand, so its price must be recomputed; at 59 it is 77002, well within 1e6.
    record.collector = 59;
    record.experience = 1e6;
    record.update_collector_experience_price();

    const LevelPurchase top = record.buy_level_with_experience(Stat::collector, "01/18/2025");
    EXPECT_TRUE(top.bought());
    EXPECT_TRUE(top.achievement_unlocked);
    const AchievementEntry& two_of_everything =
        record.achievements.at(kMainMenuAchievements).at("0200_Two Of Everything");
    EXPECT_TRUE(two_of_everything.achieved);
    EXPECT_EQ(two_of_everything.date_unlocked, "01/18/2025");
    EXPECT_TRUE(record.has_rewards_to_collect);
    // One toast for the purchase, though three collector goals unlocked at once.
    EXPECT_EQ(notifier.toasts, std::vector{achievement_toast()});

    // Luck goes from 1 to 2 and reaches no goal, so the flag must describe this purchase and not
    // the unlocks of the earlier one.
    const LevelPurchase nothing_new = record.buy_level_with_experience(Stat::luck, "01/19/2025");
    EXPECT_TRUE(nothing_new.bought());
    EXPECT_FALSE(nothing_new.achievement_unlocked);
    EXPECT_EQ(notifier.toasts.size(), 1u);
}

// The level already meets the goal, so any achievement check run during the opening would unlock
// it and show up here.
TEST(PlayerProgressionTest, OpeningAGateRunsNoAchievementCheck) {
    PlayerData record;
    RecordingNotifier notifier(record);
    record.health = 3;  // reached without a purchase, so its goal is still locked
    record.health_gate = true;
    record.insight = 35;
    ASSERT_FALSE(record.open_gate_with_insight(Stat::health).has_value());
    EXPECT_FALSE(record.achievements.at(kMainMenuAchievements).at("0000_Heart Health").achieved);
    EXPECT_FALSE(record.has_rewards_to_collect);
    EXPECT_TRUE(notifier.toasts.empty());
}

struct FloorOfOneCase {
    const char* name;
    int64_t PlayerData::*field;
    void (PlayerData::*change)(int64_t);
};

// A change that would end below 1 is refused whole, not cut back to 1: from 2, taking 2 leaves 2.
TEST(PlayerProgressionTest, ToolsBackpackAndOfflineBoostsStayAtOneOrMoreWithoutACeiling) {
    const std::vector<FloorOfOneCase> cases = {
        {"pickaxe_level", &PlayerData::pickaxe_level, &PlayerData::upgrade_pickaxe_level},
        {"pickaxe_auto_tap", &PlayerData::pickaxe_auto_tap, &PlayerData::upgrade_pickaxe_auto_tap},
        {"pickaxe_combo_ease", &PlayerData::pickaxe_combo_ease,
         &PlayerData::upgrade_pickaxe_combo_ease},
        {"pickaxe_combo_boost", &PlayerData::pickaxe_combo_boost,
         &PlayerData::upgrade_pickaxe_combo_boost},
        {"sword_level", &PlayerData::sword_level, &PlayerData::upgrade_sword_level},
        {"sword_auto_tap", &PlayerData::sword_auto_tap, &PlayerData::upgrade_sword_auto_tap},
        {"sword_combo_ease", &PlayerData::sword_combo_ease, &PlayerData::upgrade_sword_combo_ease},
        {"sword_combo_boost", &PlayerData::sword_combo_boost,
         &PlayerData::upgrade_sword_combo_boost},
        {"backpack_space", &PlayerData::backpack_space, &PlayerData::upgrade_backpack_size},
        {"offline_collection_boost", &PlayerData::offline_collection_boost,
         &PlayerData::change_offline_collection},
        {"offline_capacity_boost", &PlayerData::offline_capacity_boost,
         &PlayerData::change_offline_capacity},
        {"offline_time_boost", &PlayerData::offline_time_boost, &PlayerData::change_offline_time},
    };
    for (const FloorOfOneCase& c : cases) {
        SCOPED_TRACE(c.name);
        PlayerData record;
        (record.*c.change)(-1);
        EXPECT_EQ(record.*c.field, 1);
        (record.*c.change)(1);
        EXPECT_EQ(record.*c.field, 2);
        (record.*c.change)(-2);
        EXPECT_EQ(record.*c.field, 2);
        (record.*c.change)(-1);
        EXPECT_EQ(record.*c.field, 1);
        (record.*c.change)(500);
        EXPECT_EQ(record.*c.field, 501);

        // Each operation moves its own field only.
        PlayerData expected;
        expected.*c.field = 501;
        EXPECT_EQ(record, expected);
    }
}

// Balances follow a different rule from levels: a loss larger than the balance leaves zero, so 300
// with -500 gives 0, not 300.
TEST(PlayerProgressionTest, WalletEmptiesInsteadOfGoingIntoDebt) {
    struct GoldCase {
        double held, amount, expected;
    };
    for (const GoldCase& c : std::vector<GoldCase>{
             {300, -500, 0}, {300, -300, 0}, {300, -299.5, 0.5}, {0, 0, 0}, {0, 12.5, 12.5}}) {
        PlayerData record;
        record.gold = c.held;
        record.experience = c.held;
        record.add_gold(c.amount);
        record.add_experience(c.amount);
        EXPECT_DOUBLE_EQ(record.gold, c.expected) << c.held << " + " << c.amount;
        EXPECT_DOUBLE_EQ(record.experience, c.expected) << c.held << " + " << c.amount;
        EXPECT_DOUBLE_EQ(record.total_gold, 0);  // lifetime totals belong to the earners
        EXPECT_DOUBLE_EQ(record.total_experience, 0);
    }

    struct WholeCase {
        int64_t held, amount, expected;
    };
    for (const WholeCase& c :
         std::vector<WholeCase>{{0, 0, 0}, {10, -11, 0}, {10, -9, 1}, {58, 5, 63}, {0, 3, 3}}) {
        PlayerData record;
        record.insight = c.held;
        record.latest_gate_opened = c.held;
        record.add_insight(c.amount);
        record.add_latest_gate(c.amount);
        EXPECT_EQ(record.insight, c.expected) << c.held << " + " << c.amount;
        EXPECT_EQ(record.latest_gate_opened, c.expected) << c.held << " + " << c.amount;
        EXPECT_EQ(record.total_insight, 0);
    }
}

// A result outside 0 to 60 is refused and the old value stays, so 10 with -11 remains 10.
// add_latest_gate writes the same field but turns that input into 0 and lets 58 plus 5 reach 63,
// so the two are not interchangeable.
TEST(PlayerProgressionTest, GatesOpenedMoveOnlyWithinZeroToSixty) {
    const std::vector<std::array<int64_t, 3>> cases = {{0, -1, 0},  {0, 1, 1},    {59, 1, 60},
                                                       {59, 2, 59}, {60, -60, 0}, {10, -11, 10}};
    for (const auto& [held, amount, expected] : cases) {
        PlayerData record;
        record.latest_gate_opened = held;
        record.update_latest_gate_opened(amount);
        EXPECT_EQ(record.latest_gate_opened, expected) << held << " + " << amount;
    }
}

// The moment is stored as text and the value is subtracted from it, so 1000 minus 3600 becomes
// -2600.0 and a negative value moves it forward. Whole results keep a trailing .0, which matters
// because the text is compared exactly.
TEST(PlayerProgressionTest, IncreaseLastSeenMovesTheTimestampIntoThePast) {
    struct Case {
        std::string last_seen;
        double value;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {"1000", 3600.0, "-2600.0"},
        {"1700000000.0", 7200.0, "1699992800.0"},  // whole timestamps never turn into 1.7e+09
        {"1700000000", 0.5, "1699999999.5"},
        {"", 3600.0, "-3600.0"},  // an unset moment reads as 0
        {"1000", -60.0, "1060.0"},
    };
    for (const Case& c : cases) {
        PlayerData record;
        record.last_seen = c.last_seen;
        record.increase_last_seen(c.value);
        EXPECT_EQ(record.last_seen, c.expected) << "'" << c.last_seen << "' - " << c.value;
        EXPECT_DOUBLE_EQ(text_to_real(record.last_seen), text_to_real(c.expected));
    }
}

// Writing and then reading must give the number back, with no exponent even for 1e15. Reading
// takes a leading number and ignores what follows, so 12abc gives 12, and text without one gives
// 0.
TEST(PlayerProgressionTest, DecimalTextRoundTripsAndReadsGarbageAsZero) {
    for (double value : {0.0, -2600.0, 1700000000.25, 0.1, 1e15}) {
        EXPECT_DOUBLE_EQ(text_to_real(real_to_text(value)), value) << value;
        EXPECT_EQ(real_to_text(value).find('e'), std::string::npos) << value;
    }
    EXPECT_EQ(real_to_text(4.0), "4.0");
    EXPECT_EQ(real_to_text(0.45), "0.45");
    EXPECT_DOUBLE_EQ(text_to_real("not a time"), 0.0);
    EXPECT_DOUBLE_EQ(text_to_real("12abc"), 12.0);
}

}  // namespace
}  // namespace gleam
