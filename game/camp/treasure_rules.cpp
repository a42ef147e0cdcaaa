/*
 * Turns the player's luck, collector and avarice into chest odds, a currency range and loot. One
 * draw is compared with the thresholds of both loot tables, so a higher draw opens more rows,
 * while names and quantities come from further draws on the caller's generator. Confetti is graded
 * by the same kind of comparison against lowered thresholds. Nothing here keeps state between
 * calls.
 */
#include "game/camp/treasure_rules.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "engine/world/world.h"

namespace gleam::treasure_rules {
namespace {

// A loot row opens when r >= threshold (less the shift when `shifted`); its quantity is
// ceiling of (v + luck_factor x luck) x collector / divisor.
struct RowRule {
    double threshold;
    bool shifted;
    double luck_factor;
    double divisor;
};

constexpr std::array<std::string_view, 4> kIngredients{"Heart Leaf", "Feather Grass", "Spiky Stem",
                                                       "Bamboo"};
// Thresholds fall from row to row: with no shift, a draw of 0.72 skips the first row and opens the
// other three. The last row ignores the shift, so luck does not make it easier to open.
constexpr std::array<RowRule, 4> kIngredientRows{{
    {0.75, true, 0.01, 2.0},
    {0.70, true, 0.1, 3.0},
    {0.45, true, 0.008, 4.0},
    {0.05, false, 0.006, 5.0},
}};

constexpr std::array<std::string_view, 4> kPotions{"Health Potion", "Endurance Potion",
                                                   "Power Potion", "Luck Potion"};
constexpr std::array<RowRule, 4> kPotionRows{{
    {0.95, true, 0.01, 5.0},
    {0.90, true, 0.008, 6.0},
    {0.85, true, 0.006, 6.0},
    {0.80, true, 0.04, 6.0},
}};

std::vector<LootRow> roll_rows(const std::array<std::string_view, 4>& names,
                               const std::array<RowRule, 4>& rows, double r, double shift,
                               int64_t luck, int64_t collector, Random& random) {
    // A shrinking copy of the names keeps picks distinct. There are as many names as rows, so it
    // cannot run empty before the last pick.
    std::vector<std::string_view> left(names.begin(), names.end());
    std::vector<LootRow> out;
    for (const RowRule& row : rows) {
        if (r < row.threshold - (row.shifted ? shift : 0.0)) {
            continue;
        }
        auto pick =
            static_cast<size_t>(random.randi_range(0, static_cast<int64_t>(left.size()) - 1));
        std::string_view name = left[pick];
        left.erase(left.begin() + static_cast<std::ptrdiff_t>(pick));
        double v = random.randf();
        // With luck 10, collector 10 and v = 0.5, the last ingredient row gives (0.5 + 0.06) x 10
        // / 5 = 1.12, rounded up to 2. A collector of 0 would give 0, which the floor of 1 below
        // lifts.
        double amount = std::ceil((v + row.luck_factor * static_cast<double>(luck)) *
                                  static_cast<double>(collector) / row.divisor);
        out.push_back({name, std::max<int64_t>(1, static_cast<int64_t>(amount))});
    }
    return out;
}

}  // namespace

double treasure_odds(int64_t luck, double offset) {
    // Luck 12 gives 0.02 without an offset and 0.03 with the offset 6 of tier 4. The offset must
    // stay below 12, a value tier_offset reaches at tier 8.
    return 0.01 + (static_cast<double>(luck) / (12.0 - offset)) * 0.01;
}

double tier_offset(int64_t tier) {
    return tier > 0 ? 1.5 * static_cast<double>(tier) : 0.0;
}

CurrencyRange currency_range(int64_t avarice, int64_t latest_gate_opened) {
    // Avarice 6 with gate 0 gives a = 1 and g = 1, so about 77 to 160; the casts drop any
    // fraction. Avarice 0 gives an empty purse, 0 to 0.
    double a = static_cast<double>(avarice) / 6.0;
    double g = static_cast<double>(latest_gate_opened + 1);
    return {static_cast<int64_t>(70.0 * a * (1.0 + 0.1 * g)),
            static_cast<int64_t>(100.0 * a * (1.2 + 0.4 * g))};
}

bool secret_found(double draw) {
    return static_cast<int64_t>(draw) == kSecretNumber;
}

double loot_shift(int64_t luck, int64_t collector) {
    // Luck 20 and collector 10 give 0.05 + 0.01 = 0.06, which lowers a threshold of 0.75 to 0.69.
    return (static_cast<double>(luck) / 4.0) * 0.01 +
           (static_cast<double>(collector) / 10.0) * 0.01;
}

ChestLoot roll_loot(double r, int64_t luck, int64_t collector, Random& random) {
    double shift = loot_shift(luck, collector);
    ChestLoot loot;
    // Ingredients draw from the generator before potions; swapping the two calls would change the
    // loot a given seed produces.
    loot.ingredients = roll_rows(kIngredients, kIngredientRows, r, shift, luck, collector, random);
    loot.potions = roll_rows(kPotions, kPotionRows, r, shift, luck, collector, random);
    return loot;
}

std::optional<ConfettiBurst> confetti_for(double r, double shift) {
    // Tested from the highest grade down, so the first match is the best one: 0.6 with no shift
    // earns the middle burst.
    if (r >= 0.75 - shift) {
        return ConfettiBurst{9.0, 120};
    }
    if (r >= 0.5 - shift) {
        return ConfettiBurst{6.0, 60};
    }
    if (r >= 0.25 - shift) {
        return ConfettiBurst{3.0, 60};
    }
    return std::nullopt;
}

}  // namespace gleam::treasure_rules
