#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>
#include <numbers>
#include <optional>
#include <utility>
#include <vector>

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

// Bars at the top and bottom, and 0.28 window pixels to a canvas unit: nothing lands on whole
// pixels by chance.
std::unique_ptr<SdlPlatform> letterboxed_window() {
    SdlOptions options;
    options.window_width = 300;
    options.window_height = 700;
    return make_headless_sdl(options);
}

// A frame recorded and replayed, then the same frame drawn straight: the window's two pictures.
std::pair<Image, Image> replayed_and_drawn(SdlRenderer& sdl, RecordingRenderer& frame,
                                           const std::function<void(Renderer&)>& draw) {
    draw(frame);
    frame.replay(sdl);
    Image replayed = sdl.read_window();
    draw(sdl);
    return {std::move(replayed), sdl.read_window()};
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
    auto platform = letterboxed_window();
    ASSERT_NE(platform, nullptr);
    auto& sdl = dynamic_cast<SdlRenderer&>(platform->renderer());
    Scene scene;
    RecordingRenderer frame;
    for (int f = 0; f < 40; ++f) {
        SCOPED_TRACE(f);
        auto [layered, full] =
            replayed_and_drawn(sdl, frame, [&](Renderer& r) { scene.draw(r, f); });
        ASSERT_GT(full.width, 0);
        ASSERT_EQ(layered.rgba, full.rgba);
    }
    const auto& figures = frame.replay_figures();
    EXPECT_EQ(figures.layers_built, 2u) << "once at the start and once after the scenery moved";
    EXPECT_GE(figures.frames_on_layer, 30u);
    EXPECT_EQ(frame.layer_first_commands(), 6u) << "everything up to the moving sprite";
    EXPECT_EQ(frame.layer_last_commands(), 4u) << "the bottom bar and its clipped strip";
}

// A full-size window keeps no layer (another 8 MB): its frames, drawn in full instead, look
// exactly as before.
TEST(SdlLayer, AFullSizeWindowKeepsNoLayer) {
    SdlOptions options;
    options.window_width = 1080;
    options.window_height = 1920;
    auto platform = make_headless_sdl(options);
    ASSERT_NE(platform, nullptr);
    auto& sdl = dynamic_cast<SdlRenderer&>(platform->renderer());
    Scene scene;
    RecordingRenderer frame;
    for (int f = 0; f < 16; ++f) {
        SCOPED_TRACE(f);
        auto [replayed, full] =
            replayed_and_drawn(sdl, frame, [&](Renderer& r) { scene.draw(r, f); });
        ASSERT_EQ(full.width, 1080);
        ASSERT_EQ(replayed.rgba, full.rgba);
    }
    const auto& figures = frame.replay_figures();
    EXPECT_EQ(figures.layers_built, 0u);
}

// Panels as the interface draws them: a shadow, a solid border, a see-through inside and a
// faint top edge, in shades that round differently; nothing lands on whole pixels.
void draw_panels(Renderer& r, int frame) {
    r.begin_frame(RenderTarget::Window, Color::rgb8(10, 10, 10));
    const double shift = 0.37 * frame;
    for (int i = 0; i < 12; ++i) {
        const float k = static_cast<float>(i) / 11.0f;
        const Rect2 box{{30.0 + 80.0 * i + shift, 100.0 + 140.0 * i}, {400.0 - 13.0 * i, 117.0}};
        r.fill_rect({box.position + Vec2{8, 8}, box.size}, {}, Color{0, 0, 0, 0.35f});
        r.fill_rect(box, {}, Color{0.05f + 0.9f * k, 0.04f, 0.07f + 0.5f * k, 1.0f});
        const Rect2 inner{box.position + Vec2{6, 6}, box.size - Vec2{12, 12}};
        r.fill_rect(inner, {}, Color{0.16f, 0.13f + 0.8f * k, 0.2f, 0.06f + 0.09f * i});
        r.fill_rect({inner.position, {inner.size.x, 6}}, {}, Color{1, 1, 1, 0.10f});
    }
    r.end_frame();
}

// A see-through fill inside a solid one is written solid in the colour SDL's blending gives:
// the frames must be the same pixels as fills blended one by one.
TEST(SdlLayer, FillsOnASolidFillLookAsIfBlended) {
    auto platform = letterboxed_window();
    ASSERT_NE(platform, nullptr);
    auto& sdl = dynamic_cast<SdlRenderer&>(platform->renderer());
    RecordingRenderer frame;
    frame.compare_on(&sdl);
    for (int f = 0; f < 6; ++f) {
        SCOPED_TRACE(f);
        auto [replayed, blended] =
            replayed_and_drawn(sdl, frame, [&](Renderer& r) { draw_panels(r, f); });
        ASSERT_GT(blended.width, 0);
        ASSERT_EQ(replayed.rgba, blended.rgba);
    }
}

