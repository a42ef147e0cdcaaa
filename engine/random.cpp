/*
 * Reseeds the engine and shapes its raw draws into ranges; a fixed seed overrides the clock.
 */
#include "engine/random.h"

#include <utility>

namespace gleam {

void Random::randomize(double unix_time) {
    if (fixed_seed_) {
        engine_.seed(*fixed_seed_);
        return;
    }
    // Milliseconds, so starts within one second differ: 1.5 seeds with 1500.
    engine_.seed(static_cast<uint64_t>(unix_time * 1000.0));
}

double Random::randf() {
    return unit_from_bits(engine_());
}

double Random::randf_range(double from, double to) {
    return from + (to - from) * randf();
}

int64_t Random::randi_range(int64_t from, int64_t to) {
    // uniform_whole needs its lower bound first.
    if (from > to) {
        std::swap(from, to);
    }
    return uniform_whole(from, to, engine_);
}

}  // namespace gleam
