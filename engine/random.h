#pragma once

#include <cstdint>
#include <optional>
#include <random>
#include <stdexcept>
#include <vector>

namespace gleam {

// Uniform random numbers. `randomize` reseeds from the clock unless a fixed seed was given, so
// one `--seed` makes a whole run repeatable.
class Random {
  public:
    explicit Random(uint64_t seed = 1) : engine_(seed) {}

    void seed(uint64_t s) { engine_.seed(s); }
    void fix_seed(uint64_t s) {
        fixed_seed_ = s;
        engine_.seed(s);
    }
    void randomize(double unix_time);

    double randf();  // [0, 1)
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
