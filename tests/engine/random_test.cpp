#include "engine/random.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

namespace gleam {
namespace {

// The first draws of one seed, as every build of the game makes them: a change of engine or
// arithmetic, or a standard library's distribution slipping back in, changes these numbers and
// with them every seeded run and balancing report.
TEST(RandomDraws, ASeedGivesTheseDrawsOnEveryBuild) {
    Random r(20240601);
    for (const double expected :
         {0.11554143888446278, 0.18246344027192196, 0.16760709647198446, 0.84231614135261434}) {
        EXPECT_EQ(r.randf(), expected);
    }
    for (const int64_t expected : {2, 1, 2, 2}) {
        EXPECT_EQ(r.randi_range(1, 6), expected);
    }
    EXPECT_EQ(r.randi_range(-1000000000000, 1000000000000), -639058457839);
    EXPECT_EQ(r.randi_range(1000000000000, -1000000000000), 214831389740);
    EXPECT_EQ(r.randf_range(-2.5, 4.0), 1.7101815018878188);
    EXPECT_EQ(
        r.randi_range(std::numeric_limits<int64_t>::min(), std::numeric_limits<int64_t>::max()),
        -4876207231858544126);
}

// Hands out the given 64-bit draws in turn.
struct ScriptedBits {
    std::vector<uint64_t> draws;
    size_t next = 0;
    uint64_t operator()() { return draws.at(next++); }
};

TEST(RandomDraws, WholeNumbersThrowAwayTheDrawsThatWouldFavourLowValues) {
    constexpr uint64_t kTop = std::numeric_limits<uint64_t>::max();
    struct Case {
        int64_t low, high;
        std::vector<uint64_t> draws;
        int64_t expected;
        size_t used;
    };
    // 2^64 leaves a remainder of 1 by 3 and of 4 by 6, so the lowest 1 or 4 draws are refused.
    const std::vector<Case> cases = {
        {10, 12, {0, 5}, 12, 2},
        {10, 12, {1}, 11, 1},
        {-3, 2, {3, 2, 6}, -3, 3},
        {-3, 2, {kTop}, 0, 1},  // 2^64 - 1 leaves 3 by 6
        {7, 7, {kTop}, 7, 1},
        {std::numeric_limits<int64_t>::min(), std::numeric_limits<int64_t>::max(), {0}, 0, 1},
    };
    for (const Case& c : cases) {
        ScriptedBits bits{c.draws};
        EXPECT_EQ(uniform_whole(c.low, c.high, bits), c.expected) << c.low << ".." << c.high;
        EXPECT_EQ(bits.next, c.used) << c.low << ".." << c.high;
    }
}

TEST(RandomDraws, RealsTakeTheTop53BitsAndNeverReachOne) {
    EXPECT_EQ(unit_from_bits(0), 0.0);
    EXPECT_EQ(unit_from_bits(0x7FF), 0.0);  // the low 11 bits are dropped
    EXPECT_EQ(unit_from_bits(uint64_t{1} << 63), 0.5);
    EXPECT_EQ(unit_from_bits(std::numeric_limits<uint64_t>::max()), 1.0 - 0x1.0p-53);
}

}  // namespace
}  // namespace gleam