// A turned or mirrored picture lands where its transform puts it: each quarter of it has its
// middle there, and covers as many pixels as it should.
TEST(SdlLayer, TurnedAndMirroredPicturesLandWhereTheirTransformPutsThem) {
    SdlOptions options;
    options.window_width = 540;
    options.window_height = 960;
    auto platform = make_headless_sdl(options);
    ASSERT_NE(platform, nullptr);
    auto& sdl = dynamic_cast<SdlRenderer&>(platform->renderer());
    const Color red = Color::rgb8(255, 0, 0);
    const Color blue = Color::rgb8(0, 0, 255);
    const Color green = Color::rgb8(0, 255, 0);
    auto image = std::make_shared<Image>(16, 8);
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 16; ++x) {
            image->set_pixel(x, y, y >= 4 ? green : x < 8 ? red : blue);
        }
    }
    const Rect2 dst{{-200, -100}, {400, 200}};
    struct Case {
        double turn;
        Vec2 scale;
    };
    for (Case c :
         {Case{0.3, {1, 1}}, Case{std::numbers::pi / 2, {1, 1}}, Case{2.5, {1, 1}},
          Case{0.0, {-1, 1}}, Case{0.0, {1, -1}}, Case{0.4, {1.5, 0.7}}, Case{-1.1, {-0.8, 1.2}}}) {
        SCOPED_TRACE(::testing::Message() << c.turn << " " << c.scale.x << "," << c.scale.y);
        const Transform2D xform = Transform2D::make({540, 960}, c.turn, c.scale);
        sdl.begin_frame(RenderTarget::Window, Color::rgb8(0, 0, 0));
        sdl.draw_image(image, {{0, 0}, {16, 8}}, dst, xform, Color{}, Filter::Nearest);
        sdl.end_frame();
        const Image shot = sdl.read_window();
        ASSERT_EQ(shot.width, 540);
        struct Quarter {
            Color colour;
            Vec2 middle;  // local
            double area;  // local
        };
        for (Quarter q :
             {Quarter{red, {-100, -50}, 200 * 100}, Quarter{blue, {100, -50}, 200 * 100},
              Quarter{green, {0, 50}, 400 * 100}}) {
            Vec2 sum;
            double count = 0;
            for (int y = 0; y < shot.height; ++y) {
                for (int x = 0; x < shot.width; ++x) {
                    const Color p = shot.pixel(x, y);
                    if (p.r == q.colour.r && p.g == q.colour.g && p.b == q.colour.b) {
                        sum = sum + Vec2{x + 0.5, y + 0.5};
                        ++count;
                    }
                }
            }
            const double expected = q.area * std::abs(c.scale.x * c.scale.y) * 0.25;
            EXPECT_NEAR(count, expected, expected * 0.08);
            ASSERT_GT(count, 0);
            const Vec2 middle = xform.apply(q.middle) * 0.5;
            EXPECT_NEAR(sum.x / count, middle.x, 1.5);
            EXPECT_NEAR(sum.y / count, middle.y, 1.5);
        }
    }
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

int largest_difference(const Image& a, const Image& b) {
    int largest = 0;
    for (size_t i = 0; i < a.rgba.size() && i < b.rgba.size(); ++i) {
        largest = std::max(largest, std::abs(int(a.rgba[i]) - int(b.rgba[i])));
    }
    return largest;
}

// Scenery that scrolls every frame under translucent panels, soft pictures and clipped text that
// stay put: the panels are laid over the scenery as one kept picture.
void draw_panels_over_scrolling_scenery(Renderer& r, const Scene& scene, int frame,
                                        int panels = 4) {
    r.begin_frame(RenderTarget::Window, Color::rgb8(10, 10, 10));
    r.draw_image(scene.backdrop, {{0, 0}, {54, 96}}, {{-2.0 * frame, 0}, {1080, 1920}}, {}, Color{},
                 Filter::Nearest);
    r.draw_image(scene.backdrop, {{0, 0}, {54, 96}}, {{1080 - 2.0 * frame, 0}, {1080, 1920}}, {},
                 Color{}, Filter::Nearest);
    for (int i = 0; i < panels; ++i) {
        double y = 100.0 + 1680.0 / panels * i;
        r.fill_rect({{60, y + 8}, {960, 360}}, {}, Color{0.0f, 0.0f, 0.0f, 0.35f});
        r.fill_rect({{52, y}, {960, 360}}, {}, Color::rgb8(90, 60, 30));
        r.fill_rect({{58, y + 6}, {948, 348}}, {}, Color{0.2f, 0.15f, 0.1f, 0.85f - 0.2f * i});
        r.push_clip({{80, y + 20}, {600, 200}});
        r.draw_image(scene.panel, {{0, 0}, {30, 10}}, {{40, y + 40}, {700, 150}}, {},
                     Color{1.0f, 1.0f, 1.0f, 0.7f}, Filter::Linear);
        r.pop_clip();
        r.draw_image(scene.hero, {{0, 0}, {8, 8}}, {{700, y + 200}, {96, 96}}, {},
                     Color{1.0f, 0.9f, 0.9f, 0.6f}, Filter::Nearest);
    }
    r.end_frame();
}

