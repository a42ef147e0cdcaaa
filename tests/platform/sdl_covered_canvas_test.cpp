#include <gtest/gtest.h>

#include <memory>

#include "engine/render/recording_renderer.h"
#include "platform/sdl/sdl_renderer.h"
#include "tests/platform/headless_sdl.h"

namespace gleam {
namespace {

ImageRef picture(int w, int h, Color c, bool soft_left_edge) {
    auto image = std::make_shared<Image>(w, h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            Color p = c;
            if (soft_left_edge && x == 0) {
                p.a = 0.5f;
            }
            image->set_pixel(x, y, p);
        }
    }
    return image;
}

// Scenery laid as the game lays it under everything: two pictures side by side across the
// canvas, which together may or may not paint every pixel of it opaque.
struct Scenery {
    const char* name;
    double second_x;  // the first starts at -200; both are 700 units wide
    double height;
    float alpha;
    bool soft_edge;
};
constexpr Scenery kSceneries[] = {
    {"pictures that meet", 500, 1920, 1.0f, false},  {"a gap between them", 520, 1920, 1.0f, false},
    {"short of the bottom", 500, 1800, 1.0f, false}, {"faded", 500, 1920, 0.9f, false},
    {"a soft edge", 500, 1920, 1.0f, true},
};

struct Scene {
    ImageRef opaque = picture(35, 96, Color::rgb8(40, 90, 60), false);
    ImageRef soft = picture(35, 96, Color::rgb8(40, 90, 60), true);
    ImageRef hero = picture(8, 8, Color::rgb8(250, 40, 40), false);
    ImageRef panel = picture(20, 20, Color::rgb8(120, 100, 60), false);

    // A sprite that crosses the gap and the strip at the bottom and peeks out under a panel,
    // and fills that move on, one across a panel's edge. Opaque panels, a fill and a picture,
    // hide the scenery where they lie; a see-through one and one cut by a clip hide nothing.
    void draw(Renderer& r, const Scenery& s, int frame) const {
        r.begin_frame(RenderTarget::Window, Color::rgb8(10, 10, 10));
        for (double x : {-200.0, s.second_x}) {
            r.draw_image(s.soft_edge ? soft : opaque, {{0, 0}, {35, 96}}, {{x, 0}, {700, s.height}},
                         {}, Color{1.0f, 1.0f, 1.0f, s.alpha}, Filter::Nearest);
        }
        r.draw_image(hero, {{0, 0}, {8, 8}},
                     {{420.0 + 20.0 * frame, 1760.0 + 10.0 * (frame % 4)}, {120, 120}}, {}, Color{},
                     Filter::Nearest);
        r.fill_rect({{100.0 + 30.0 * frame, 300}, {80, 80}}, {}, Color{0.9f, 0.3f, 0.1f, 0.7f});
        r.fill_rect({{300.0 + 25.0 * frame, 160}, {90, 90}}, {}, Color{0.2f, 0.8f, 0.9f, 0.8f});
        r.fill_rect({{0, 0}, {1080, 200}}, {}, Color::rgb8(30, 20, 40));
        r.draw_image(panel, {{0, 0}, {20, 20}}, {{150, 1500}, {700, 330}}, {}, Color{},
                     Filter::Nearest);
        r.fill_rect({{600, 900}, {400, 300}}, {}, Color{0.1f, 0.1f, 0.3f, 0.6f});
        r.push_clip({{0, 1000}, {1080, 100}});
        r.fill_rect({{200, 950}, {600, 300}}, {}, Color::rgb8(90, 60, 20));
        r.pop_clip();
        r.end_frame();
    }
};

void fill_window(SdlRenderer& sdl, Color c) {
    sdl.begin_frame(RenderTarget::Window, c);
    sdl.end_frame();
}

// 0.28 window pixels to a canvas unit, and bars whose edges fall past the middle of a pixel, so
// the canvas's clip rounds its first row where its fill truncates it; and the default window.
constexpr int kWindows[][2] = {{300, 701}, {540, 960}};

// A frame whose scenery covers the canvas skips the canvas's clear, and draws the scenery only
// where no opaque panel hides it; drawn over a window left in another colour, every frame,
// covered or not, must still look as drawn in full.
TEST(SdlCoveredCanvas, FramesOverSceneryLookDrawnInFull) {
    const Scene scene;
    for (const auto& size : kWindows) {
        SdlOptions options;
        options.window_width = size[0];
        options.window_height = size[1];
        auto platform = make_headless_sdl(options);
        ASSERT_NE(platform, nullptr);
        auto& sdl = dynamic_cast<SdlRenderer&>(platform->renderer());
        for (const Scenery& s : kSceneries) {
            SCOPED_TRACE(::testing::Message() << size[0] << "x" << size[1] << ", " << s.name);
            for (int f = 0; f < 6; ++f) {
                SCOPED_TRACE(f);
                fill_window(sdl, Color::rgb8(200, 0, 200));
                RecordingRenderer fresh;  // nothing shown yet: drawn in full
                fresh.compare_on(&sdl);
                scene.draw(fresh, s, f);
                fresh.replay(sdl);
                const Image replayed = sdl.read_window();
                fill_window(sdl, Color::rgb8(0, 200, 0));
                scene.draw(sdl, s, f);
                ASSERT_EQ(replayed.rgba, sdl.read_window().rgba);
            }
        }
    }
}

// The same for the changes drawn alone over the last frame: each area is cleared unless the
// scenery covers it, and gets the scenery where no panel hides it.
TEST(SdlCoveredCanvas, ChangesOverSceneryDrawnOverTheLastFrameLookDrawnInFull) {
    const Scene scene;
    for (const auto& size : kWindows) {
        SdlOptions options;
        options.window_width = size[0];
        options.window_height = size[1];
        auto platform = make_headless_sdl(options);
        ASSERT_NE(platform, nullptr);
        auto& sdl = dynamic_cast<SdlRenderer&>(platform->renderer());
        for (const Scenery& s : kSceneries) {
            SCOPED_TRACE(::testing::Message() << size[0] << "x" << size[1] << ", " << s.name);
            RecordingRenderer frame;
            frame.compare_on(&sdl);
            for (int f = 0; f < 8; ++f) {
                SCOPED_TRACE(f);
                scene.draw(frame, s, f);
                frame.replay(sdl);
                const Image over_last = sdl.read_window();
                fill_window(sdl, Color::rgb8(200, 0, 200));
                scene.draw(sdl, s, f);
                ASSERT_EQ(over_last.rgba, sdl.read_window().rgba);
            }
            EXPECT_GE(frame.replay_figures().frames_over_last, 6u);
        }
    }
}

}  // namespace
}  // namespace gleam
