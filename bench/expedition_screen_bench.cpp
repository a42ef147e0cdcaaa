// The Expedition screen during a long expedition: the minute's rebuild of both lists drawn into
// the 540 x 960 window, and a whole watched hour run at the fixed frame rate.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>

#include "bench/bench_game.h"
#include "engine/time/manual_clock.h"
#include "game/core/master_node.h"
#include "game/data/save_codec.h"
#include "game/data/save_file.h"
#include "game/expedition/expedition_manager.h"
#include "game/expedition/expedition_menu.h"
#include "game/expedition/expedition_random.h"

namespace gleam {
namespace {

constexpr double kStep = 1.0 / 60.0;

// A strong hero on an expedition of `minutes` that started at the manual clock's first second.
PlayerData running_expedition(int64_t minutes) {
    PlayerData record;
    record.first_time_opened = false;
    record.default_screen = 1;
    record.expedition_count = 5;
    record.endurance = std::min<int64_t>(minutes, 60);
    record.health = record.power = record.luck = 60;
    if (minutes > 60) {
        record.backpack.insert_or_assign(
            "Endurance Potion", ItemRecord{Potion{"Endurance Potion", 1, minutes - 60, "Potion"}});
    }
    const double now = ManualClock().unix_time();
    record.begin_expedition(now);
    SeededExpeditionRandom random(11);
    ExpeditionManager(random).run(record);
    record.set_expedition_actual_end(now);
    return record;
}

std::filesystem::path data_folder(const PlayerData& record) {
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() / "gleamore-expedition-bench";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir / "save");
    write_file_atomically(main_save_path(dir), encode_player_data(record));
    return dir;
}

// The rebuild at the last minute of a 78-minute expedition; state.range(0) = 1 also draws the
// frame that shows it into the 540 x 960 window.
void BM_ExpeditionMinuteRebuild(benchmark::State& state) {
    const bool draw = state.range(0) != 0;
    auto platform = headless_platform(state);
    if (!platform) {
        return;
    }
    const PlayerData record = running_expedition(78);
    const std::filesystem::path dir = data_folder(record);
    BenchGame game(*platform, dir);
    for (int i = 0; i < 90; ++i) {
        game.step(kStep);
    }
    auto* screen = dynamic_cast<ExpeditionMenu*>(game.root->instancedMenu());
    if (!screen) {
        state.SkipWithError("the Expedition screen did not open");
        return;
    }
    double elapsed = 0.0;
    for (auto _ : state) {
        screen->prefill_log(1);
        game.step(kStep);
        if (draw) {
            game.drawer.draw(game.tree, RenderTarget::Window, elapsed);
            platform->present();
        }
        elapsed += kStep;
    }
    state.counters["log_minutes"] = static_cast<double>(record.expedition_log.size());
    state.counters["nodes"] = static_cast<double>(game.tree.node_count());
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_ExpeditionMinuteRebuild)
    ->ArgName("draw")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond);

// A 60-minute expedition watched on the screen from start to payout, logic only.
void BM_ExpeditionWatchedHour(benchmark::State& state) {
    auto platform = headless_platform(state);
    if (!platform) {
        return;
    }
    for (auto _ : state) {
        const PlayerData record = running_expedition(60);
        const std::filesystem::path dir = data_folder(record);
        BenchGame game(*platform, dir);
        const int frames = static_cast<int>((record.actual_time_left + 3) * 60);
        for (int i = 0; i < frames; ++i) {
            game.step(kStep);
        }
        if (!game.root->player_data.rewarded) {
            state.SkipWithError("the expedition was not paid");
        }
        std::filesystem::remove_all(dir);
    }
}
BENCHMARK(BM_ExpeditionWatchedHour)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace gleam
