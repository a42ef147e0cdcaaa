#pragma once

#include <cstdint>
#include <optional>
#include <random>
#include <stdexcept>
#include <vector>

namespace gleam {

// [0, 1) from the top 53 bits of a fair 64-bit draw: every multiple of 2^-53, equally likely.
inline double unit_from_bits(uint64_t bits) {
    return static_cast<double>(bits >> 11) * 0x1.0p-53;
}

// A uniform whole number in [low, high], both ends included (`low` must not exceed `high`),
// from fair 64-bit draws of `next_bits`. Draws that would favour the low remainders are thrown
// away rather than folded in, so there is no modulo bias.
template <class NextBits>
int64_t uniform_whole(int64_t low, int64_t high, NextBits&& next_bits) {
    const uint64_t span = static_cast<uint64_t>(high) - static_cast<uint64_t>(low) + 1;
    if (span == 0) {
        return static_cast<int64_t>(next_bits());  // the whole 64-bit range
    }
    const uint64_t reject = (0 - span) % span;
    uint64_t bits = next_bits();
    while (bits < reject) {
        bits = next_bits();
    }
    return static_cast<int64_t>(static_cast<uint64_t>(low) + bits % span);
}

// Uniform random numbers. `randomize` reseeds from the clock unless a fixed seed was given, so
// one `--seed` makes a whole run repeatable. The engine is the exactly specified 64-bit Mersenne
// Twister, and every draw is made from its raw output by our own arithmetic rather than by the
// standard library's distributions, whose results differ from one library to the next: a seed
// gives the same draws on every build.
class Random {
  public:
    explicit Random(uint64_t seed = 1) : engine_(seed) {}

    void seed(uint64_t s) { engine_.seed(s); }
    void fix_seed(uint64_t s) {
        fixed_seed_ = s;
        engine_.seed(s);
    }
    void randomize(double unix_time);

    double randf();  // [0, 1), a multiple of 2^-53
    double randf_range(double from, double to);
    int64_t randi_range(int64_t from, int64_t to);  // both ends included, in either order

    template <class T>
    const T& pick(const std::vector<T>& items) {
        if (items.empty()) {
            throw std::out_of_range("Random::pick from an empty list");
        }
        return items[static_cast<size_t>(randi_range(0, static_cast<int64_t>(items.size()) - 1))];
    }

  private:
    std::mt19937_64 engine_;
    std::optional<uint64_t> fixed_seed_;
};

}  // namespace gleam