// Laying the kept panels over the scenery rounds colours differently from blending each panel in
// turn, by a step or two of 255; the tolerance allows for that and nothing more.
TEST(SdlLayer, PanelsLaidOverMovingSceneryLookAsIfDrawnInFull) {
    auto platform = letterboxed_window();
    ASSERT_NE(platform, nullptr);
    auto& sdl = dynamic_cast<SdlRenderer&>(platform->renderer());
    Scene scene;
    RecordingRenderer frame;
    frame.compare_on(&sdl);
    int largest = 0;
    for (int f = 0; f < 20; ++f) {
        SCOPED_TRACE(f);
        auto [laid, full] = replayed_and_drawn(
            sdl, frame, [&](Renderer& r) { draw_panels_over_scrolling_scenery(r, scene, f); });
        ASSERT_GT(full.width, 0);
        largest = std::max(largest, largest_difference(laid, full));
    }
    EXPECT_LE(largest, 3);
    const auto& figures = frame.replay_figures();
    EXPECT_EQ(figures.overlays_built, 1u);
    // The scenery lands on a new pixel every other frame; in between the frame is unchanged. Only
    // the first few frames, before anything has stayed put, are drawn in full.
    EXPECT_GE(figures.frames_with_overlay, 9u);
    EXPECT_GE(figures.frames_with_overlay + figures.frames_on_layer + figures.frames_over_last,
              17u);
}

// At full size an overlay is a window-sized picture of 8 MB and a pass over 2 million pixels: a
// few panels are drawn each frame instead, many are still kept, and both look as drawn in full.
TEST(SdlLayer, AFullSizeWindowKeepsOnlyAnOverlayOfManyPanels) {
    SdlOptions options;
    options.window_width = 1080;
    options.window_height = 1920;
    auto platform = make_headless_sdl(options);
    ASSERT_NE(platform, nullptr);
    auto& sdl = dynamic_cast<SdlRenderer&>(platform->renderer());
    Scene scene;
    for (auto [panels, overlays] : {std::pair{4, 0u}, {16, 1u}}) {
        SCOPED_TRACE(panels);
        RecordingRenderer frame;
        int largest = 0;
        for (int f = 0; f < 20; ++f) {
            SCOPED_TRACE(f);
            auto [laid, full] = replayed_and_drawn(sdl, frame, [&](Renderer& r) {
                draw_panels_over_scrolling_scenery(r, scene, f, panels);
            });
            largest = std::max(largest, largest_difference(laid, full));
        }
        EXPECT_LE(largest, 3);
        EXPECT_EQ(frame.replay_figures().overlays_built, overlays);
    }
}

// The same with a portrait on the first panel that turns every few frames: the panels after it
// stay in the overlay, which does not keep taking the portrait in only to lose it again.
TEST(SdlLayer, APanelPartThatChangesNowAndThenStaysOutOfTheOverlay) {
    auto platform = letterboxed_window();
    ASSERT_NE(platform, nullptr);
    auto& sdl = dynamic_cast<SdlRenderer&>(platform->renderer());
    Scene scene;
    RecordingRenderer frame;
    frame.compare_on(&sdl);
    auto draw = [&](Renderer& r, int f) {
        r.begin_frame(RenderTarget::Window, Color::rgb8(10, 10, 10));
        // Scenery that wraps around, so the whole window moves in every frame.
        const double x = -8.0 * (f % 135);
        r.draw_image(scene.backdrop, {{0, 0}, {54, 96}}, {{x, 0}, {1080, 1920}}, {}, Color{},
                     Filter::Nearest);
        r.draw_image(scene.backdrop, {{0, 0}, {54, 96}}, {{x + 1080, 0}, {1080, 1920}}, {}, Color{},
                     Filter::Nearest);
        // See-through panels: the scenery moves under the whole of them.
        for (int i = 0; i < 6; ++i) {
            double y = 100.0 + 300.0 * i;
            r.fill_rect({{52, y}, {960, 260}}, {}, Color::rgb8(90, 60, 30, 240));
            r.draw_image(scene.panel, {{0, 0}, {30, 10}}, {{80, y + 40}, {700, 150}}, {},
                         Color{1.0f, 1.0f, 1.0f, 0.7f}, Filter::Linear);
            if (i == 0) {
                r.draw_image(scene.hero, {{0, 0}, {8, 8}}, {{800, y + 100}, {96, 96}}, {},
                             Color{1.0f, 1.0f, 1.0f, (f / 5) % 2 == 0 ? 1.0f : 0.5f},
                             Filter::Nearest);
            }
        }
        r.end_frame();
    };
    int largest = 0;
    for (int f = 0; f < 120; ++f) {
        SCOPED_TRACE(f);
        auto [laid, full] = replayed_and_drawn(sdl, frame, [&](Renderer& r) { draw(r, f); });
        largest = std::max(largest, largest_difference(laid, full));
    }
    EXPECT_LE(largest, 3);
    EXPECT_GE(frame.replay_figures().frames_with_overlay, 100u);
}

