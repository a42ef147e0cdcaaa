/*
 * Draws one small scene through different renderers and compares the results. A recording is
 * checked through its fingerprint and by replaying it into a CountingRenderer, whose call list
 * must match that of a second one drawn to directly.
 */
#include "engine/render/recording_renderer.h"

#include <gtest/gtest.h>

#include "platform/headless/counting_renderer.h"

namespace gleam {
namespace {

void draw_scene(Renderer& r, double x) {
    // One picture for every frame, as a texture cache would see it.
    static const ImageRef shared = std::make_shared<Image>(2, 2);
    // x shifts the filled rectangle and the middle point of the polyline; the rest of the scene is
    // constant.
    r.begin_frame(RenderTarget::Window, Color{});
    r.fill_rect({{x, 0}, {10, 10}}, {}, Color{1, 0, 0, 1});
    r.push_clip({{0, 0}, {50, 50}});
    r.draw_image(shared, {{0, 0}, {2, 2}}, {{0, 0}, {4, 4}}, {}, Color{}, Filter::Nearest);
    r.pop_clip();
    r.draw_polyline({{0, 0}, {x, 5}, {9, 9}}, 3.0, Color{0, 1, 0, 1});
    r.end_frame();
}

TEST(RecordingRendererTest, TheSameFrameGivesTheSameFingerprintAndAnyChangeAnother) {
    RecordingRenderer a, b;
    draw_scene(a, 1.0);
    draw_scene(b, 1.0);
    EXPECT_EQ(a.fingerprint(), b.fingerprint());
    draw_scene(b, 2.0);
    EXPECT_NE(a.fingerprint(), b.fingerprint());
}

TEST(RecordingRendererTest, ReplayDrawsExactlyWhatWasRecorded) {
    RecordingRenderer recorded;
    draw_scene(recorded, 3.0);
    CountingRenderer direct, replayed;
    draw_scene(direct, 3.0);
    recorded.replay(replayed);
    // The loop indexes both lists by one count, so unequal lengths have to stop the test here.
    ASSERT_EQ(replayed.calls().size(), direct.calls().size());
    for (size_t i = 0; i < direct.calls().size(); ++i) {
        EXPECT_EQ(replayed.calls()[i].kind, direct.calls()[i].kind) << i;
        EXPECT_EQ(replayed.calls()[i].dst, direct.calls()[i].dst) << i;
        EXPECT_EQ(replayed.calls()[i].color, direct.calls()[i].color) << i;
    }
    // Replay must pass on the pop as well as the push.
    EXPECT_EQ(replayed.clip_depth(), 0);
}

}  // namespace
}  // namespace gleam
