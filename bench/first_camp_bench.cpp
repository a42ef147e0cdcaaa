// The player's way into the Camp in a fresh game: the Main Menu settles, the Camp button is
// pressed, and after the Camp has faded in, its first tap. Each iteration starts from nothing
// (a new platform, art, fonts and sound), so whatever is made on first use lands in these
// frames as it would for the player. Frames are drawn as the game draws its 540 x 960 window.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>

#include "bench/bench_game.h"
#include "engine/draw/canvas_drawer.h"
#include "engine/render/recording_renderer.h"
#include "engine/scene_tree.h"
#include "engine/ui/control.h"
#include "game/camp/tapper_menu.h"
#include "game/core/master_node.h"
#include "platform/sdl/sdl_platform.h"

namespace gleam {
namespace {

constexpr double kStep = 1.0 / 60.0;

void BM_FirstCampFrameAndTap(benchmark::State& state) {
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / "gleamore-first-camp-bench";
    for (auto _ : state) {
        state.PauseTiming();
        write_returning_player(dir, 0);
        state.ResumeTiming();

        auto platform = headless_platform(state);
        if (!platform) {
            return;
        }
        BenchGame game(*platform, dir, true);
        RecordingRenderer recorded;
        recorded.compare_on(&platform->renderer());
        uint64_t shown = 0;
        double elapsed = 0.0;
        // One pass of the game's loop: logic, then the frame recorded and, when it changed, drawn.
        auto frame = [&] {
            const auto start = std::chrono::steady_clock::now();
            game.step(kStep);
            game.world.audio().advance(kStep);
            game.drawer.draw_into(recorded, game.tree, RenderTarget::Window, elapsed);
            if (recorded.fingerprint() != shown) {
                shown = recorded.fingerprint();
                recorded.replay(platform->renderer());
                platform->present();
            }
            elapsed += kStep;
            return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() -
                                                             start)
                .count();
        };
        auto press = [&](Vec2 at) {
            game.tree.push_input(InputEvent::mouse_button(at, true));
            game.tree.push_input(InputEvent::mouse_button(at, false));
        };
        double slowest_menu_ms = 0.0;
        for (int i = 0; i < 180; ++i) {
            slowest_menu_ms = std::max(slowest_menu_ms, frame());
        }
        Screen* menu = game.root->instancedMenu();
        auto* button = menu ? menu->find_as<Control>("StatusPanel/TapScreenButton") : nullptr;
        if (!button) {
            state.SkipWithError("the Main Menu has no Camp button");
            return;
        }
        press(button->global_rect().center());
        double camp_frame_ms = 0.0;
        double slowest_change_ms = 0.0;
        for (int i = 0; i < 120; ++i) {
            const bool before = dynamic_cast<TapperMenu*>(game.root->instancedMenu()) != nullptr;
            const double ms = frame();
            slowest_change_ms = std::max(slowest_change_ms, ms);
            if (!before && dynamic_cast<TapperMenu*>(game.root->instancedMenu())) {
                camp_frame_ms = ms;
            }
        }
        auto* camp = dynamic_cast<TapperMenu*>(game.root->instancedMenu());
        if (!camp || !camp->tapper()) {
            state.SkipWithError("the Camp did not open");
            return;
        }
        press({460.0, 820.0});
        const double tap_frame_ms = frame();
        double slowest_after_tap_ms = tap_frame_ms;
        for (int i = 0; i < 30; ++i) {
            slowest_after_tap_ms = std::max(slowest_after_tap_ms, frame());
        }
        state.counters["slowest_menu_ms"] = slowest_menu_ms;
        state.counters["camp_frame_ms"] = camp_frame_ms;
        state.counters["slowest_change_ms"] = slowest_change_ms;
        state.counters["tap_frame_ms"] = tap_frame_ms;
        state.counters["slowest_after_tap_ms"] = slowest_after_tap_ms;
        state.counters["taps"] = static_cast<double>(game.root->player_data.total_camp_tap_count);
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_FirstCampFrameAndTap)->Iterations(1)->Repetitions(3)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace gleam
