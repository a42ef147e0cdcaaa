// The binomial draws against the exact binomial distribution: thousands of seeded draws per case,
// held to its mean and variance and, bin by bin, to its probabilities.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "game/expedition/expedition_random.h"

namespace gleam {
namespace {

constexpr int kDrawsPerCase = 20000;

double binomial_probability(int64_t count, int64_t successes, double chance) {
    const auto n = static_cast<double>(count);
    const auto k = static_cast<double>(successes);
    return std::exp(std::lgamma(n + 1.0) - std::lgamma(k + 1.0) - std::lgamma(n - k + 1.0) +
                    k * std::log(chance) + (n - k) * std::log1p(-chance));
}

// Pearson's statistic over runs of neighbouring outcomes that each expect at least 20 draws,
// with its degrees of freedom.
std::pair<double, double> chi_square(const std::vector<int64_t>& tally, int64_t count,
                                     double chance) {
    double statistic = 0.0;
    int bins = 0;
    double expected = 0.0;
    double seen = 0.0;
    for (int64_t k = 0; k <= count; ++k) {
        expected += kDrawsPerCase * binomial_probability(count, k, chance);
        seen += static_cast<double>(tally[static_cast<size_t>(k)]);
        const bool last = k == count;
        if (expected >= 20.0 || last) {
            statistic += (seen - expected) * (seen - expected) / std::max(expected, 1e-300);
            ++bins;
            expected = 0.0;
            seen = 0.0;
        }
    }
    return {statistic, static_cast<double>(bins - 1)};
}

TEST(ExpeditionRandomTest, BinomialDrawsFollowTheBinomialDistribution) {
    struct Case {
        int64_t count;
        double chance;  // one half draws through ones_among
    };
    const std::vector<Case> cases = {
        {1, 0.5},      {63, 0.5},     {64, 0.5},     {65, 0.5},   {1000, 0.5},
        {1025, 0.5},   {100000, 0.5}, {40, 0.3},     {1000, 0.3}, {30, 0.75},
        {5000, 0.002}, {3000, 0.97},  {100000, 0.9},
    };
    SeededExpeditionRandom random(2027);
    for (const Case& c : cases) {
        const std::string what =
            std::to_string(c.count) + " trials at chance " + std::to_string(c.chance);
        std::vector<int64_t> tally(static_cast<size_t>(c.count) + 1, 0);
        double sum = 0.0;
        double squares = 0.0;
        int outside = 0;
        for (int i = 0; i < kDrawsPerCase; ++i) {
            const int64_t draw =
                c.chance == 0.5 ? random.ones_among(c.count) : random.binomial(c.count, c.chance);
            if (draw < 0 || draw > c.count) {
                ++outside;
                continue;
            }
            ++tally[static_cast<size_t>(draw)];
            sum += static_cast<double>(draw);
            squares += static_cast<double>(draw) * static_cast<double>(draw);
        }
        ASSERT_EQ(outside, 0) << what;

        const double n = static_cast<double>(c.count);
        const double mean = n * c.chance;
        const double variance = mean * (1.0 - c.chance);
        const double sample_mean = sum / kDrawsPerCase;
        const double sample_variance =
            (squares - kDrawsPerCase * sample_mean * sample_mean) / (kDrawsPerCase - 1);
        // Six standard errors of each estimate (and, for the variance, its bias at one trial,
        // where the error vanishes): a fair draw lands outside less than once in a hundred
        // million.
        const double fourth = 3.0 * variance * variance + variance * (1.0 - 6.0 * variance / n);
        EXPECT_NEAR(sample_mean, mean, 6.0 * std::sqrt(variance / kDrawsPerCase)) << what;
        EXPECT_NEAR(sample_variance, variance,
                    6.0 * std::sqrt((fourth - variance * variance) / kDrawsPerCase) +
                        40.0 * variance / kDrawsPerCase)
            << what;
        const auto [statistic, freedom] = chi_square(tally, c.count, c.chance);
        EXPECT_LT(statistic, freedom + 8.0 * std::sqrt(2.0 * freedom) + 10.0) << what;
    }
}

}  // namespace
}  // namespace gleam
