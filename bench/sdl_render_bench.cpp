/*
 * Times a fixed, busy scene drawn through the SDL platform's renderer at two targets, and the
 * reading back of a drawn canvas. The scene makes its pictures and transforms once, in its
 * constructor, so a timed frame holds only the draw calls and the present. Both frame benchmarks
 * share one loop and differ only in the target; without a platform nothing is measured.
 */
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/bench_game.h"
#include "platform/sdl/sdl_platform.h"

namespace gleam {
namespace {

// A frame of a busy screen: 500 sprites of one 64 x 64 picture under different transforms and
// 100 text labels whose pictures were rasterised once beforehand.
struct BusyScene {
    explicit BusyScene(SdlPlatform& platform) {
        auto sprite = std::make_shared<Image>(64, 64);
        for (int y = 0; y < 64; ++y) {
            for (int x = 0; x < 64; ++x) {
                // The border is four pixels wide: 0 to 3 and 60 to 63 on both axes.
                bool edge = x < 4 || y < 4 || x > 59 || y > 59;
                sprite->set_pixel(
                    x, y, edge ? Color::rgb8(40, 20, 10) : Color::rgb8(200, 120 + x, 60 + y, 230));
            }
        }
        picture = sprite;
        for (int i = 0; i < 500; ++i) {
            double angle = i * 0.37;
            double scale = 0.6 + (i % 7) * 0.15;
            // The remainders keep centres within 40 to 1039 across and 40 to 1879 down, inside a
            // 1080 x 1920 canvas. Sprite 14 lands at (62, 1874) with scale 0.6, the first of seven
            // sizes up to 1.5.
            sprites.push_back(Transform2D::make({40.0 + (i * 73) % 1000, 40.0 + (i * 131) % 1840},
                                                angle, {scale, scale}));
        }
        for (int i = 0; i < 100; ++i) {
            labels.push_back(platform.fonts().rasterize(
                "Label " + std::to_string(i * 977), {32 + (i % 4) * 8, i % 3 == 0, i % 5 == 0}));
        }
    }

    void draw(Renderer& r, RenderTarget target) const {
        r.begin_frame(target, Color::rgb8(20, 24, 36));
        for (const Transform2D& xf : sprites) {
            // The target rectangle is centred on the origin, so each sprite turns and scales about
            // its own middle.
            r.draw_image(picture, {{0, 0}, {64, 64}}, {{-32, -32}, {64, 64}}, xf, Color{},
                         Filter::Nearest);
        }
        for (size_t i = 0; i < labels.size(); ++i) {
            const ImageRef& label = labels[i];
            Rect2 whole{{0, 0}, {double(label->width), double(label->height)}};
            // Four columns of 25 rows; the integer division picks the row. Label 99 goes to column
            // 3, row 24, at (800, 1844).
            Transform2D at =
                Transform2D::make({20.0 + (i % 4) * 260.0, 20.0 + (i / 4) * 76.0}, 0.0, {1, 1});
            r.draw_image(label, whole, whole, at, Color::rgb8(255, 230, 160), Filter::Linear);
        }
        r.end_frame();
    }

    ImageRef picture;
    std::vector<Transform2D> sprites;
    std::vector<ImageRef> labels;
};

void run_frames(benchmark::State& state, RenderTarget target) {
    auto platform = headless_platform(state);
    if (!platform) {
        return;
    }
    // Declared after the platform, so the scene and its labels are destroyed first.
    BusyScene scene(*platform);
    for (auto _ : state) {
        scene.draw(platform->renderer(), target);
        platform->present();
    }
    state.counters["draws"] = static_cast<double>(platform->renderer().draw_calls());
}

void BM_SdlFrameCanvas1080x1920(benchmark::State& state) {
    run_frames(state, RenderTarget::Canvas);
}
BENCHMARK(BM_SdlFrameCanvas1080x1920)->Unit(benchmark::kMillisecond);

void BM_SdlFrameWindow540x960(benchmark::State& state) {
    run_frames(state, RenderTarget::Window);
}
BENCHMARK(BM_SdlFrameWindow540x960)->Unit(benchmark::kMillisecond);

void BM_SdlReadCanvas(benchmark::State& state) {
    auto platform = headless_platform(state);
    if (!platform) {
        return;
    }
    // One untimed frame gives the canvas something to read; the scene itself is a temporary and is
    // gone before the loop.
    BusyScene(*platform).draw(platform->renderer(), RenderTarget::Canvas);
    for (auto _ : state) {
        Image canvas = platform->renderer().read_canvas();
        benchmark::DoNotOptimize(canvas.rgba.data());
    }
}
BENCHMARK(BM_SdlReadCanvas)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace gleam