// Each frame replayed over the last one, then drawn afresh on a window cleared to another colour,
// so a pixel that drawing only where the frame changed left wrong shows up; the window then holds
// the frame drawn in full, and the next change goes over it.
void expect_drawn_over_last_as_in_full(SdlRenderer& sdl, RecordingRenderer& frame, int frames,
                                       const std::function<void(Renderer&, int)>& draw) {
    for (int f = 0; f < frames; ++f) {
        SCOPED_TRACE(f);
        draw(frame, f);
        frame.replay(sdl);
        Image over_last = sdl.read_window();
        sdl.begin_frame(RenderTarget::Window, Color::rgb8(200, 0, 200));
        sdl.end_frame();
        draw(sdl, f);
        ASSERT_EQ(over_last.rgba, sdl.read_window().rgba);
    }
}

// A label that fades and a sprite that steps, next to a stretched picture, clipped text and a
// line: each frame changes a small part of the window, which is drawn alone over the last frame.
void draw_small_changes(Renderer& r, const Scene& scene, int frame) {
    r.begin_frame(RenderTarget::Window, Color::rgb8(10, 10, 10));
    r.draw_image(scene.backdrop, {{0, 0}, {54, 96}}, {{0, 0}, {1080, 1920}}, {}, Color{},
                 Filter::Nearest);
    r.fill_rect({{40, 300}, {1000, 700}}, {}, Color{0.2f, 0.15f, 0.1f, 0.85f});
    // Stretched, so a clip through it would change how it samples: the change next to it must
    // take it in whole.
    r.draw_image(scene.panel, {{0, 0}, {30, 10}}, {{100, 400}, {500, 160}}, {},
                 Color{1.0f, 1.0f, 1.0f, 0.9f}, Filter::Linear);
    r.draw_image(scene.hero, {{0, 0}, {8, 8}}, {{560.0 + 12.0 * (frame % 6), 450}, {8, 8}}, {},
                 Color{}, Filter::Nearest);
    r.push_clip({{600, 600}, {300, 200}});
    r.draw_image(scene.panel, {{0, 0}, {30, 10}}, {{550, 620}, {400, 140}}, {},
                 Color{1.0f, 1.0f, 1.0f, 0.2f + 0.04f * static_cast<float>(frame % 10)},
                 Filter::Linear);
    r.pop_clip();
    r.draw_polyline({{100.0, 1200.0}, {400.0, 1300.0}}, 10.0, Color::rgb8(255, 255, 0));
    r.fill_rect({{0, 1700}, {1080, 220}}, {}, Color{0.0f, 0.0f, 0.0f, 0.4f});
    r.end_frame();
}

TEST(SdlLayer, SmallChangesDrawnOverTheLastFrameMatchFramesDrawnInFull) {
    auto platform = letterboxed_window();
    ASSERT_NE(platform, nullptr);
    auto& sdl = dynamic_cast<SdlRenderer&>(platform->renderer());
    Scene scene;
    RecordingRenderer frame;
    frame.compare_on(&sdl);
    expect_drawn_over_last_as_in_full(sdl, frame, 24,
                                      [&](Renderer& r, int f) { draw_small_changes(r, scene, f); });
    EXPECT_GE(frame.replay_figures().frames_over_last, 18u);
}

// A tap storm's frames: pop-ups appear and fade out at two places far apart, so the frames'
// draws come and go in between draws that stay (a panel between the two places, a clipped strip
// and a stretched picture beside them). Each frame is drawn only where it changed, as two areas
// rather than one around both, and still looks drawn in full.
void draw_pop_ups(Renderer& r, const Scene& scene, int frame) {
    r.begin_frame(RenderTarget::Window, Color::rgb8(10, 10, 10));
    r.draw_image(scene.backdrop, {{0, 0}, {54, 96}}, {{0, 0}, {1080, 1920}}, {}, Color{},
                 Filter::Nearest);
    const int oldest = std::max(0, frame - 3 - frame % 3);
    auto fade = [&](int p) { return Color{1, 1, 1, 1.0f - 0.15f * static_cast<float>(frame - p)}; };
    auto place = [&](int p) { return Vec2{150.0 + 37.0 * (p % 4), 500.0 - 9.0 * (frame - p)}; };
    for (int p = oldest; p <= frame; ++p) {
        r.draw_image(scene.hero, {{0, 0}, {8, 8}}, {place(p), {40, 40}}, {}, fade(p),
                     Filter::Nearest);
    }
    r.draw_image(scene.panel, {{0, 0}, {30, 10}}, {{100, 800}, {880, 200}}, {},
                 Color{1.0f, 1.0f, 1.0f, 0.9f}, Filter::Linear);
    for (int p = oldest; p <= frame; p += 2) {
        r.draw_image(scene.hero, {{0, 0}, {8, 8}}, {{-10, -10}, {20, 20}},
                     Transform2D::make(place(p) + Vec2{500, 900}, 0.2 * p, {1, 1}), fade(p),
                     Filter::Nearest);
    }
    r.push_clip({{0, 1500}, {1080, 100}});
    r.fill_rect({{20, 1480}, {900, 60}}, {}, Color{0.9f, 0.9f, 0.2f, 0.5f});
    r.pop_clip();
    r.end_frame();
}

