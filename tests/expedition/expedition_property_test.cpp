// Records as a damaged save file or a mountain of potions may hand them over: every value the
// simulator reads is drawn from the sane range, its edges, zero, negatives and huge numbers.
#include <gtest/gtest.h>

#include <limits>
#include <random>
#include <vector>

#include "game/expedition/expedition_manager.h"

namespace gleam {
namespace {

// One call in three gives a value from -30 to 90; the others pick evenly from the edges, which
// include both sides of the steps at 5/6, 44/45 and 59/60.
int64_t any_value(std::mt19937_64& pick) {
    static const std::vector<int64_t> edges = {std::numeric_limits<int64_t>::min(),
                                               -1'000'000'000'000,
                                               -61,
                                               -1,
                                               0,
                                               1,
                                               2,
                                               5,
                                               6,
                                               44,
                                               45,
                                               59,
                                               60,
                                               61,
                                               1000,
                                               1'000'000'000'000,
                                               std::numeric_limits<int64_t>::max()};
    if (pick() % 3 == 0) {
        // The cast comes before the subtraction, since an unsigned remainder below 30 would wrap
        // round to a huge number.
        return static_cast<int64_t>(pick() % 121) - 30;
    }
    return edges[pick() % edges.size()];
}

// Fields not listed here keep their defaults. Each value drawn advances pick, so adding or moving
// a field changes all later records.
PlayerData any_record(std::mt19937_64& pick) {
    PlayerData record;
    for (int64_t* field :
         {&record.expedition_health, &record.expedition_power, &record.expedition_luck,
          &record.avarice, &record.collector, &record.awareness, &record.perception,
          &record.latest_gate_opened, &record.expedition_count, &record.expedition_current_gate}) {
        *field = any_value(pick);
    }
    // Long expeditions are slow to repeat hundreds of times; a few reach far past the cap.
    const int64_t endurance = any_value(pick);
    // An endurance above 400 is kept one time in eight and otherwise replaced by 0 to 399. Zero
    // and negative values pass through unchanged.
    record.expedition_endurance =
        endurance > 400 && pick() % 8 != 0 ? static_cast<int64_t>(pick() % 400) : endurance;
    for (bool* boss : {&record.boss_1, &record.boss_2, &record.boss_3}) {
        *boss = pick() % 2 == 0;
    }
    return record;
}

TEST(ExpeditionPropertyTest, AnyRecordGivesAShortEnoughLogAndNoNegativeReward) {
    // One stream feeds all rounds, so a failing round can be repeated only by drawing the records
    // before it as well. The simulator's own generator is seeded by the round number alone.
    std::mt19937_64 pick(2024);
    for (uint64_t round = 0; round < 400; ++round) {
        PlayerData record = any_record(pick);
        // Copied before the run, so that the limit below rests on the value handed in.
        const int64_t endurance = record.expedition_endurance;
        SeededExpeditionRandom random(round);
        const ExpeditionOutcome outcome = ExpeditionManager(random).run(record);

        SCOPED_TRACE("round " + std::to_string(round) + ", endurance " + std::to_string(endurance));
        const auto minutes = static_cast<int64_t>(record.expedition_log.size());
        ASSERT_GE(minutes, 1);
        // Even an endurance of zero or less gives one minute, so the upper limit is never below 1.
        ASSERT_LE(minutes, std::max<int64_t>(endurance, 1));
        ASSERT_LE(minutes, ExpeditionInputs::kMaxMinutes);
        EXPECT_EQ(outcome.minutes, minutes);
        // Holds for a first expedition: any_record leaves longest_expedition at its default.
        EXPECT_EQ(record.longest_expedition, minutes);
        EXPECT_GE(record.expected_gold, 0);
        EXPECT_GE(record.expected_experience, 0);
        EXPECT_GE(record.expected_insight, 0);
        EXPECT_GE(record.expected_latest_gate, 0);
        EXPECT_GE(record.expedition_health, 0);
        EXPECT_LE(record.battle_log.size(), record.expedition_log.size());
        // An item that was not found must have no entry at all, rather than one with quantity 0.
        for (const auto& [key, item] : record.expected_items) {
            EXPECT_GE(item_quantity(item), 1) << key;
        }
        for (const auto& [minute, event] : record.expedition_log) {
            // Events of other kinds make get_if return null and are skipped.
            if (const auto* finds = std::get_if<std::vector<ItemFind>>(&event)) {
                for (const ItemFind& find : *finds) {
                    EXPECT_GE(find.quantity, 1) << "minute " << minute;
                }
            }
        }
    }
}

}  // namespace
}  // namespace gleam
