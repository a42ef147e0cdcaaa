#pragma once

#include <cstdint>
#include <random>

#include "engine/random.h"

namespace gleam {

// The random source of the expedition simulator: 64 fair bits at a time. Every draw of an
// expedition is built from these by the game's own arithmetic (as `Random`'s are), so a seed
// gives the same expedition whichever library the game was built with.
class ExpeditionRandom {
  public:
    virtual ~ExpeditionRandom() = default;
    virtual uint64_t next_bits() = 0;

    // Uniform whole number in [low, high], both ends included; `low` must not exceed `high`.
    int64_t whole(int64_t low, int64_t high);
    // Uniform real in [0, 1).
    double unit();
    bool fair_bit() { return (next_bits() >> 63) != 0; }
    // How many ones `count` fair bits hold: Binomial(count, 1/2).
    int64_t ones_among(int64_t count);
    // How many of `count` trials succeed, each with chance `chance` in [0, 1]: Binomial(count,
    // chance), in a handful of draws however large `count` is.
    int64_t binomial(int64_t count, double chance);
    // The k-th smallest (from 0) of `count` uniform whole numbers in [low, high], without
    // drawing and sorting them all; needs 0 <= k < count and low <= high.
    int64_t kth_smallest(int64_t count, int64_t k, int64_t low, int64_t high);

  private:
    int64_t few_successes(int64_t count, double chance);
    double normal();
    double gamma(double shape);  // shape at least 1
};

// A generator of its own, for tests and the balancing report.
class SeededExpeditionRandom final : public ExpeditionRandom {
  public:
    explicit SeededExpeditionRandom(uint64_t seed) : engine_(seed) {}
    uint64_t next_bits() override { return engine_(); }

  private:
    std::mt19937_64 engine_;
};

// Draws from the world's random source, which the game seeds once for the whole run.
class WorldExpeditionRandom final : public ExpeditionRandom {
  public:
    explicit WorldExpeditionRandom(Random& random) : random_(random) {}
    uint64_t next_bits() override;

  private:
    Random& random_;
};

}  // namespace gleam
