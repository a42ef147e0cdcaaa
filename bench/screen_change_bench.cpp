// A screen change with a long expedition log in the record: the press that leaves (which writes
// the backup), the fade, and the frame that builds the next screen (which writes the main file).
// The figure is the slowest frame of each change, as the player would see it stutter.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>

#include "engine/world/world.h"
#include "game/art/art_registry.h"
#include "game/core/master_node.h"
#include "game/core/screen.h"
#include "game/core/services.h"
#include "game/core/utils.h"
#include "game/data/save_codec.h"
#include "game/data/save_file.h"
#include "game/expedition/expedition_manager.h"
#include "game/expedition/expedition_random.h"
#include "game/screens/game_screens.h"
#include "platform/headless/harness.h"

namespace gleam {
namespace {

constexpr double kStep = 1.0 / 60.0;

// A record back from an expedition of `minutes` that no monster could stop, paid, its log kept,
// on the Main Menu.
PlayerData back_from_long_expedition(int64_t minutes) {
    PlayerData record;
    record.first_time_opened = false;
    record.default_screen = 0;
    for (int64_t* level :
         {&record.health, &record.endurance, &record.power, &record.luck, &record.avarice,
          &record.awareness, &record.collector, &record.perception}) {
        *level = PlayerData::max_level;
    }
    record.expedition_health = PlayerData::max_level;
    record.expedition_endurance = minutes;
    record.expedition_power = ExpeditionInputs::kMaxAttribute;
    record.expedition_luck = PlayerData::max_level;
    SeededExpeditionRandom random(11);
    ExpeditionManager(random).run(record);
    record.active_expedition = false;
    record.expedition_completed = true;
    record.rewarded = true;
    return record;
}

struct Game {
    explicit Game(const std::filesystem::path& dir) {
        World& world = harness.world();
        world.set_data_dir(dir.string());
        world.set_image_provider([this](std::string_view name) { return art.get(name); });
        world.random().fix_seed(5);
        install_services(harness.root());
        root = harness.add(std::make_unique<MasterNode>(game_screens()));
    }
    // The frame's busy time in milliseconds.
    double frame() {
        const auto start = std::chrono::steady_clock::now();
        harness.step();
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
            .count();
    }

    ArtRegistry art;
    Harness harness;
    MasterNode* root = nullptr;
};

void BM_ScreenChangeLongLog(benchmark::State& state) {
    const int64_t minutes = state.range(0);
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / "gleamore-screen-change-bench";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir / "save");
    write_file_atomically(main_save_path(dir),
                          encode_player_data(back_from_long_expedition(minutes)));
    {
        Game game(dir);
        for (int i = 0; i < 30; ++i) {
            game.frame();
        }
        if (static_cast<int64_t>(game.root->player_data.expedition_log.size()) < minutes - 60) {
            state.SkipWithError("the long log did not load");
            return;
        }
        ScreenId to = ScreenId::camp;
        double worst_of_all = 0.0;
        for (auto _ : state) {
            Screen* from = game.root->instancedMenu();
            if (!from) {
                state.SkipWithError("no screen is open");
                break;
            }
            const auto start = std::chrono::steady_clock::now();
            from->leave_for(to, nullptr);
            double worst =
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                    .count();
            int frames = 0;
            while ((game.root->instancedMenu() == from ||
                    utils_of(*game.root).transition_in_progress()) &&
                   frames < 600) {
                worst = std::max(worst, game.frame());
                ++frames;
            }
            // The frame after the change, which still pays for what the change left behind.
            worst = std::max(worst, game.frame());
            worst_of_all = std::max(worst_of_all, worst);
            state.SetIterationTime(worst / 1000.0);
            to = to == ScreenId::camp ? ScreenId::main_menu : ScreenId::camp;
        }
        state.counters["worst_ms"] = worst_of_all;
        state.counters["log_minutes"] =
            static_cast<double>(game.root->player_data.expedition_log.size());
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_ScreenChangeLongLog)
    ->Arg(10000)
    ->UseManualTime()
    ->Iterations(20)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace gleam
