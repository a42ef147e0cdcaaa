// One expedition decided at its start, from a one-hour trip to the longest one a record can
// hold, and the balancing report of a thousand expeditions.
#include <benchmark/benchmark.h>

#include "app/expedition_report.h"
#include "game/expedition/expedition_manager.h"

namespace {

using namespace gleam;

// Every attribute and trait at the top; `power` decides how far the hero gets.
PlayerData seasoned_record(int64_t endurance, int64_t power) {
    PlayerData record;
    for (int64_t* level :
         {&record.health, &record.endurance, &record.power, &record.luck, &record.avarice,
          &record.awareness, &record.collector, &record.perception}) {
        *level = PlayerData::max_level;
    }
    record.expedition_health = PlayerData::max_level;
    record.expedition_endurance = endurance;
    record.expedition_power = power;
    record.expedition_luck = PlayerData::max_level;
    return record;
}

void run_expeditions(benchmark::State& state, int64_t power) {
    const PlayerData start = seasoned_record(state.range(0), power);
    uint64_t seed = 0;
    for (auto _ : state) {
        PlayerData record = start;
        SeededExpeditionRandom random(++seed);
        benchmark::DoNotOptimize(ExpeditionManager(random).run(record));
    }
}

// Power beyond every monster: the log keeps all its minutes, the most work a run can do. Half
// the longest trip beside the longest shows whether the cost grows in step with the minutes.
void BM_ExpeditionUnbeaten(benchmark::State& state) {
    run_expeditions(state, ExpeditionInputs::kMaxAttribute);
}
BENCHMARK(BM_ExpeditionUnbeaten)
    ->Arg(60)
    ->Arg(200)
    ->Arg(1000)
    ->Arg(ExpeditionInputs::kMaxMinutes / 2)
    ->Arg(ExpeditionInputs::kMaxMinutes)
    ->Unit(benchmark::kMicrosecond);

// Power 60: long trips end at a defeat, but every battle of the plan is still fought.
void BM_ExpeditionPowerSixty(benchmark::State& state) {
    run_expeditions(state, PlayerData::max_level);
}
BENCHMARK(BM_ExpeditionPowerSixty)->Arg(60)->Arg(200)->Arg(1000)->Unit(benchmark::kMicrosecond);

void BM_ReportOfAThousandExpeditions(benchmark::State& state) {
    const PlayerData record = seasoned_record(PlayerData::max_level, PlayerData::max_level);
    for (auto _ : state) {
        const auto runs = simulate_expeditions(record, 1000, 42, 1'767'225'600.0);
        benchmark::DoNotOptimize(format_expedition_report(runs, 42, state.range(0) != 0));
    }
}
BENCHMARK(BM_ReportOfAThousandExpeditions)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
