// A tap storm in the Camp: 30 taps a second in gold mode, then as long in experience mode, with
// every frame drawn into the headless SDL canvas. The full 1080 x 1920 canvas is drawn in
// software at a few frames a second, so that run is shorter; its percentiles settle well within
// ten seconds of taps.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/bench_game.h"
#include "engine/draw/canvas_drawer.h"
#include "engine/render/recording_renderer.h"
#include "engine/scene_tree.h"
#include "game/camp/tap_manager.h"
#include "game/camp/tapper_menu.h"
#include "game/core/master_node.h"
#include "platform/sdl/sdl_platform.h"
#include "platform/sdl/sdl_renderer.h"

namespace gleam {
namespace {

constexpr double kStep = 1.0 / 60.0;
constexpr int kFramesPerTap = 2;  // 30 taps a second

struct StormFigures {
    std::vector<double> logic_ms;
    std::vector<double> frame_ms;  // logic and drawing
    // An autosave's two frames: the one that found the record changed, and the one that started
    // the write.
    std::vector<double> autosave_ms;
    size_t most_nodes = 0;
};

// state.range(0): 0 measures the logic alone; 1 draws every frame into the full 1080 x 1920
// canvas (as screenshots do); 2 and 3 draw as the game draws its window, 540 x 960 and
// 1080 x 1920: recorded, skipped when unchanged, else replayed over the window's kept layer.
// state.range(1): the seconds of taps in each mode.
void BM_CampTapStorm(benchmark::State& state) {
    const bool draw = state.range(0) != 0;
    const RenderTarget target = state.range(0) >= 2 ? RenderTarget::Window : RenderTarget::Canvas;
    const int frames_per_mode = static_cast<int>(state.range(1)) * 60;
    auto platform = headless_platform(state, window_for(state.range(0)));
    if (!platform) {
        return;
    }
    std::filesystem::path dir = std::filesystem::temp_directory_path() / "gleamore-camp-bench";
    // No away panel covers the target, so the storm's presses are taps.
    write_returning_player(dir, -1);

    StormFigures gold, experience;
    for (auto _ : state) {
        BenchGame game(*platform, dir);
        RecordingRenderer recorded;
        recorded.compare_on(&platform->renderer());
        uint64_t shown = 0;
        double elapsed = 0.0;
        double last_logic_ms = 0.0;
        auto frame = [&] {
            auto start = std::chrono::steady_clock::now();
            game.step(kStep);
            last_logic_ms =
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                    .count();
            if (draw && target == RenderTarget::Canvas) {
                game.drawer.draw(game.tree, target, elapsed);
                platform->present();
            } else if (draw) {
                game.drawer.draw_into(recorded, game.tree, target, elapsed);
                if (recorded.fingerprint() != shown) {
                    shown = recorded.fingerprint();
                    recorded.replay(platform->renderer());
                    platform->present();
                }
            }
            elapsed += kStep;
        };
        for (int i = 0; i < 90; ++i) {
            frame();
        }
        auto* camp = dynamic_cast<TapperMenu*>(game.root->instancedMenu());
        if (!camp || !camp->tapper()) {
            state.SkipWithError("the Camp did not open");
            return;
        }
        auto storm = [&](StormFigures& out) {
            for (int f = 0; f < frames_per_mode; ++f) {
                if (f % kFramesPerTap == 0) {
                    Vec2 at{400.0 + (f * 37) % 300, 760.0 + (f * 53) % 300};
                    game.tree.push_input(InputEvent::mouse_button(at, true));
                    game.tree.push_input(InputEvent::mouse_button(at, false));
                }
                const int64_t autosaves_before = game.root->autosave_writes();
                auto start = std::chrono::steady_clock::now();
                frame();
                auto end = std::chrono::steady_clock::now();
                out.frame_ms.push_back(
                    std::chrono::duration<double, std::milli>(end - start).count());
                if (game.root->autosave_writes() != autosaves_before && out.frame_ms.size() >= 2) {
                    out.autosave_ms.push_back(out.frame_ms[out.frame_ms.size() - 2]);
                    out.autosave_ms.push_back(out.frame_ms.back());
                }
                out.logic_ms.push_back(last_logic_ms);
                out.most_nodes = std::max(out.most_nodes, game.tree.node_count());
            }
        };
        storm(gold);
        camp->tapper()->_on_toggle_exp_button_pressed();
        storm(experience);
        state.counters["taps"] = static_cast<double>(game.root->player_data.total_camp_tap_count);
        state.counters["text_cache_kib"] = static_cast<double>(game.drawer.text().bytes()) / 1024.0;
        if (auto* sdl = dynamic_cast<SdlRenderer*>(&platform->renderer())) {
            state.counters["textures"] = static_cast<double>(sdl->cached_textures());
        }
        const auto& replays = recorded.replay_figures();
        if (replays.frames > 0) {
            state.counters["replayed_frames"] = static_cast<double>(replays.frames);
            state.counters["layers_built"] = static_cast<double>(replays.layers_built);
            state.counters["frames_on_layer"] = static_cast<double>(replays.frames_on_layer);
            state.counters["overlays_built"] = static_cast<double>(replays.overlays_built);
            state.counters["frames_with_overlay"] =
                static_cast<double>(replays.frames_with_overlay);
            state.counters["frames_over_last"] = static_cast<double>(replays.frames_over_last);
            state.counters["draws_per_replay"] =
                static_cast<double>(replays.commands_drawn) / static_cast<double>(replays.frames);
        }
    }
    for (auto [mode, figures] : {std::pair{"gold", &gold}, {"xp", &experience}}) {
        std::string m(mode);
        state.counters[m + "_logic_median_ms"] = percentile(figures->logic_ms, 0.5);
        state.counters[m + "_logic_p99_ms"] = percentile(figures->logic_ms, 0.99);
        if (draw) {
            state.counters[m + "_frame_median_ms"] = percentile(figures->frame_ms, 0.5);
            state.counters[m + "_frame_p99_ms"] = percentile(figures->frame_ms, 0.99);
        }
        state.counters[m + "_max_nodes"] = static_cast<double>(figures->most_nodes);
        state.counters[m + "_autosaves"] = static_cast<double>(figures->autosave_ms.size() / 2);
        if (!figures->autosave_ms.empty()) {
            state.counters[m + "_autosave_frame_max_ms"] =
                *std::max_element(figures->autosave_ms.begin(), figures->autosave_ms.end());
        }
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_CampTapStorm)
    ->ArgNames({"target", "seconds"})
    ->Args({0, 60})
    ->Args({1, 10})
    ->Args({2, 60})
    ->Args({3, 10})
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

}  // namespace
}  // namespace gleam
