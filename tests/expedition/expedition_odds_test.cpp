// The simulator draws its amounts directly; these tests hold thousands of seeded draws against
// the odds the rules state, or against a literal build of the rule (every list drawn, sorted
// and picked from), which is slow but plainly right.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "game/expedition/expedition_manager.h"

namespace gleam {
namespace {

// At 20000 draws a share near one half has a standard error of about 0.0035, so the tolerance of
// 0.012 used below is some 3.4 of them. Fewer draws need wider tolerances.
constexpr int kDraws = 20000;

struct Moments {
    double mean = 0.0;
    double variance = 0.0;
};

// Dividing by size - 1 gives the sample variance, so the list needs at least two values.
Moments moments_of(const std::vector<int64_t>& values) {
    Moments m;
    for (const int64_t v : values) {
        m.mean += static_cast<double>(v);
    }
    m.mean /= static_cast<double>(values.size());
    for (const int64_t v : values) {
        m.variance += (static_cast<double>(v) - m.mean) * (static_cast<double>(v) - m.mean);
    }
    m.variance /= static_cast<double>(values.size() - 1);
    return m;
}

// Two samples of one distribution have means within a few standard errors.
void expect_same_distribution(const std::vector<int64_t>& fast, const std::vector<int64_t>& literal,
                              const std::string& what) {
    const Moments a = moments_of(fast);
    const Moments b = moments_of(literal);
    // Standard error of the difference of two means. It holds only for independent samples, so
    // each side needs its own seeded generator.
    const double error = std::sqrt(a.variance / static_cast<double>(fast.size()) +
                                   b.variance / static_cast<double>(literal.size()));
    EXPECT_NEAR(a.mean, b.mean, 4.5 * error) << what;
    // Equal means can hide different spreads, so these must agree within 5 percent. The 1e-9
    // leaves room for rounding when both samples are constant.
    EXPECT_NEAR(std::sqrt(a.variance), std::sqrt(b.variance), 0.05 * std::sqrt(b.variance) + 1e-9)
        << what;
}

// Repeated values weigh more, as each entry is equally likely. The list must not be empty, or its
// last index would be -1.
int64_t pick_from(ExpeditionRandom& random, const std::vector<int64_t>& list) {
    return list[static_cast<size_t>(random.whole(0, static_cast<int64_t>(list.size()) - 1))];
}

// Neighbouring bands overlap. The last return takes greed from 36 up, and also anything below 3,
// which no case here reaches: the least is 1 + 1 + 1 = 3.
std::pair<int64_t, int64_t> gold_band(int64_t greed) {
    if (greed >= 3 && greed <= 6) {
        return {10, 50};
    }
    if (greed >= 7 && greed <= 12) {
        return {45, 110};
    }
    if (greed >= 13 && greed <= 18) {
        return {90, 195};
    }
    if (greed >= 19 && greed <= 24) {
        return {120, 250};
    }
    if (greed >= 25 && greed <= 35) {
        return {180, 350};
    }
    return {310, 650};
}

// The gold find drawn the long way: every amount, sorted, the smallest dropped, one picked.
int64_t literal_gold(ExpeditionRandom& random, int64_t luck, int64_t avarice, int64_t gate) {
    int64_t greed = luck + avarice;
    // A gate of 0 raises greed by 2 in all, once here and once through the gate now set to 1. Luck
    // 1 and avarice 1 then give greed 4.
    if (gate == 0) {
        gate = 1;
        greed += 1;
    }
    greed += gate;
    const double factor = 1.0 + static_cast<double>(gate) * 0.1;
    const auto [low, high] = gold_band(greed);
    std::vector<int64_t> amounts;
    // Each amount is truncated before any doubling: 45 at factor 1.1 becomes 49 and doubles to 98,
    // not 99.
    for (int64_t i = 0; i < 11 + luck + avarice; ++i) {
        amounts.push_back(
            static_cast<int64_t>(static_cast<double>(random.whole(low, high)) * factor));
    }
    std::sort(amounts.begin(), amounts.end());
    std::vector<int64_t> pool;
    // Up to luck 10 the pool has 20 entries, 10 + luck of them fair bits, so the chance to double
    // is (10 + luck) / 40, or 11 / 40 at luck 1. Beyond that no zeros are added and it stays at
    // one half.
    for (int64_t i = 0; i < 10 + luck; ++i) {
        pool.push_back(random.fair_bit() ? 1 : 0);
    }
    for (int64_t i = 0; i < 10 - luck; ++i) {
        pool.push_back(0);
    }
    const bool doubled = pick_from(random, pool) == 1;
    // Relies on the sort above, since it cuts from the front. Avarice 5 removes 3 of 16 + luck
    // amounts and leaves 13 + luck to pick from.
    amounts.erase(amounts.begin(), amounts.begin() + std::max<int64_t>(avarice - 2, 0));
    return pick_from(random, amounts) * (doubled ? 2 : 1);
}

int64_t literal_reward(ExpeditionRandom& random, double top, double bonus, int64_t level) {
    const auto low = static_cast<int64_t>(top * (0.5 + bonus));
    const auto high = static_cast<int64_t>(top * (1.0 + bonus));
    std::vector<int64_t> draws;
    for (int i = 0; i < 11; ++i) {
        draws.push_back(random.whole(low, high));
    }
    std::sort(draws.begin(), draws.end());
    // Integer division drops 0 draws at level 5, 1 at level 6 and 7 at level 44; from 45 on the
    // drop is a flat 6. At least 4 of the 11 remain for the pick.
    draws.erase(draws.begin(), draws.begin() + (level < 45 ? level / 6 : 6));
    return pick_from(random, draws);
}

int64_t literal_experience(ExpeditionRandom& random, int64_t gates, int64_t awareness) {
    // The step falls by one every 15 levels, from 4 below 15 to 0 at 60. Awareness 1 with gates 0
    // gives a top of (39 + 4 + 1) * 1 = 44, and draws from 22 to 44.
    const int64_t step = 4 - awareness / 15;
    const double top =
        (39.0 + static_cast<double>(step) + static_cast<double>(std::max<int64_t>(gates, 1))) *
        std::pow(static_cast<double>(awareness), 1.58 + 0.01 * static_cast<double>(step));
    return literal_reward(random, top, static_cast<double>(awareness) / 60.0 * 0.3, awareness);
}

int64_t literal_insight(ExpeditionRandom& random, int64_t gates, int64_t perception) {
    // The exponent has no step here. Perception 1 with gates 0 gives a top of 21 and draws from 10
    // to 21.
    const double top = (20.0 + static_cast<double>(std::max<int64_t>(gates, 1))) *
                       std::pow(static_cast<double>(perception), 1.3);
    return literal_reward(random, top, static_cast<double>(perception) / 60.0 * 0.25, perception);
}

// The lambdas passed in capture by reference, so each call carries on the same random stream
// instead of repeating one value.
template <class Draw>
std::vector<int64_t> sample(Draw&& draw) {
    std::vector<int64_t> values(kDraws);
    for (int64_t& v : values) {
        v = draw();
    }
    return values;
}

TEST(ExpeditionOddsTest, GoldFindsFollowTheirBandsDropsAndDoubling) {
    struct Case {
        int64_t luck, avarice, gate;
    };
    // Greed at both ends of the bands, no drop at avarice 2 and three dropped at 5, doubling
    // below, at and beyond luck 10, and a gate of 0 that counts as 1 and adds to greed.
    const std::vector<Case> cases = {{1, 1, 1},   {4, 1, 1},  {1, 2, 1},   {1, 5, 1},  {9, 1, 1},
                                     {10, 1, 1},  {11, 1, 1}, {4, 4, 3},   {14, 5, 1}, {30, 1, 1},
                                     {20, 14, 1}, {30, 5, 1}, {60, 60, 9}, {1, 1, 0}};
    // Both generators run on through the cases, so adding or moving a case changes the draws of
    // those after it.
    SeededExpeditionRandom fast_random(5);
    SeededExpeditionRandom literal_random(6);
    ExpeditionManager manager(fast_random);
    for (const Case& c : cases) {
        const std::string what = "luck " + std::to_string(c.luck) + ", avarice " +
                                 std::to_string(c.avarice) + ", gate " + std::to_string(c.gate);
        const auto fast = sample([&] { return manager.find_gold(c.luck, c.avarice, c.gate); });
        const auto literal =
            sample([&] { return literal_gold(literal_random, c.luck, c.avarice, c.gate); });
        expect_same_distribution(fast, literal, what);

        // Hard limits catch a single stray amount that mean and spread would hide. Luck 1, avarice
        // 1 and gate 0 give greed 4, so the band of 10 to 50 at factor 1.1 allows 11 up to 2 * 55
        // = 110.
        const int64_t gate = std::max<int64_t>(c.gate, 1);
        const double factor = 1.0 + static_cast<double>(gate) * 0.1;
        const auto [low, high] = gold_band(c.luck + c.avarice + gate + (c.gate == 0 ? 1 : 0));
        EXPECT_GE(*std::min_element(fast.begin(), fast.end()),
                  static_cast<int64_t>(static_cast<double>(low) * factor))
            << what;
        EXPECT_LE(*std::max_element(fast.begin(), fast.end()),
                  2 * static_cast<int64_t>(static_cast<double>(high) * factor))
            << what;
    }
}

TEST(ExpeditionOddsTest, MonsterBloodGivesTwoUnitsWithTheStatedChance) {
    SeededExpeditionRandom random(12);
    ExpeditionManager manager(random);
    for (const int64_t luck : {1, 2, 10, 45}) {
        int64_t twos = 0;
        for (int i = 0; i < kDraws; ++i) {
            const int64_t units = manager.monster_blood_earned(luck);
            ASSERT_TRUE(units == 1 || units == 2);
            twos += units == 2;
        }
        // This is 11 / 22 = 0.5 at luck 1 and 38 / 58, about 0.655, at luck 10, and it climbs
        // towards 3 / 4 as luck grows.
        const double chance =
            static_cast<double>(8 + 3 * luck) / (2.0 * static_cast<double>(9 + 2 * luck));
        EXPECT_NEAR(static_cast<double>(twos) / kDraws, chance, 0.012) << "luck " << luck;
    }
}

TEST(ExpeditionOddsTest, ItemTiersAndListsHaveTheirWeights) {
    SeededExpeditionRandom random(13);
    ExpeditionManager manager(random);
    std::map<std::string, int64_t> counts;
    const int draws = 4 * kDraws;
    for (int i = 0; i < draws; ++i) {
        ++counts[manager.item_weighted_probability()];
    }
    const std::map<std::string, double> expected = {
        {"gleamore shard", 0.08},
        {"gleamore chunk", 0.04},
        {"health potion", 0.0325},
        {"endurance potion", 0.0325},
        {"power potion", 0.0325},
        {"luck potion", 0.0325},
        {"heart leaf", 0.07},
        {"feather grass", 0.07},
        {"spiky stem", 0.07},
        {"bamboo", 0.07},
        {"monster blood", 0.07},
        {"wood", 0.2},
        {"stone", 0.2},
    };
    // Has to come before the loop, where counts[key] inserts a zero for a key that was not drawn.
    // An extra key shows up only here.
    EXPECT_EQ(counts.size(), expected.size());
    for (const auto& [key, share] : expected) {
        EXPECT_NEAR(static_cast<double>(counts[key]) / draws, share, 0.006) << key;
    }
}

TEST(ExpeditionOddsTest, ItemSearchesFindYieldAndEarnBonusesWithTheStatedChances) {
    SeededExpeditionRandom random(14);
    ExpeditionManager manager(random);
    struct Case {
        int64_t endurance, luck, collector, gate;
        double found, two_finds, yield_two;
    };
    const std::vector<Case> cases = {
        // One bit and luck 1: found half the time; the yield pool is ten fair bits.
        {1, 1, 1, 1, 0.5, 0.5, 0.5},
        // Ten bits: found when 7 or more are ones, 176 times in 1024.
        {10, 1, 1, 1, 176.0 / 1024.0, 0.5, 0.5},
        // Luck 60 always finds, and yields 2 with chance 64 / 69; two ones among three bits
        // already pass the collector's threshold.
        {1, 60, 3, 1, 1.0, 0.5, 64.0 / 69.0},
    };
    // The floor of 1 makes a share of nothing 0 instead of dividing by zero when no search
    // succeeds.
    const auto share = [](int64_t n, int64_t of) {
        return static_cast<double>(n) / static_cast<double>(std::max<int64_t>(of, 1));
    };
    for (const Case& c : cases) {
        int64_t found = 0, two_finds = 0, yield_two = 0;
        for (int i = 0; i < kDraws; ++i) {
            const auto finds = manager.find_item(c.endurance, c.luck, c.collector, c.gate);
            if (finds.empty()) {
                continue;
            }
            ++found;
            two_finds += finds.size() == 2;
            yield_two += finds.front().quantity == 2;
        }
        const std::string what =
            "endurance " + std::to_string(c.endurance) + ", luck " + std::to_string(c.luck);
        EXPECT_NEAR(share(found, kDraws), c.found, 0.012) << what;
        // This share and the next count only searches that found something. In the second case
        // that is about 3440 of 20000, hence the wider tolerance.
        EXPECT_NEAR(share(two_finds, found), c.two_finds, 0.025) << what;
        EXPECT_NEAR(share(yield_two, found), c.yield_two, 0.025) << what;
    }

    // At gate 3 two ones among three bits open the gate bonus: the yield is tripled half the
    // time.
    std::map<int64_t, int64_t> quantities;
    for (int i = 0; i < kDraws; ++i) {
        // Calling front() needs a find, which luck 60 guarantees. A yield of 1 or 2, plain or
        // tripled, gives 1, 2, 3 or 6.
        ++quantities[manager.find_item(1, 60, 1, 3).front().quantity];
    }
    EXPECT_EQ(quantities.size(), 4u);
    // Tripled yields are 3 and 6, and yields with a base of 2 are 2 and 6, so the two sums test
    // each chance on its own.
    EXPECT_NEAR(share(quantities[3] + quantities[6], kDraws), 0.5, 0.015);
    EXPECT_NEAR(share(quantities[2] + quantities[6], kDraws), 64.0 / 69.0, 0.015);
}

TEST(ExpeditionOddsTest, ExperienceAndInsightDrawsMatchTheLiteralRuleAroundEveryStep) {
    SeededExpeditionRandom fast_random(15);
    SeededExpeditionRandom literal_random(16);
    ExpeditionManager manager(fast_random);
    // The steps of the drop count and of the base: 5/6, 14/15, 29/30, 44/45, 59/60.
    for (const int64_t level : {1, 5, 6, 14, 15, 29, 30, 44, 45, 59, 60}) {
        for (const int64_t gates : {0, 3}) {
            const std::string what =
                "level " + std::to_string(level) + ", gates " + std::to_string(gates);
            // C++ leaves open which argument is evaluated first. That cannot change the result,
            // because each sample draws from its own generator.
            expect_same_distribution(
                sample([&] { return manager.draw_experience(gates, level); }),
                sample([&] { return literal_experience(literal_random, gates, level); }),
                "experience, " + what);
            expect_same_distribution(
                sample([&] { return manager.draw_insight(gates, level); }),
                sample([&] { return literal_insight(literal_random, gates, level); }),
                "insight, " + what);
        }
    }
}

TEST(ExpeditionOddsTest, AwarenessFortyFourDropsSevenDrawsAndFortyFiveSix) {
    // With an equal top the kept share shows the drop: 4 of 11 draws kept at 44, 5 at 45. The
    // least kept draw is the 8th or the 7th smallest, whose mean share of the range is 8/12 or
    // 7/12.
    SeededExpeditionRandom random(17);
    ExpeditionManager manager(random);
    for (const auto& [level, kept_from] : {std::pair<int64_t, int64_t>{44, 8}, {45, 7}}) {
        const int64_t step = 4 - level / 15;
        const double top =
            (39.0 + static_cast<double>(step) + 1.0) *
            std::pow(static_cast<double>(level), 1.58 + 0.01 * static_cast<double>(step));
        const double bonus = static_cast<double>(level) / 60.0 * 0.3;
        // Truncated like the bounds in literal_reward, so the mean can be read as a share of the
        // range. This makes levels 44 and 45 comparable although their tops differ.
        const double low = std::trunc(top * (0.5 + bonus));
        const double high = std::trunc(top * (1.0 + bonus));
        const auto draws = sample([&] { return manager.draw_experience(1, level); });
        // A uniform pick among ranks kept_from..11 of 11 draws has mean rank (kept_from + 11) / 2,
        // at (rank / 12) of the range.
        const double mean_share = (static_cast<double>(kept_from) + 11.0) / 2.0 / 12.0;
        // The expected shares are 19 / 24, about 0.792, at 44 and 18 / 24 = 0.75 at 45. The gap is
        // four times the tolerance, so swapped drops would fail.
        EXPECT_NEAR((moments_of(draws).mean - low) / (high - low), mean_share, 0.01)
            << "awareness " << level;
    }
}

TEST(ExpeditionOddsTest, PlansMonstersAndBossesAreUniform) {
    SeededExpeditionRandom random(18);
    ExpeditionManager manager(random);
    std::map<PlannedKind, int64_t> kinds;
    for (const PlannedKind kind : manager.create_event_list(kDraws)) {
        ++kinds[kind];
    }
    // A kind that was not drawn has no entry, so the loop below would pass over it; the count has
    // to be checked first.
    ASSERT_EQ(kinds.size(), 4u);
    for (const auto& [kind, count] : kinds) {
        EXPECT_NEAR(static_cast<double>(count) / kDraws, 0.25, 0.015);
    }
    for (const bool boss : {false, true}) {
        std::map<int64_t, int64_t> powers;
        for (int i = 0; i < kDraws; ++i) {
            ++powers[manager.monster_power(2, boss)];
        }
        const int64_t least = boss ? 10 : 1;
        const int64_t most = boss ? 12 : 10;
        // With both ends and the number of distinct powers right, every whole power between them
        // has come up. Ordinary monsters then expect a share of 1 / 10 each and bosses 1 / 3.
        ASSERT_EQ(powers.begin()->first, least);
        ASSERT_EQ(powers.rbegin()->first, most);
        ASSERT_EQ(static_cast<int64_t>(powers.size()), most - least + 1);
        for (const auto& [power, count] : powers) {
            EXPECT_NEAR(static_cast<double>(count) / kDraws,
                        1.0 / static_cast<double>(most - least + 1), 0.015);
        }
    }
}

}  // namespace
}  // namespace gleam
