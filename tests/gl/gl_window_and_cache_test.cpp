/*
 * Draws small frames through a GlRenderer in an EGL context, then reads pixels and counters back
 * to check where drawing lands and how textures are cached. Frames run between begin_frame and
 * end_frame, and the checks read back only after end_frame. The window tests open a context of
 * their own choosing, while the texture tests use what the fixture has ready. Pixels pass through
 * rgb_at into Rgb values, compared with alpha left out, and the cache is judged by its counts of
 * uploads, textures and bytes.
 */
#include <gtest/gtest.h>

#include "tests/gl/gl_fixture.h"

namespace gleam::testing {
namespace {

// Channels are ints rather than bytes, so that a failed check prints numbers and not characters.
struct Rgb {
    int r, g, b;
    bool operator==(const Rgb&) const = default;
};

// GoogleTest finds this through the namespace of Rgb and uses it to print both sides of a failed
// comparison.
std::ostream& operator<<(std::ostream& os, const Rgb& c) {
    return os << "(" << c.r << "," << c.g << "," << c.b << ")";
}

// Four bytes a pixel, row 0 at the top: in an 800 wide image, (100, 20) starts at byte (20 * 800 +
// 100) * 4 = 64400. Nothing checks the range, so the point must lie inside the image; the tests
// assert the window's size before they look.
Rgb rgb_at(const Image& image, int x, int y) {
    const uint8_t* p = &image.rgba[(static_cast<size_t>(y) * image.width + x) * 4];
    return {p[0], p[1], p[2]};
}

ImageRef solid_picture(int w, int h, Color c) {
    auto image = std::make_shared<Image>(w, h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            image->set_pixel(x, y, c);
        }
    }
    return image;
}

constexpr Rgb kBlackRgb{0, 0, 0};
constexpr Rgb kClearRgb{0, 0, 64};
constexpr Rgb kRedRgb{255, 0, 0};

class GlWindowTest : public GlFixture {};

// A window wider than 9:16 shows the canvas in the middle with black bars; nothing drawn spills
// into them, and a canvas picture is shown letterboxed the same way.
TEST_F(GlWindowTest, TheCanvasIsLetterboxedAndNothingSpillsIntoTheBars) {
    open(EglContext::Api::Gles2, 800, 960);
    gl().set_drawable_size(800, 960);
    // The tighter side sets the scale: 960 / 1920 = 0.5 against 800 / 1080 = 0.74. The canvas is
    // then 540 pixels wide, which leaves (800 - 540) / 2 = 130 for each bar.
    EXPECT_DOUBLE_EQ(gl().pixels_per_unit(RenderTarget::Window), 0.5);
    EXPECT_DOUBLE_EQ(gl().pixels_per_unit(RenderTarget::Canvas), 1.0);
    gl().begin_frame(RenderTarget::Window, Color::rgb8(0, 0, 64));
    // Wider than the canvas on both sides: at half size it would run from x -120 to 920 in the
    // window, over both bars, if it were not clipped. Its 100 units of height become rows 0 to 49.
    gl().fill_rect({{-500, 0}, {2080, 100}}, Transform2D{}, Color::rgb8(255, 0, 0));
    gl().end_frame();
    Image window = gl().read_window();
    ASSERT_EQ(window.width, 800);
    ASSERT_EQ(window.height, 960);
    // The canvas spans x 130..669 at half size.
    EXPECT_EQ(rgb_at(window, 100, 20), kBlackRgb);
    EXPECT_EQ(rgb_at(window, 700, 20), kBlackRgb);
    EXPECT_EQ(rgb_at(window, 130, 20), kRedRgb);
    EXPECT_EQ(rgb_at(window, 669, 49), kRedRgb);
    EXPECT_EQ(rgb_at(window, 400, 50), kClearRgb);
    EXPECT_EQ(rgb_at(window, 129, 500), kBlackRgb);
    EXPECT_EQ(rgb_at(window, 130, 959), kClearRgb);
    // No canvas frame has been drawn yet, and a window frame leaves nothing for read_canvas to
    // return.
    EXPECT_TRUE(gl().read_canvas().rgba.empty());

    gl().begin_frame(RenderTarget::Canvas, Color::rgb8(0, 0, 64));
    // A band at the foot, rows 1820 to 1919, shows up a picture turned upside down on its way to
    // the window or to read_canvas. In the window it takes rows 910 to 959.
    gl().fill_rect({{0, 1820}, {1080, 100}}, Transform2D{}, Color::rgb8(255, 0, 0));
    gl().end_frame();
    window = gl().read_window();
    EXPECT_EQ(rgb_at(window, 100, 955), kBlackRgb);
    EXPECT_EQ(rgb_at(window, 400, 955), kRedRgb);
    EXPECT_EQ(rgb_at(window, 400, 500), kClearRgb);
    Image canvas = gl().read_canvas();
    ASSERT_EQ(canvas.height, 1920);
    EXPECT_EQ(rgb_at(canvas, 0, 1919), kRedRgb);
    EXPECT_EQ(rgb_at(canvas, 0, 1819), kClearRgb);
}

// The desktop GL of Windows runs the same shaders through their desktop prefix.
TEST_F(GlWindowTest, DrawsInADesktopGlContextToo) {
    open(EglContext::Api::DesktopGl, kWindowWidth, kWindowHeight);
    auto picture = solid_picture(4, 4, Color::rgb8(255, 0, 0));
    gl().begin_frame(RenderTarget::Canvas, Color::rgb8(0, 0, 64));
    // The 4 x 4 picture is stretched over x and y 10 to 50, so (30, 30) falls inside it and (60,
    // 60) on the cleared ground.
    gl().draw_image(picture, {{0, 0}, {4, 4}}, {{10, 10}, {40, 40}}, Transform2D{}, Color{},
                    Filter::Nearest);
    gl().end_frame();
    Image canvas = gl().read_canvas();
    EXPECT_EQ(rgb_at(canvas, 30, 30), kRedRgb);
    EXPECT_EQ(rgb_at(canvas, 60, 60), kClearRgb);
}

class GlTextureTest : public GlFixture {};

TEST_F(GlTextureTest, PicturesUploadOnceAndBatchIntoFewDraws) {
    auto picture = solid_picture(8, 8, Color::rgb8(255, 0, 0));
    for (int frame = 0; frame < 3; ++frame) {
        gl().begin_frame(RenderTarget::Canvas, Color::rgb8(0, 0, 64));
        for (int i = 0; i < 200; ++i) {
            // Each picture has its own transform, so a single GL draw also shows that differing
            // transforms do not split a batch.
            gl().draw_image(picture, {{0, 0}, {8, 8}}, {{i * 5.0, 10}, {8, 8}},
                            Transform2D::make({0, i * 9.0}, i * 0.1, {1, 1}), Color{},
                            Filter::Nearest);
            gl().fill_rect({{i * 5.0, 100}, {4, 4}}, Transform2D{}, Color::rgb8(0, 255, 0));
        }
        gl().end_frame();
        // Both draw counters start afresh with each frame, or the second frame would read 800
        // here. The upload counter below runs on across frames, and so proves that frames two and
        // three reused the texture.
        EXPECT_EQ(gl().draw_calls(), 400u);
        // Fills share the pictures' batch.
        EXPECT_EQ(gl().gl_draws(), 1u);
    }
    EXPECT_EQ(gl().texture_uploads(), 1u);
    EXPECT_EQ(gl().cached_textures(), 1u);
}

TEST_F(GlTextureTest, FreedPicturesLeaveTheCacheAtTheNextSweep) {
    auto kept = solid_picture(8, 8, Color::rgb8(255, 0, 0));
    auto freed = solid_picture(16, 16, Color::rgb8(0, 255, 0));
    gl().begin_frame(RenderTarget::Canvas, Color{});
    gl().draw_image(kept, {{0, 0}, {8, 8}}, {{0, 0}, {8, 8}}, Transform2D{}, Color{},
                    Filter::Nearest);
    gl().draw_image(freed, {{0, 0}, {16, 16}}, {{0, 0}, {16, 16}}, Transform2D{}, Color{},
                    Filter::Nearest);
    gl().end_frame();
    EXPECT_EQ(gl().cached_textures(), 2u);
    // 8 * 8 * 4 = 256 bytes and 16 * 16 * 4 = 1024, 1280 together; only the 256 remain after the
    // sweep.
    EXPECT_EQ(gl().texture_bytes(), (8u * 8 + 16 * 16) * 4);
    // This drops the test's only reference to the picture; `kept` stays held, so its texture must
    // survive the sweep.
    freed.reset();
    gl().sweep_textures(1e9);
    EXPECT_EQ(gl().cached_textures(), 1u);
    EXPECT_EQ(gl().texture_bytes(), 8u * 8 * 4);
}

// Past the byte bound the least recently drawn picture goes, never one drawn in this frame (whose
// draws may still be queued); a picture dropped is uploaded again when it comes back.
TEST_F(GlTextureTest, TheCacheKeepsToItsByteBound) {
    renderer_.reset();
    std::string error;
    // Room for exactly three pictures of 4096 bytes each, 12288 in all.
    const size_t bound = 3 * 32 * 32 * 4;
    renderer_ = GlRenderer::create(error, bound);
    ASSERT_NE(renderer_, nullptr) << error;
    std::vector<ImageRef> pictures;
    for (int i = 0; i < 4; ++i) {
        // Reds of 0, 60, 120 and 180 tell the pictures apart when a pixel is read back.
        pictures.push_back(solid_picture(32, 32, Color::rgb8(60 * i, 255, 0)));
    }
    auto draw = [&](const ImageRef& p) {
        gl().draw_image(p, {{0, 0}, {32, 32}}, {{0, 0}, {32, 32}}, Transform2D{}, Color{},
                        Filter::Nearest);
    };
    // One picture a frame gives each a different age, with pictures[0] the oldest.
    for (int i = 0; i < 3; ++i) {
        gl().begin_frame(RenderTarget::Canvas, Color{});
        draw(pictures[i]);
        gl().end_frame();
    }
    EXPECT_EQ(gl().texture_bytes(), bound);
    gl().begin_frame(RenderTarget::Canvas, Color{});
    // A fourth texture would make 16384 bytes, so pictures[0] has to go.
    draw(pictures[3]);
    gl().end_frame();
    EXPECT_EQ(gl().cached_textures(), 3u);
    EXPECT_LE(gl().texture_bytes(), bound);
    EXPECT_EQ(gl().texture_uploads(), 4u);

    // All four in one frame: each one missing pushes out the one drawn longest ago, until only
    // this frame's are left; then the cache goes over its bound rather than lose one of them.
    gl().begin_frame(RenderTarget::Canvas, Color{});
    // The cache holds 1, 2 and 3 at the start. Drawing 0 pushes out 1, drawing 1 pushes out 2, and
    // drawing 2 pushes out 3. When 3 comes back the others all belong to this frame, so four stay,
    // after four more uploads.
    for (const ImageRef& p : pictures) {
        draw(p);
    }
    gl().end_frame();
    EXPECT_EQ(gl().texture_uploads(), 8u);
    EXPECT_EQ(gl().cached_textures(), 4u);
    Image canvas = gl().read_canvas();
    // All four cover the same square, so the last one drawn shows, with red 60 * 3 = 180.
    EXPECT_EQ(rgb_at(canvas, 5, 5), (Rgb{180, 255, 0}));
}

// One picture drawn crisp, then smoothed, in one frame: each draw keeps its own filter.
TEST_F(GlTextureTest, SwitchingAPicturesFilterKeepsTheDrawsQueuedBefore) {
    auto checker = std::make_shared<Image>(2, 1);
    checker->set_pixel(0, 0, Color::rgb8(0, 0, 0));
    checker->set_pixel(1, 0, Color::rgb8(255, 255, 255));
    gl().begin_frame(RenderTarget::Canvas, Color{});
    gl().draw_image(checker, {{0, 0}, {2, 1}}, {{0, 0}, {200, 10}}, Transform2D{}, Color{},
                    Filter::Nearest);
    // In GL ES 2 the filter is a setting of the texture, not of the draw. Draws still queued with
    // Nearest must therefore be issued before it changes, or they would be smoothed too.
    gl().draw_image(checker, {{0, 0}, {2, 1}}, {{0, 20}, {200, 10}}, Transform2D{}, Color{},
                    Filter::Linear);
    gl().end_frame();
    Image canvas = gl().read_canvas();
    EXPECT_EQ(rgb_at(canvas, 90, 5), (Rgb{0, 0, 0}));
    EXPECT_EQ(rgb_at(canvas, 110, 5), (Rgb{255, 255, 255}));
    // Just right of the border between the texels, where smoothing gives about half grey; Nearest
    // would give 255 here.
    const Rgb middle = rgb_at(canvas, 100, 25);
    EXPECT_GT(middle.r, 100);
    EXPECT_LT(middle.r, 155);
}

TEST_F(GlTextureTest, DrawsAgainAfterTheContextIsLost) {
    auto picture = solid_picture(4, 4, Color::rgb8(255, 0, 0));
    gl().begin_frame(RenderTarget::Canvas, Color{});
    gl().draw_image(picture, {{0, 0}, {4, 4}}, {{0, 0}, {40, 40}}, Transform2D{}, Color{},
                    Filter::Nearest);
    gl().end_frame();
    // A new context stands for the one a browser took away.
    std::string error;
    // Only the context is replaced. The renderer object lives on, and must be restored before it
    // draws again.
    context_.reset();
    context_ = EglContext::create(kWindowWidth, kWindowHeight, EglContext::Api::Gles2, error);
    ASSERT_NE(context_, nullptr) << error;
    ASSERT_TRUE(gl().restore_after_context_loss(error)) << error;
    EXPECT_EQ(gl().cached_textures(), 0u);
    gl().begin_frame(RenderTarget::Canvas, Color{});
    gl().draw_image(picture, {{0, 0}, {4, 4}}, {{0, 0}, {40, 40}}, Transform2D{}, Color{},
                    Filter::Nearest);
    gl().end_frame();
    EXPECT_EQ(rgb_at(gl().read_canvas(), 20, 20), kRedRgb);
    // The count carries on through the restore: one upload before the loss and one after, made
    // from the pixels the Image still holds.
    EXPECT_EQ(gl().texture_uploads(), 2u);
}

}  // namespace
}  // namespace gleam::testing
