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
    int64_t ones = 0;
    for (; count >= 64; count -= 64) {
        ones += std::popcount(next_bits());
    }
    if (count > 0) {
        ones += std::popcount(next_bits() >> (64 - count));
    }
    return ones;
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
