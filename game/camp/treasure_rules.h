#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "game/data/item_catalogue_names.h"

namespace gleam {

class Random;

namespace treasure_rules {

inline constexpr std::string_view kSecretItem = kSecretKeyItemName;
inline constexpr int64_t kSecretNumber = 25;

// Chance of a chest per break: 0.01 + (luck / (12 - offset)) x 0.01; a rented tier t gives the
// offset 1.5 t.
double treasure_odds(int64_t luck, double offset = 0.0);
double tier_offset(int64_t tier);

// The chest's currency lies between these two, both included.
struct CurrencyRange {
    int64_t low = 0;
    int64_t high = 0;
};
CurrencyRange currency_range(int64_t avarice, int64_t latest_gate_opened);

// The secret draw is a real in [1, 51]; only its whole part counts, one chance in fifty.
bool secret_found(double draw);

// How far luck and collector lower the loot thresholds.
double loot_shift(int64_t luck, int64_t collector);

struct LootRow {
    std::string_view name;
    int64_t quantity = 0;
};
struct ChestLoot {
    std::vector<LootRow> ingredients;
    std::vector<LootRow> potions;
};
// The rows one loot draw `r` opens: each open row takes a different name of its kind at random
// and a quantity of at least 1.
ChestLoot roll_loot(double r, int64_t luck, int64_t collector, Random& random);

struct ConfettiBurst {
    double largest_scale = 0.0;
    int64_t amount = 0;
};
// The celebration a loot draw earns; none for a poor one.
std::optional<ConfettiBurst> confetti_for(double r, double shift);

}  // namespace treasure_rules
}  // namespace gleam
