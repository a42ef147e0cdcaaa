/*
 * Sets up and drives the game for benchmarks without a real display or sound device. A benchmark
 * makes the platform first, may write a save into a folder, then builds a BenchGame on both and
 * calls step for each frame. The manual clock and the fixed seed keep time and random draws the
 * same from run to run.
 */
#include "bench/bench_game.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/time/manual_clock.h"
#include "game/core/services.h"
#include "game/data/player_data.h"
#include "game/data/save_codec.h"
#include "game/data/save_file.h"
#include "game/screens/game_screens.h"

namespace gleam {

std::unique_ptr<SdlPlatform> headless_platform(benchmark::State& state, SdlOptions options) {
    // The final 0 keeps a driver already chosen in the environment. Both must be set before the
    // platform is created, as SDL reads them when it starts.
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    options.headless = true;
    std::string error;
    auto platform = SdlPlatform::create(options, error);
    if (!platform) {
        state.SkipWithError(("SDL could not start: " + error).c_str());
    }
    return platform;
}

SdlOptions window_for(int64_t target) {
    SdlOptions options;
    if (target == 3) {
        options.window_width = 1080;
        options.window_height = 1920;
    }
    return options;
}

void write_returning_player(const std::filesystem::path& dir, int default_screen) {
    std::filesystem::remove_all(dir);
    PlayerData record;
    record.default_screen = default_screen;
    record.first_time_opened = false;
    // 365 * 86400 is 31,536,000 seconds, added to the start time of a fresh manual clock.
    record.last_seen =
        std::to_string(static_cast<int64_t>(ManualClock().unix_time()) + 365 * 86400);
    std::filesystem::create_directories(dir / "save");
    write_file_atomically(main_save_path(dir), encode_player_data(record));
}

double percentile(std::vector<double> values, double p) {
    std::sort(values.begin(), values.end());
    // The cast rounds the rank down: for 10 values and p = 0.99, 0.99 * 9 = 8.91 picks index 8,
    // the ninth smallest. `values` must not be empty, or size() - 1 wraps around.
    return values[static_cast<size_t>(p * static_cast<double>(values.size() - 1))];
}

BenchGame::BenchGame(SdlPlatform& platform, const std::filesystem::path& dir, bool with_sound)
    : tree(world), drawer(platform.renderer(), platform.fonts()), router(drawer.text()) {
    world.set_clock(std::make_unique<ManualClock>());
    if (with_sound) {
        world.set_audio(platform.audio());
    }
    world.set_fonts(platform.fonts());
    // The lambda holds `this`, so a BenchGame has to stay at one address while its world is in
    // use.
    world.set_image_provider([this](std::string_view name) { return art.get(name); });
    world.set_data_dir(dir.string());
    world.random().fix_seed(5);
    tree.set_input_router(&router);
    install_services(tree.root());
    root = tree.root().add_child(std::make_unique<MasterNode>(game_screens()));
}

void BenchGame::step(double seconds) {
    // The clock moves first, so code run during the frame already reads the new time.
    world.manual_clock()->advance(seconds);
    tree.frame(seconds);
}

}  // namespace gleam
