// One Camp frame drawn in full, through SDL's software renderer and through the GL renderer on
// the machine's GL ES 2 (llvmpipe where there is no GPU), into the 540 x 960 window and into the
// 1080 x 1920 canvas. GL frames end with glFinish, so the time is the drawing's, not the queue's.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "bench/bench_game.h"
#include "engine/draw/canvas_drawer.h"
#include "engine/scene_tree.h"
#include "engine/time/manual_clock.h"
#include "engine/world/world.h"
#include "game/art/art_registry.h"
#include "game/core/master_node.h"
#include "game/core/services.h"
#include "game/screens/game_screens.h"
#include "platform/gl/gl_renderer.h"
#include "platform/sdl/sdl_platform.h"
#include "tests/gl/egl_context.h"

namespace gleam {
namespace {

// state.range(0): 0 SDL, 1 GL. state.range(1): 0 the window, 1 the canvas.
void BM_CampFrame(benchmark::State& state) {
    const bool use_gl = state.range(0) == 1;
    const RenderTarget target = state.range(1) == 0 ? RenderTarget::Window : RenderTarget::Canvas;
    auto platform = headless_platform(state);
    if (!platform) {
        return;
    }
    std::string error;
    std::unique_ptr<testing::EglContext> context;
    std::unique_ptr<GlRenderer> gl;
    if (use_gl) {
        context = testing::EglContext::create(540, 960, testing::EglContext::Api::Gles2, error);
        gl = context ? GlRenderer::create(error) : nullptr;
        if (!gl) {
            state.SkipWithError(("no GL renderer: " + error).c_str());
            return;
        }
        gl->set_drawable_size(540, 960);
    }
    Renderer& renderer = use_gl ? static_cast<Renderer&>(*gl) : platform->renderer();

    std::filesystem::path dir = std::filesystem::temp_directory_path() / "gleamore-gl-bench";
    write_returning_player(dir, -1);

    ArtRegistry art;
    World world;
    world.set_clock(std::make_unique<ManualClock>());
    world.set_fonts(platform->fonts());
    world.set_image_provider([&art](std::string_view name) { return art.get(name); });
    world.set_data_dir(dir.string());
    world.random().fix_seed(5);
    SceneTree tree(world);
    CanvasDrawer drawer(renderer, platform->fonts());
    install_services(tree.root());
    tree.root().add_child(std::make_unique<MasterNode>(game_screens()));
    for (int i = 0; i < 90; ++i) {
        world.manual_clock()->advance(1.0 / 60.0);
        tree.frame(1.0 / 60.0);
    }
    double elapsed = 0.0;
    for (auto _ : state) {
        drawer.draw(tree, target, elapsed);
        if (use_gl) {
            glFinish();
        } else {
            platform->present();
        }
        elapsed += 1.0 / 60.0;
    }
    state.counters["draws"] = static_cast<double>(renderer.draw_calls());
    if (gl) {
        state.counters["gl_draws"] = static_cast<double>(gl->gl_draws());
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_CampFrame)
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->ArgNames({"gl", "canvas"})
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace gleam