TEST(SdlLayer, PopUpsComingAndGoingAreDrawnWhereTheyAreAlone) {
    auto platform = letterboxed_window();
    ASSERT_NE(platform, nullptr);
    auto& sdl = dynamic_cast<SdlRenderer&>(platform->renderer());
    Scene scene;
    RecordingRenderer frame;
    frame.compare_on(&sdl);
    expect_drawn_over_last_as_in_full(sdl, frame, 16,
                                      [&](Renderer& r, int f) { draw_pop_ups(r, scene, f); });
    const auto& figures = frame.replay_figures();
    ASSERT_GE(figures.frames_over_last, 14u);
    EXPECT_LT(figures.area_over_last / static_cast<double>(figures.frames_over_last),
              0.1 * kCanvasWidth * kCanvasHeight);
}

// Large stretched pictures with soft edges, whole and a frame of a sheet, are kept at their drawn
// size and copied: a small change over one of them redraws only its own area, cutting through
// the picture, and leaves the same pixels as the frame drawn in full.
TEST(SdlLayer, LargeStretchedPicturesCutByASmallChangeLookDrawnInFull) {
    SdlOptions options;
    options.window_width = 1080;
    options.window_height = 1920;
    auto platform = make_headless_sdl(options);
    ASSERT_NE(platform, nullptr);
    auto& sdl = dynamic_cast<SdlRenderer&>(platform->renderer());
    Scene scene;
    const ImageRef sheet = picture(90, 30, Color::rgb8(120, 200, 90), true);
    auto draw = [&](Renderer& r, int frame) {
        r.begin_frame(RenderTarget::Window, Color::rgb8(10, 10, 10));
        r.draw_image(scene.backdrop, {{0, 0}, {54, 96}}, {{0, 0}, {1080, 1920}}, {}, Color{},
                     Filter::Nearest);
        r.draw_image(sheet, {{30, 0}, {30, 30}}, {{100, 200}, {700, 700}}, {}, Color{},
                     Filter::Nearest);
        r.draw_image(scene.panel, {{0, 0}, {30, 10}}, {{40, 1200}, {1000, 420}}, {},
                     Color{1.0f, 1.0f, 1.0f, 0.8f}, Filter::Nearest);
        r.draw_image(scene.hero, {{0, 0}, {8, 8}}, {{300.0 + 11.0 * frame, 880}, {40, 40}}, {},
                     Color{}, Filter::Nearest);
        r.draw_image(scene.hero, {{0, 0}, {8, 8}}, {{500, 1190.0 + 9.0 * frame}, {40, 40}}, {},
                     Color{}, Filter::Nearest);
        r.end_frame();
    };
    RecordingRenderer frame;
    frame.compare_on(&sdl);
    for (int f = 0; f < 10; ++f) {
        SCOPED_TRACE(f);
        draw(frame, f);
        frame.replay(sdl);
        Image over_last = sdl.read_window();
        sdl.begin_frame(RenderTarget::Window, Color::rgb8(200, 0, 200));
        sdl.end_frame();
        draw(sdl, f);
        ASSERT_EQ(over_last.rgba, sdl.read_window().rgba);
    }
    const auto& figures = frame.replay_figures();
    ASSERT_GE(figures.frames_over_last, 8u);
    EXPECT_LT(figures.area_over_last / static_cast<double>(figures.frames_over_last),
              0.05 * kCanvasWidth * kCanvasHeight);
}

// A portrait that changes on a solid fill inside a stretched panel: the fill hides the panel
// there, so the portrait is redrawn alone however a clip would cut the panel's picture.
void draw_portrait_on_panel(Renderer& r, const Scene& scene, int frame) {
    r.begin_frame(RenderTarget::Window, Color::rgb8(10, 10, 10));
    r.draw_image(scene.backdrop, {{0, 0}, {54, 96}}, {{0, 0}, {1080, 1920}}, {}, Color{},
                 Filter::Nearest);
    r.draw_image(scene.panel, {{0, 0}, {30, 10}}, {{20, 200}, {1040, 1500}}, {}, Color{},
                 Filter::Linear);
    r.fill_rect({{30, 216}, {200, 200}}, {}, Color::rgb8(30, 30, 50));
    const double size = 160.0 - 10.0 * (frame % 3);
    // Stretched too: a clip may not cut it, and does not, as it lies well inside the fill.
    r.draw_image(scene.hero, {{0, 0}, {8, 8}}, {{50, 236}, {size, size}}, {}, Color{},
                 Filter::Nearest);
    r.draw_image(scene.panel, {{0, 0}, {30, 10}}, {{100, 600}, {600, 40}}, {},
                 Color{1.0f, 1.0f, 1.0f, 0.6f}, Filter::Linear);
    r.end_frame();
}

