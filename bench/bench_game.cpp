#include "bench/bench_game.h"

#include <cstdlib>
#include <string>

#include "engine/time/manual_clock.h"
#include "game/core/services.h"
#include "game/screens/game_screens.h"

namespace gleam {

std::unique_ptr<SdlPlatform> headless_platform(benchmark::State& state, SdlOptions options) {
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

BenchGame::BenchGame(SdlPlatform& platform, const std::filesystem::path& dir, bool with_sound)
    : tree(world), drawer(platform.renderer(), platform.fonts()), router(drawer.text()) {
    world.set_clock(std::make_unique<ManualClock>());
    if (with_sound) {
        world.set_audio(platform.audio());
    }
    world.set_fonts(platform.fonts());
    world.set_image_provider([this](std::string_view name) { return art.get(name); });
    world.set_data_dir(dir.string());
    world.random().fix_seed(5);
    tree.set_input_router(&router);
    install_services(tree.root());
    root = tree.root().add_child(std::make_unique<MasterNode>(game_screens()));
}

void BenchGame::step(double seconds) {
    world.manual_clock()->advance(seconds);
    tree.frame(seconds);
}

}  // namespace gleam
