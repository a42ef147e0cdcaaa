#include "game/expedition/expedition_random.h"

#include <bit>
#include <limits>

namespace gleam {

int64_t ExpeditionRandom::whole(int64_t low, int64_t high) {
    const uint64_t span = static_cast<uint64_t>(high) - static_cast<uint64_t>(low) + 1;
    if (span == 0) {
        return static_cast<int64_t>(next_bits());  // the whole 64-bit range
    }
    // Values below `reject` would make the low remainders more likely than the high ones.
    const uint64_t reject = (0 - span) % span;
    uint64_t bits = next_bits();
    while (bits < reject) {
        bits = next_bits();
    }
    return static_cast<int64_t>(static_cast<uint64_t>(low) + bits % span);
}

double ExpeditionRandom::unit() {
    return static_cast<double>(next_bits() >> 11) * 0x1.0p-53;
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

uint64_t WorldExpeditionRandom::next_bits() {
    return static_cast<uint64_t>(random_.randi_range(std::numeric_limits<int64_t>::min(),
                                                     std::numeric_limits<int64_t>::max()));
}

}  // namespace gleam
