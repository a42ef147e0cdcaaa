#include "game/expedition/expedition_random.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>
#include <numbers>

namespace gleam {

int64_t ExpeditionRandom::whole(int64_t low, int64_t high) {
    return uniform_whole(low, high, [this] { return next_bits(); });
}

double ExpeditionRandom::unit() {
    return unit_from_bits(next_bits());
}

int64_t ExpeditionRandom::ones_among(int64_t count) {
    // Up to a few words the bits themselves are the cheapest exact draw.
    constexpr int64_t kMostCountedBits = 1024;
    if (count > kMostCountedBits) {
        return binomial(count, 0.5);
    }
    int64_t ones = 0;
    for (; count >= 64; count -= 64) {
        ones += std::popcount(next_bits());
    }
    if (count > 0) {
        ones += std::popcount(next_bits() >> (64 - count));
    }
    return ones;
}

int64_t ExpeditionRandom::binomial(int64_t count, double chance) {
    if (count <= 0 || chance <= 0.0) {
        return 0;
    }
    if (chance >= 1.0) {
        return count;
    }
    // Successes at `chance` are the failures at 1 - chance, which is exact in doubles from one
    // half up; below one half the expected count is the smaller one.
    if (chance > 0.5) {
        return count - binomial(count, 1.0 - chance);
    }
    constexpr double kMostExpectedToWalk = 64.0;
    const double expected = static_cast<double>(count) * chance;
    if (expected < kMostExpectedToWalk) {
        return few_successes(count, chance);
    }
    // Let each trial be a uniform real in [0, 1) that succeeds below `chance`, and take the
    // `rank`-th smallest of them, which follows Beta(rank, count + 1 - rank): one Beta draw,
    // made of two Gamma draws. Given it, the rank - 1 below it are uniform below it and the rest
    // uniform above it, each independently. If it lies at or above `chance`, only those below
    // it can succeed, each with chance / it; otherwise it and all below it succeed and those
    // above it succeed with (chance - it) / (1 - it). Either way the rest is again a binomial,
    // so the draw stays exact whatever the rank. At the expected count the split lands near
    // `chance`, and the binomial left over expects only about the square root of `expected`
    // successes or failures: two or three splits reach one small enough to walk.
    const int64_t rank = std::min(static_cast<int64_t>(expected) + 1, count);
    const double below = gamma(static_cast<double>(rank));
    const double above = gamma(static_cast<double>(count + 1 - rank));
    const double split = below / (below + above);
    if (split >= chance) {
        return binomial(rank - 1, chance / split);
    }
    return rank + binomial(count - rank, (chance - split) / (1.0 - split));
}

int64_t ExpeditionRandom::few_successes(int64_t count, double chance) {
    // Inversion: one uniform walks the probabilities of 0, 1, 2, ... successes, each found from
    // the last. `chance` is at most one half and count * chance below 64, so the walk is short
    // and the chance of none, (1 - chance)^count, is above 2^-128, far from underflowing. It is
    // raised by squaring, not by std::pow, so every library gives the same walk. The walk ends
    // at `count` or where the probabilities have rounded away to nothing.
    const double miss = 1.0 - chance;
    double none = 1.0;
    double power = miss;
    for (int64_t left = count; left > 0; left >>= 1) {
        if ((left & 1) != 0) {
            none *= power;
        }
        power *= power;
    }
    const double odds = chance / miss;
    double left_over = unit();
    double probability = none;
    int64_t successes = 0;
    while (successes < count && probability > 0.0 && left_over >= probability) {
        left_over -= probability;
        probability *=
            odds * static_cast<double>(count - successes) / static_cast<double>(successes + 1);
        ++successes;
    }
    return successes;
}

int64_t ExpeditionRandom::kth_smallest(int64_t count, int64_t k, int64_t low, int64_t high) {
    // The k-th smallest of `count` uniform reals in [0, 1) follows Beta(k + 1, count - k), and
    // scaling and flooring to whole numbers keeps the order: one Beta draw, made of two Gamma
    // draws, stands for the whole sorted list.
    const double a = gamma(static_cast<double>(k + 1));
    const double b = gamma(static_cast<double>(count - k));
    const double share = a / (a + b);
    const double span = static_cast<double>(high) - static_cast<double>(low) + 1.0;
    const auto offset = static_cast<int64_t>(std::floor(share * span));
    return std::min(low + offset, high);
}

double ExpeditionRandom::normal() {
    // Box and Muller; the first uniform lies in (0, 1] so that its logarithm is finite.
    const double radius = std::sqrt(-2.0 * std::log(1.0 - unit()));
    return radius * std::cos(2.0 * std::numbers::pi * unit());
}

double ExpeditionRandom::gamma(double shape) {
    // Marsaglia and Tsang's method, exact for shapes of 1 and more.
    const double d = shape - 1.0 / 3.0;
    const double c = 1.0 / std::sqrt(9.0 * d);
    while (true) {
        const double x = normal();
        const double root = 1.0 + c * x;
        if (root <= 0.0) {
            continue;
        }
        const double v = root * root * root;
        const double u = 1.0 - unit();
        if (std::log(u) < 0.5 * x * x + d - d * v + d * std::log(v)) {
            return d * v;
        }
    }
}

uint64_t WorldExpeditionRandom::next_bits() {
    return static_cast<uint64_t>(random_.randi_range(std::numeric_limits<int64_t>::min(),
                                                     std::numeric_limits<int64_t>::max()));
}

}  // namespace gleam
