// The Camp left with a shop open over the auto-tapper, as a player leaves it: the tapper keeps
// paying under the shop's panels and the scenery moves in the strip above them. Every pass of the
// game's loop is timed (logic, the frame recorded, and drawn when it changed), at 540 x 960 and at
// 1080 x 1920.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/bench_game.h"
#include "engine/draw/canvas_drawer.h"
#include "engine/render/recording_renderer.h"
#include "engine/scene_tree.h"
#include "engine/ui/control.h"
#include "game/camp/camp_session.h"
#include "game/camp/tap_manager.h"
#include "game/camp/tapper_menu.h"
#include "game/core/master_node.h"
#include "platform/sdl/sdl_platform.h"

namespace gleam {
namespace {

constexpr double kStep = 1.0 / 60.0;

// state.range(0): 2 for the 540 x 960 window, 3 for 1080 x 1920; state.range(1): seconds measured.
void BM_ShopOpenIdle(benchmark::State& state) {
    auto platform = headless_platform(state, window_for(state.range(0)));
    if (!platform) {
        return;
    }
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / "gleamore-shop-bench";
    write_returning_player(dir, -1);

    const int frames = static_cast<int>(state.range(1)) * 60;
    std::vector<double> pass_ms;
    size_t shown_frames = 0;
    double gold_paid = 0.0;
    for (auto _ : state) {
        BenchGame game(*platform, dir);
        RecordingRenderer recorded;
        recorded.compare_on(&platform->renderer());
        uint64_t shown = 0;
        double elapsed = 0.0;
        auto frame = [&] {
            game.step(kStep);
            game.drawer.draw_into(recorded, game.tree, RenderTarget::Window, elapsed);
            elapsed += kStep;
            if (recorded.fingerprint() == shown) {
                return false;
            }
            shown = recorded.fingerprint();
            recorded.replay(platform->renderer());
            platform->present();
            return true;
        };
        for (int i = 0; i < 60; ++i) {
            frame();
        }
        auto* camp = dynamic_cast<TapperMenu*>(game.root->instancedMenu());
        TapManager* tapper = camp ? camp->tapper() : nullptr;
        auto* shop_button = tapper ? tapper->find_as<Control>("ShopsButton") : nullptr;
        if (!shop_button) {
            state.SkipWithError("the Camp did not open");
            return;
        }
        if (!tapper->session().autoToggled()) {
            tapper->_on_toggle_auto_gain_pressed();
        }
        const Vec2 at = shop_button->global_rect().center();
        game.tree.push_input(InputEvent::mouse_button(at, true));
        game.tree.push_input(InputEvent::mouse_button(at, false));
        // The shop slides in and its greeting is said.
        for (int i = 0; i < 180; ++i) {
            frame();
        }
        const double gold_before = game.root->player_data.gold;
        for (int f = 0; f < frames; ++f) {
            const auto start = std::chrono::steady_clock::now();
            shown_frames += frame() ? 1 : 0;
            pass_ms.push_back(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                    .count());
        }
        gold_paid = game.root->player_data.gold - gold_before;
    }
    double total = 0.0;
    for (double ms : pass_ms) {
        total += ms;
    }
    state.counters["pass_mean_ms"] = total / static_cast<double>(pass_ms.size());
    state.counters["pass_median_ms"] = percentile(pass_ms, 0.5);
    state.counters["pass_p99_ms"] = percentile(pass_ms, 0.99);
    state.counters["shown_per_s"] =
        static_cast<double>(shown_frames) / static_cast<double>(state.range(1));
    state.counters["gold_paid"] = gold_paid;
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_ShopOpenIdle)
    ->ArgNames({"target", "seconds"})
    ->Args({2, 20})
    ->Args({3, 10})
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

}  // namespace
}  // namespace gleam
