#include <gtest/gtest.h>

#include <memory>

#include "engine/render/recording_renderer.h"
#include "platform/sdl/sdl_renderer.h"
#include "tests/platform/headless_sdl.h"

namespace gleam {
namespace {

ImageRef picture(int w, int h, Color c, bool soft_edge) {
    auto image = std::make_shared<Image>(w, h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            Color p = c;
            if (soft_edge && (x == 0 || y == 0)) {
                p.a = 0.5f;
            }
            image->set_pixel(x, y, p);
        }
    }
    return image;
}

// Scenery that moves now and then, panels, clipped text and a sprite that moves every frame.
struct Scene {
    ImageRef backdrop = picture(54, 96, Color::rgb8(40, 90, 60), false);
    ImageRef panel = picture(30, 10, Color::rgb8(200, 180, 120), true);
    ImageRef hero = picture(8, 8, Color::rgb8(250, 40, 40), true);

    void draw(Renderer& r, int frame) const {
        r.begin_frame(RenderTarget::Window, Color::rgb8(10, 10, 10));
        double scroll = frame < 12 ? 0.0 : 3.0;  // the scenery moves once
        r.draw_image(backdrop, {{0, 0}, {54, 96}}, {{-scroll, 0}, {1080, 1920}}, {}, Color{},
                     Filter::Nearest);
        r.fill_rect({{0, 1700}, {1080, 220}}, {}, Color{0.0f, 0.0f, 0.0f, 0.4f});
        r.push_clip({{100, 100}, {500, 300}});
        r.draw_image(panel, {{0, 0}, {30, 10}}, {{50, 150}, {700, 200}}, {}, Color{},
                     Filter::Linear);
        r.pop_clip();
        r.fill_gradient({{0, 0}, {1080, 80}}, {},
                        std::array<Color, 4>{Color::rgb8(0, 0, 0), Color::rgb8(0, 0, 0),
                                             Color::rgb8(90, 0, 0), Color::rgb8(90, 0, 0)}
                            .data());
        Transform2D spin = Transform2D::make({540.0 + 7.0 * frame, 900.0}, 0.1 * frame, {4, 4});
        r.draw_image(hero, {{0, 0}, {8, 8}}, {{-4, -4}, {8, 8}}, spin, Color{1, 1, 1, 0.8f},
                     Filter::Nearest);
        r.push_clip({{0, 400}, {1080, 1000}});
        r.draw_polyline({{100.0, 1200.0}, {300.0 + frame, 1300.0}, {500.0, 1250.0}}, 12.0,
                        Color::rgb8(255, 255, 0));
        r.pop_clip();
        // Over the moving things: must be drawn after them every frame.
        r.fill_rect({{500, 880}, {200, 40}}, {}, Color{0.2f, 0.2f, 0.9f, 0.6f});
        // Clear of them: may be kept in the layer.
        r.draw_image(panel, {{0, 0}, {30, 10}}, {{0, 1750}, {1080, 170}}, {}, Color{},
                     Filter::Linear);
        r.push_clip({{0, 1800}, {500, 100}});
        r.fill_rect({{20, 1780}, {900, 60}}, {}, Color{0.9f, 0.9f, 0.2f, 0.5f});
        r.pop_clip();
        r.end_frame();
    }
};

// Each frame through the kept layer must look exactly like the same frame drawn in full.
TEST(SdlLayer, FramesOnAKeptLayerMatchFramesDrawnInFull) {
    SdlOptions options;
    options.window_width = 300;  // a letterboxed window: bars at the top and bottom
    options.window_height = 700;
    auto platform = make_headless_sdl(options);
    ASSERT_NE(platform, nullptr);
    auto& sdl = dynamic_cast<SdlRenderer&>(platform->renderer());
    Scene scene;
    RecordingRenderer frame;
    for (int f = 0; f < 40; ++f) {
        SCOPED_TRACE(f);
        scene.draw(frame, f);
        frame.replay(sdl);
        Image layered = sdl.read_window();
        scene.draw(sdl, f);
        Image full = sdl.read_window();
        ASSERT_GT(full.width, 0);
        ASSERT_EQ(layered.rgba, full.rgba);
    }
    const auto& figures = frame.replay_figures();
    EXPECT_EQ(figures.layers_built, 2u) << "once at the start and once after the scenery moved";
    EXPECT_GE(figures.frames_on_layer, 30u);
    EXPECT_EQ(frame.layer_first_commands(), 6u) << "everything up to the moving sprite";
    EXPECT_EQ(frame.layer_last_commands(), 4u) << "the bottom bar and its clipped strip";
}

TEST(SdlLayer, ALostLayerIsDrawnAgainInFull) {
    auto platform = make_headless_sdl();
    ASSERT_NE(platform, nullptr);
    auto& sdl = dynamic_cast<SdlRenderer&>(platform->renderer());
    Scene scene;
    RecordingRenderer frame;
    for (int f = 0; f < 3; ++f) {
        scene.draw(frame, f);
        frame.replay(sdl);
    }
    ASSERT_EQ(frame.replay_figures().frames_on_layer, 1u);
    sdl.forget_textures();
    scene.draw(frame, 3);
    frame.replay(sdl);
    Image layered = sdl.read_window();
    scene.draw(sdl, 3);
    EXPECT_EQ(layered.rgba, sdl.read_window().rgba);
    EXPECT_EQ(frame.replay_figures().layers_built, 2u);
}

}  // namespace
}  // namespace gleam
