/*
 * Checks the ranges and the repeatable seeding of the random source, and a world clock that is set
 * and advanced by hand.
 */
#include "engine/world/world.h"

#include <gtest/gtest.h>

#include <set>

namespace gleam {
namespace {

TEST(RandomTest, WholeNumbersIncludeBothEndsAndRealsStayInRange) {
    Random r(42);
    std::set<int64_t> seen;
    for (int i = 0; i < 2000; ++i) {
        int64_t v = r.randi_range(3, 7);
        ASSERT_GE(v, 3);
        ASSERT_LE(v, 7);
        seen.insert(v);
        double f = r.randf();
        ASSERT_GE(f, 0.0);
        ASSERT_LT(f, 1.0);
        double g = r.randf_range(-2.0, 5.0);
        ASSERT_GE(g, -2.0);
        ASSERT_LE(g, 5.0);
    }
    // Over 2000 draws from five values each one turns up, and the fixed seed gives the same draws
    // on each run.
    EXPECT_EQ(seen, (std::set<int64_t>{3, 4, 5, 6, 7}));
    EXPECT_EQ(r.randi_range(9, 9), 9);
}

TEST(RandomTest, AFixedSeedMakesRandomizeRepeatable) {
    Random a, b;
    a.fix_seed(7);
    b.fix_seed(7);
    // The two arguments differ, so equal picks show that the fixed seed wins over them.
    a.randomize(1000.0);
    b.randomize(2000.0);
    std::vector<int> items{1, 2, 3, 4};
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(a.pick(items), b.pick(items));
    }
    Random c;
    EXPECT_THROW(c.pick(std::vector<int>{}), std::out_of_range);
}

TEST(WorldTest, ManualClockStepsAndLocalDateReadsIt) {
    World w;
    ManualClock* clock = w.manual_clock();
    ASSERT_NE(clock, nullptr);
    // Half a second past one whole day after the epoch, so the local year is 1970 even in zones
    // behind UTC.
    clock->set(86400.5);
    clock->advance(0.25);
    EXPECT_DOUBLE_EQ(w.now(), 86400.75);
    LocalDate d = w.os().local_date(w.now());
    EXPECT_EQ(d.year, 1970);
    EXPECT_EQ(w.os().platform_name(), "Linux");
}

}  // namespace
}  // namespace gleam