TEST(SdlLayer, AChangeOnASolidFillIsDrawnAloneAndMatchesFramesDrawnInFull) {
    for (int width : {300, 540}) {
        SCOPED_TRACE(width);
        SdlOptions options;
        options.window_width = width;
        options.window_height = 700;
        auto platform = make_headless_sdl(options);
        ASSERT_NE(platform, nullptr);
        auto& sdl = dynamic_cast<SdlRenderer&>(platform->renderer());
        Scene scene;
        RecordingRenderer frame;
        frame.compare_on(&sdl);
        expect_drawn_over_last_as_in_full(
            sdl, frame, 12, [&](Renderer& r, int f) { draw_portrait_on_panel(r, scene, f); });
        EXPECT_GE(frame.replay_figures().frames_over_last, 10u);
    }
}

// A shop over moving scenery: the scenery moves, pop-ups come and go under the panel (across two
// of its opaque pieces), another peeks out beside it and a counter ticks on an opaque bar. The
// panel's border rows are stretched soft pictures, which a clip would alter, and a box is drawn
// over the top one. Only the margins around the bar and the panel are scenery to redraw. From
// frame 12 on, only the pop-ups move, and nothing seen changes.
void draw_scenery_around_a_shop(Renderer& r, const Scene& scene, const ImageRef& solid, int frame) {
    r.begin_frame(RenderTarget::Window, Color::rgb8(10, 10, 10));
    const int moving = std::min(frame, 11);
    const double x = -6.0 * moving;
    r.draw_image(scene.backdrop, {{0, 0}, {54, 96}}, {{x, 0}, {1080, 1920}}, {}, Color{},
                 Filter::Nearest);
    r.draw_image(scene.backdrop, {{0, 0}, {54, 96}}, {{x + 1080, 0}, {1080, 1920}}, {}, Color{},
                 Filter::Nearest);
    for (int p = 0; p < 3; ++p) {
        const double rise = 10.0 * ((frame + p) % 5);
        r.draw_image(scene.hero, {{0, 0}, {8, 8}}, {{200.0 + 250.0 * p, 970.0 - rise}, {60, 60}},
                     {}, Color{1, 1, 1, 0.2f * static_cast<float>(1 + (frame + p) % 4)},
                     Filter::Nearest);
    }
    r.draw_image(scene.hero, {{0, 0}, {8, 8}}, {{10.0 + 2.0 * (moving % 4), 900}, {48, 48}}, {},
                 Color{}, Filter::Nearest);
    r.fill_rect({{0, 0}, {1080, 200}}, {}, Color::rgb8(30, 30, 60));
    r.draw_image(scene.hero, {{0, 0}, {8, 8}}, {{500, 60}, {40.0 + 16.0 * (moving % 3), 40}}, {},
                 Color{}, Filter::Nearest);
    r.draw_image(scene.panel, {{0, 0}, {30, 10}}, {{40, 240}, {1000, 24}}, {}, Color{},
                 Filter::Linear);
    r.draw_image(solid, {{0, 0}, {20, 20}}, {{40, 264}, {1000, 736}}, {}, Color{}, Filter::Linear);
    r.draw_image(solid, {{0, 0}, {20, 20}}, {{40, 1000}, {1000, 836}}, {}, Color{}, Filter::Linear);
    r.draw_image(scene.panel, {{0, 0}, {30, 10}}, {{40, 1836}, {1000, 24}}, {}, Color{},
                 Filter::Linear);
    r.draw_image(scene.panel, {{0, 0}, {30, 10}}, {{100, 250}, {300, 80}}, {},
                 Color{1.0f, 1.0f, 1.0f, 0.8f}, Filter::Linear);
    r.end_frame();
}

TEST(SdlLayer, SceneryMovingAroundOpaquePanelsIsRedrawnOnlyWhereItShows) {
    for (auto [width, height] : {std::pair{540, 960}, {1080, 1920}}) {
        SCOPED_TRACE(width);
        SdlOptions options;
        options.window_width = width;
        options.window_height = height;
        auto platform = make_headless_sdl(options);
        ASSERT_NE(platform, nullptr);
        auto& sdl = dynamic_cast<SdlRenderer&>(platform->renderer());
        Scene scene;
        const ImageRef solid = picture(20, 20, Color::rgb8(90, 60, 120), false);
        RecordingRenderer frame;
        frame.compare_on(&sdl);
        expect_drawn_over_last_as_in_full(sdl, frame, 16, [&](Renderer& r, int f) {
            draw_scenery_around_a_shop(r, scene, solid, f);
        });
        const auto& figures = frame.replay_figures();
        ASSERT_GE(figures.frames_over_last, 14u);
        EXPECT_LT(figures.area_over_last / static_cast<double>(figures.frames_over_last),
                  0.2 * kCanvasWidth * kCanvasHeight);
    }
}

