// What the benchmarks that run the game share: a headless SDL platform, and the game's tree on a
// manual clock built as the app builds it.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

#include "engine/draw/canvas_drawer.h"
#include "engine/scene_tree.h"
#include "engine/ui/gui_router.h"
#include "engine/world/world.h"
#include "game/art/art_registry.h"
#include "game/core/master_node.h"
#include "platform/sdl/sdl_platform.h"

namespace gleam {

// A headless SDL platform on SDL's dummy video and sound drivers; null, with the benchmark
// skipped, when SDL cannot start.
std::unique_ptr<SdlPlatform> headless_platform(benchmark::State& state, SdlOptions options = {});

// The window a benchmark's target argument names: 3 is a 1080 x 1920 window (fullscreen on a
// 1080p display), any other the default one.
SdlOptions window_for(int64_t target);

// Writes into `dir` the save of a player who has played before and opens on `default_screen`
// (-1 the Camp, 0 the Main Menu), last seen a year after the manual clock's start, so no away
// panel covers the first screen. The folder is emptied first.
void write_returning_player(const std::filesystem::path& dir, int default_screen);

// The `p` quantile (0 to 1) of `values`, taken at the nearest rank below.
double percentile(std::vector<double> values, double p);

// The game on `platform`, its data in `dir`, its clock manual and its random draws seeded.
// `with_sound` hands it the platform's sound, so sounds are made as the player hears them.
struct BenchGame {
    BenchGame(SdlPlatform& platform, const std::filesystem::path& dir, bool with_sound = false);
    // One step of the game's logic, the clock advanced by as much.
    void step(double seconds);

    ArtRegistry art;
    World world;
    SceneTree tree;
    CanvasDrawer drawer;
    GuiRouter router;
    MasterNode* root = nullptr;
};

}  // namespace gleam
