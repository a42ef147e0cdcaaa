#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "engine/png.h"
#include "tests/gl/gl_fixture.h"
#include "tests/gl/picture_difference.h"
#include "tests/platform/headless_sdl.h"

namespace gleam::testing {
namespace {

constexpr Color kBackground = Color::rgb8(0, 0, 64);
constexpr Color kRed = Color::rgb8(255, 0, 0);
constexpr Color kGreen = Color::rgb8(0, 255, 0);

struct Rgba {
    int r, g, b, a;
    bool operator==(const Rgba&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Rgba& c) {
    return os << "(" << c.r << "," << c.g << "," << c.b << "," << c.a << ")";
}

Rgba at(const Image& image, int x, int y) {
    const uint8_t* p = &image.rgba[(static_cast<size_t>(y) * image.width + x) * 4];
    return {p[0], p[1], p[2], p[3]};
}

// 2 x 2 picture: red, green / blue, white.
ImageRef quad_picture() {
    auto image = std::make_shared<Image>(2, 2);
    image->set_pixel(0, 0, kRed);
    image->set_pixel(1, 0, kGreen);
    image->set_pixel(0, 1, Color::rgb8(0, 0, 255));
    image->set_pixel(1, 1, Color::rgb8(255, 255, 255));
    return image;
}

// A soft white disc with coverage in alpha, as text and glows come.
ImageRef soft_disc(int side) {
    auto image = std::make_shared<Image>(side, side);
    const double r = side / 2.0;
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            const double d = std::hypot(x + 0.5 - r, y + 0.5 - r) / r;
            image->set_pixel(x, y,
                             {1.0f, 1.0f, 1.0f, static_cast<float>(std::clamp(1.0 - d, 0.0, 1.0))});
        }
    }
    return image;
}

// Every kind of draw, on whole pixels and off them, turned, tinted, faded, brightened and clipped.
void draw_scene(Renderer& r, const ImageRef& quad, const ImageRef& disc) {
    r.begin_frame(RenderTarget::Canvas, kBackground);
    r.fill_rect({{100, 100}, {200, 100}}, Transform2D{}, kRed);
    r.fill_rect({{100.4, 250.6}, {200.2, 60.3}}, Transform2D{}, Color::rgb8(200, 180, 20, 128));
    r.draw_image(quad, {{0, 0}, {2, 2}}, {{0, 0}, {200, 200}},
                 Transform2D::make({400, 400}, 0.0, {1, 1}), Color{}, Filter::Nearest);
    r.draw_image(quad, {{0, 0}, {2, 2}}, {{-100, -100}, {200, 200}},
                 Transform2D::make({800, 300}, std::numbers::pi / 6, {1, 1}),
                 Color{1.0f, 1.0f, 1.0f, 0.5f}, Filter::Nearest);
    const Color corners[4] = {kRed, kGreen, Color::rgb8(0, 0, 255), Color::rgb8(255, 255, 255)};
    r.fill_gradient({{100, 700}, {400, 200}}, Transform2D{}, corners);
    r.draw_image(disc, {{0, 0}, {64, 64}}, {{0, 0}, {300, 300}},
                 Transform2D::make({600, 700}, 0.0, {1, 1}), Color{1.0f, 0.8f, 0.2f, 0.9f},
                 Filter::Linear);
    r.draw_image(disc, {{0, 0}, {64, 64}}, {{0, 0}, {64, 64}},
                 Transform2D::make({100, 1000}, 0.0, {1, 1}), Color{1.6f, 1.6f, 1.6f, 1.0f},
                 Filter::Nearest);
    r.draw_polyline({{100, 1200}, {500, 1300}, {900, 1150}}, 12.0, Color::rgb8(250, 250, 0));
    r.push_clip({{200, 1400}, {600, 300}});
    r.push_clip({{0, 1500}, {500, 400}});
    r.fill_rect({{0, 1350}, {1080, 500}}, Transform2D{}, kGreen);
    r.pop_clip();
    r.fill_rect({{150, 1450}, {800, 20}}, Transform2D{}, kRed);
    r.pop_clip();
    r.fill_rect(
        {{0, 0}, {1080, 40}},
        Transform2D::make({540, 1820}, 0.05, {1, 1}) * Transform2D::make({-540, -20}, 0.0, {1, 1}),
        Color::rgb8(255, 255, 255, 200));
    r.end_frame();
}

class GlRendererTest : public GlFixture {
  protected:
    void frame_over_the_last_redraws_only_its_area();
};

TEST_F(GlRendererTest, FilledRectScaledImageAndClipsLandOnExactPixels) {
    auto quad = quad_picture();
    auto disc = soft_disc(64);
    draw_scene(gl(), quad, disc);
    Image canvas = gl().read_canvas();
    ASSERT_EQ(canvas.width, 1080);
    ASSERT_EQ(canvas.height, 1920);
    EXPECT_EQ(at(canvas, 50, 50), (Rgba{0, 0, 64, 255}));
    EXPECT_EQ(at(canvas, 100, 100), (Rgba{255, 0, 0, 255}));
    EXPECT_EQ(at(canvas, 299, 199), (Rgba{255, 0, 0, 255}));
    EXPECT_EQ(at(canvas, 300, 150), (Rgba{0, 0, 64, 255}));
    // Each source pixel a 100 x 100 block at (400, 400), rows the right way up.
    EXPECT_EQ(at(canvas, 450, 450), (Rgba{255, 0, 0, 255}));
    EXPECT_EQ(at(canvas, 550, 450), (Rgba{0, 255, 0, 255}));
    EXPECT_EQ(at(canvas, 450, 550), (Rgba{0, 0, 255, 255}));
    EXPECT_EQ(at(canvas, 599, 599), (Rgba{255, 255, 255, 255}));
    // Half-transparent yellow over the background, blended as SDL blends.
    EXPECT_EQ(at(canvas, 200, 280), (Rgba{100, 90, 42, 255}));
    // Nested clips: green only where both hold, the red bar only inside the outer one.
    EXPECT_EQ(at(canvas, 300, 1600), (Rgba{0, 255, 0, 255}));
    EXPECT_EQ(at(canvas, 600, 1600), (Rgba{0, 0, 64, 255}));
    EXPECT_EQ(at(canvas, 300, 1450), (Rgba{255, 0, 0, 255}));
    EXPECT_EQ(at(canvas, 160, 1460), (Rgba{0, 0, 64, 255}));
    EXPECT_EQ(at(canvas, 850, 1460), (Rgba{0, 0, 64, 255}));
    // A tint above 1 brightens towards white.
    EXPECT_EQ(at(canvas, 132, 1032), (Rgba{255, 255, 255, 255}));
    EXPECT_EQ(gl().draw_calls(), 11u);
}

TEST_F(GlRendererTest, DrawsTheSameSceneAsTheSdlRenderer) {
    auto sdl = make_headless_sdl();
    ASSERT_NE(sdl, nullptr);
    auto quad = quad_picture();
    auto disc = soft_disc(64);
    draw_scene(sdl->renderer(), quad, disc);
    draw_scene(gl(), quad, disc);
    const Image want = sdl->renderer().read_canvas();
    const Image got = gl().read_canvas();
    if (const char* folder = std::getenv("GLEAMORE_SHOTS")) {
        write_png(std::string(folder) + "/gl_scene_sdl.png", want);
        write_png(std::string(folder) + "/gl_scene_gl.png", got);
    }
    const PictureDifference d = compare_pictures(want, got, 8);
    // Only edges may differ: the two rasterise sub-pixel edges and turned texels differently.
    EXPECT_LT(d.mean, 0.5) << d;
    EXPECT_LT(d.share_off, 0.005) << d;
}

// The window's frame outlives the swap, so a frame may redraw only an area over the last one:
// inside it the clear colour and the new draws, outside it the last frame as it was.
TEST_F(GlRendererTest, AFrameOverTheLastRedrawsOnlyItsArea) {
    frame_over_the_last_redraws_only_its_area();
}

// Windows' desktop GL copies the kept frame to the window with a framebuffer blit.
TEST_F(GlRendererTest, AFrameOverTheLastRedrawsOnlyItsAreaWhenBlitted) {
    open(EglContext::Api::DesktopGl, kWindowWidth, kWindowHeight);
    gl_blit_framebuffer =
        reinterpret_cast<BlitFramebufferFn>(eglGetProcAddress("glBlitFramebuffer"));
    ASSERT_NE(gl_blit_framebuffer, nullptr);
    frame_over_the_last_redraws_only_its_area();
    gl_blit_framebuffer = nullptr;
}

void GlRendererTest::frame_over_the_last_redraws_only_its_area() {
    EXPECT_FALSE(gl().begin_frame_over_last({{0, 0}, {100, 100}}, kBackground))
        << "no window frame was drawn yet";
    gl().begin_frame(RenderTarget::Window, kBackground);
    gl().fill_rect({{100, 100}, {200, 200}}, Transform2D{}, kRed);
    gl().fill_rect({{600, 600}, {200, 200}}, Transform2D{}, kRed);
    gl().end_frame();

    ASSERT_TRUE(gl().begin_frame_over_last({{80, 80}, {400, 400}}, kBackground));
    gl().fill_rect({{300, 300}, {1000, 100}}, Transform2D{}, kGreen);
    gl().end_frame();
    // The window is half the canvas: canvas (x, y) is window (x / 2, y / 2).
    const Image window = gl().read_window();
    EXPECT_EQ(at(window, 100, 100), (Rgba{0, 0, 64, 255})) << "the area is cleared";
    EXPECT_EQ(at(window, 175, 175), (Rgba{0, 255, 0, 255}));
    EXPECT_EQ(at(window, 300, 175), (Rgba{0, 0, 64, 255})) << "draws are clipped to the area";
    EXPECT_EQ(at(window, 350, 350), (Rgba{255, 0, 0, 255})) << "the last frame outside it";

    // A screenshot shown meanwhile leaves the window's frame as it was.
    gl().begin_frame(RenderTarget::Canvas, kGreen);
    gl().end_frame();
    ASSERT_TRUE(gl().begin_frame_over_last({{0, 0}, {10, 10}}, kBackground));
    gl().end_frame();
    EXPECT_EQ(at(gl().read_window(), 350, 350), (Rgba{255, 0, 0, 255}));

    gl().set_drawable_size(270, 480);
    EXPECT_FALSE(gl().begin_frame_over_last({{0, 0}, {100, 100}}, kBackground))
        << "a resized window holds no last frame";
}

}  // namespace
}  // namespace gleam::testing