// Frames are compared by where their draws land; that is only sound if draws that land alike
// leave the same pixels, for pictures of each kind and for plain and translucent fills.
TEST(SdlLayer, DrawsThatLandAlikeLeaveTheSamePixels) {
    SdlOptions options;
    options.window_width = 270;  // 0.25 pixels per canvas unit
    options.window_height = 480;
    auto platform = make_headless_sdl(options);
    ASSERT_NE(platform, nullptr);
    auto& sdl = dynamic_cast<SdlRenderer&>(platform->renderer());
    const ImageRef soft = picture(12, 7, Color::rgb8(200, 60, 90), true);
    const ImageRef solid = picture(30, 20, Color::rgb8(20, 160, 90), false);
    struct Case {
        const char* what;
        std::function<void(Renderer&, double)> draw;
        std::function<std::optional<Landing>(double)> landing;
    };
    const Rect2 box{{100.0, 200.0}, {240.0, 140.0}};
    auto moved = [box](double d) { return Rect2{box.position + Vec2{d, 0.7 * d}, box.size}; };
    const Color tint{1.0f, 0.9f, 0.8f, 0.75f};
    const Color fill{0.1f, 0.2f, 0.9f, 0.6f};
    const std::vector<Case> cases = {
        {"blended picture, linear",
         [&](Renderer& r, double d) {
             r.draw_image(soft, {{0, 0}, {12, 7}}, moved(d), {}, tint, Filter::Linear);
         },
         [&](double d) {
             return sdl.image_landing(soft, {{0, 0}, {12, 7}}, moved(d), {}, tint);
         }},
        {"opaque picture, nearest",
         [&](Renderer& r, double d) {
             r.draw_image(solid, {{0, 0}, {30, 20}}, moved(d), {}, Color{}, Filter::Nearest);
         },
         [&](double d) {
             return sdl.image_landing(solid, {{0, 0}, {30, 20}}, moved(d), {}, Color{});
         }},
        {"translucent fill", [&](Renderer& r, double d) { r.fill_rect(moved(d), {}, fill); },
         [&](double d) { return sdl.rect_landing(moved(d), {}, fill); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::pair<Landing, Image>> seen;
        int alike = 0;
        for (int step = 0; step < 24; ++step) {
            double d = step * 0.7;
            std::optional<Landing> landing = c.landing(d);
            ASSERT_TRUE(landing.has_value());
            sdl.begin_frame(RenderTarget::Window, Color::rgb8(30, 30, 30));
            c.draw(sdl, d);
            sdl.end_frame();
            Image shot = sdl.read_window();
            for (const auto& [other, other_shot] : seen) {
                if (other == *landing) {
                    ++alike;
                    ASSERT_EQ(shot.rgba, other_shot.rgba) << "offset " << d;
                } else {
                    ASSERT_NE(shot.rgba, other_shot.rgba) << "offset " << d;
                }
            }
            seen.emplace_back(*landing, std::move(shot));
        }
        EXPECT_GT(alike, 0) << "no two offsets landed alike: the case shows nothing";
    }
    // A rotated draw goes through the triangle rasteriser, which keeps sub-pixel positions.
    EXPECT_FALSE(sdl.image_landing(soft, {{0, 0}, {12, 7}}, box, Transform2D::make({}, 0.3, {1, 1}),
                                   Color{}));
}

TEST(SdlLayer, AFrameMovedByLessThanAPixelIsTheSameFrame) {
    auto platform = make_headless_sdl();
    ASSERT_NE(platform, nullptr);
    Scene scene;
    RecordingRenderer exact;
    RecordingRenderer on_screen;
    on_screen.compare_on(&platform->renderer());
    auto fingerprint = [&](RecordingRenderer& r, double label_y) {
        r.begin_frame(RenderTarget::Window, Color::rgb8(10, 10, 10));
        r.draw_image(scene.panel, {{0, 0}, {30, 10}}, {{50, label_y}, {300, 100}}, {}, Color{},
                     Filter::Linear);
        r.fill_rect({{0, label_y}, {1080, 40}}, {}, Color{0.0f, 0.0f, 0.0f, 0.4f});
        return r.fingerprint();
    };
    EXPECT_NE(fingerprint(exact, 400.0), fingerprint(exact, 400.3));
    EXPECT_EQ(fingerprint(on_screen, 400.0), fingerprint(on_screen, 400.3));
    EXPECT_NE(fingerprint(on_screen, 400.0), fingerprint(on_screen, 404.0));
}

// Whatever moves wholly under an opaque panel (a fill or an opaque picture) leaves the frame as
// it was; once it peeks out it is a change, and a replayed frame still looks drawn in full.
TEST(SdlLayer, DrawsHiddenUnderAnOpaquePanelAreNoChange) {
    auto platform = make_headless_sdl();
    ASSERT_NE(platform, nullptr);
    auto& sdl = dynamic_cast<SdlRenderer&>(platform->renderer());
    Scene scene;
    const ImageRef solid = picture(20, 20, Color::rgb8(90, 60, 120), false);
    RecordingRenderer frame;
    frame.compare_on(&sdl);
    auto draw = [&](Renderer& r, Vec2 hero_at, bool picture_cover) {
        r.begin_frame(RenderTarget::Window, Color::rgb8(10, 10, 10));
        r.draw_image(scene.backdrop, {{0, 0}, {54, 96}}, {{0, 0}, {1080, 1920}}, {}, Color{},
                     Filter::Nearest);
        r.push_clip({{0, 0}, {1080, 1200}});
        r.draw_image(scene.hero, {{0, 0}, {8, 8}}, {hero_at, {64, 64}}, {}, Color{},
                     Filter::Nearest);
        r.pop_clip();
        if (picture_cover) {
            r.draw_image(solid, {{0, 0}, {20, 20}}, {{100, 300}, {800, 800}}, {}, Color{},
                         Filter::Linear);
        } else {
            r.fill_rect({{100, 300}, {800, 800}}, {}, Color::rgb8(30, 20, 40));
        }
        r.end_frame();
    };
    for (bool picture_cover : {false, true}) {
        SCOPED_TRACE(picture_cover ? "opaque picture" : "opaque fill");
        draw(frame, {400, 500}, picture_cover);
        const uint64_t hidden = frame.fingerprint();
        draw(frame, {600, 900}, picture_cover);
        EXPECT_EQ(frame.fingerprint(), hidden);
        draw(frame, {60, 500}, picture_cover);
        EXPECT_NE(frame.fingerprint(), hidden);
        auto [replayed, drawn] = replayed_and_drawn(sdl, frame, [&](Renderer& r) {
            draw(r, {600, 900}, picture_cover);
        });
        EXPECT_EQ(replayed.rgba, drawn.rgba);
    }
    // A see-through panel hides nothing.
    const ImageRef glass = picture(20, 20, Color::rgb8(90, 60, 120), true);
    auto glass_frame = [&](Vec2 hero_at) {
        frame.begin_frame(RenderTarget::Window, Color::rgb8(10, 10, 10));
        frame.draw_image(scene.hero, {{0, 0}, {8, 8}}, {hero_at, {64, 64}}, {}, Color{},
                         Filter::Nearest);
        frame.draw_image(glass, {{0, 0}, {20, 20}}, {{100, 300}, {800, 800}}, {}, Color{},
                         Filter::Nearest);
        frame.end_frame();
        return frame.fingerprint();
    };
    EXPECT_NE(glass_frame({400, 500}), glass_frame({600, 900}));
}

// A shop's backdrop with many opaque rows drawn over it: the rows, drawn last, are more covers than
// are looked at, yet what moves under the backdrop beside them stays hidden.
TEST(SdlLayer, DrawsUnderALargePanelStayHiddenBehindManySmallerOnes) {
    auto platform = make_headless_sdl();
    ASSERT_NE(platform, nullptr);
    auto& sdl = dynamic_cast<SdlRenderer&>(platform->renderer());
    Scene scene;
    RecordingRenderer frame;
    frame.compare_on(&sdl);
    auto draw = [&](Renderer& r, Vec2 hero_at) {
        r.begin_frame(RenderTarget::Window, Color::rgb8(10, 10, 10));
        r.draw_image(scene.backdrop, {{0, 0}, {54, 96}}, {{0, 0}, {1080, 1920}}, {}, Color{},
                     Filter::Nearest);
        r.draw_image(scene.hero, {{0, 0}, {8, 8}}, {hero_at, {64, 64}}, {}, Color{},
                     Filter::Nearest);
        r.fill_rect({{40, 200}, {1000, 1500}}, {}, Color::rgb8(30, 20, 40));
        for (int row = 0; row < 12; ++row) {
            r.fill_rect({{60, 1000.0 + 50.0 * row}, {900, 40}}, {}, Color::rgb8(80, 50, 30));
        }
        r.end_frame();
    };
    draw(frame, {600, 300});
    const uint64_t hidden = frame.fingerprint();
    draw(frame, {700, 500});
    EXPECT_EQ(frame.fingerprint(), hidden);
    draw(frame, {0, 100});
    EXPECT_NE(frame.fingerprint(), hidden) << "out from under the panel";
    auto [replayed, drawn] = replayed_and_drawn(sdl, frame, [&](Renderer& r) {
        draw(r, {700, 500});
    });
    EXPECT_EQ(replayed.rgba, drawn.rgba);
}

}  // namespace
}  // namespace gleam
