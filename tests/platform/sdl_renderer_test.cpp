#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <numbers>
#include <vector>

#include "engine/png.h"
#include "platform/sdl/sdl_renderer.h"
#include "tests/platform/headless_sdl.h"

namespace gleam {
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

constexpr Rgba kBackgroundPixel{0, 0, 64, 255};
constexpr Rgba kRedPixel{255, 0, 0, 255};
constexpr Rgba kGreenPixel{0, 255, 0, 255};

// 2 x 2 picture: red, green / blue, white.
ImageRef quad_picture() {
    auto image = std::make_shared<Image>(2, 2);
    image->set_pixel(0, 0, kRed);
    image->set_pixel(1, 0, kGreen);
    image->set_pixel(0, 1, Color::rgb8(0, 0, 255));
    image->set_pixel(1, 1, Color::rgb8(255, 255, 255));
    return image;
}

class SdlRendererTest : public ::testing::Test {
  protected:
    void SetUp() override {
        platform_ = make_headless_sdl();
        ASSERT_NE(platform_, nullptr);
    }
    Renderer& r() { return platform_->renderer(); }
    SdlRenderer& sdl() { return dynamic_cast<SdlRenderer&>(platform_->renderer()); }
    Image finish() {
        r().end_frame();
        return r().read_canvas();
    }

    std::unique_ptr<SdlPlatform> platform_;
};

TEST_F(SdlRendererTest, FilledRectAndScaledImageLandOnExactPixels) {
    r().begin_frame(RenderTarget::Canvas, kBackground);
    r().fill_rect({{100, 100}, {200, 100}}, Transform2D{}, kRed);
    // Each source pixel becomes a 100 x 100 block at (400, 400).
    r().draw_image(quad_picture(), {{0, 0}, {2, 2}}, {{0, 0}, {200, 200}},
                   Transform2D::make({400, 400}, 0.0, {1, 1}), Color{}, Filter::Nearest);
    EXPECT_EQ(r().draw_calls(), 2u);
    Image canvas = finish();
    ASSERT_EQ(canvas.width, 1080);
    ASSERT_EQ(canvas.height, 1920);

    EXPECT_EQ(at(canvas, 50, 50), kBackgroundPixel);
    EXPECT_EQ(at(canvas, 100, 100), kRedPixel);
    EXPECT_EQ(at(canvas, 299, 199), kRedPixel);
    EXPECT_EQ(at(canvas, 300, 150), kBackgroundPixel);
    EXPECT_EQ(at(canvas, 150, 200), kBackgroundPixel);

    EXPECT_EQ(at(canvas, 450, 450), kRedPixel);
    EXPECT_EQ(at(canvas, 550, 450), kGreenPixel);
    EXPECT_EQ(at(canvas, 450, 550), (Rgba{0, 0, 255, 255}));
    EXPECT_EQ(at(canvas, 550, 550), (Rgba{255, 255, 255, 255}));
    EXPECT_EQ(at(canvas, 610, 450), kBackgroundPixel);
}

TEST_F(SdlRendererTest, RotatedAndScaledTransformsMoveTheCorners) {
    r().begin_frame(RenderTarget::Canvas, kBackground);
    // A quarter turn with x stretched twice: local x runs down the canvas, local y to the left,
    // so the 100 x 50 rectangle covers x 515..565, y 860..1060.
    Transform2D turn = Transform2D::make({540, 960}, std::numbers::pi / 2, {2, 1});
    r().fill_rect({{-50, -25}, {100, 50}}, turn, kRed);
    // The picture's top-left (red) quadrant ends up on the right after the turn.
    Transform2D image_turn = Transform2D::make({300, 1500}, std::numbers::pi / 2, {1, 1});
    r().draw_image(quad_picture(), {{0, 0}, {2, 2}}, {{-100, -100}, {200, 200}}, image_turn,
                   Color{}, Filter::Nearest);
    Image canvas = finish();

    EXPECT_EQ(at(canvas, 540, 870), kRedPixel);
    EXPECT_EQ(at(canvas, 540, 1050), kRedPixel);
    EXPECT_EQ(at(canvas, 520, 960), kRedPixel);
    EXPECT_EQ(at(canvas, 580, 960), kBackgroundPixel);
    EXPECT_EQ(at(canvas, 540, 1075), kBackgroundPixel);
    EXPECT_EQ(at(canvas, 540, 845), kBackgroundPixel);

    EXPECT_EQ(at(canvas, 350, 1450), kRedPixel);
    EXPECT_EQ(at(canvas, 350, 1550), kGreenPixel);
    EXPECT_EQ(at(canvas, 250, 1450), (Rgba{0, 0, 255, 255}));
    EXPECT_EQ(at(canvas, 250, 1550), (Rgba{255, 255, 255, 255}));
}

TEST_F(SdlRendererTest, NestedClipsKeepOnlyTheirIntersection) {
    r().begin_frame(RenderTarget::Canvas, kBackground);
    r().push_clip({{0, 0}, {540, 1920}});
    r().push_clip({{270, 100}, {540, 200}});
    r().fill_rect({{0, 0}, {1080, 1920}}, Transform2D{}, kGreen);
    r().pop_clip();
    r().fill_rect({{0, 1000}, {1080, 100}}, Transform2D{}, kRed);
    r().push_clip({{900, 0}, {100, 100}});  // outside the outer clip: nothing may show
    size_t before = r().draw_calls();
    r().fill_rect({{0, 0}, {1080, 1920}}, Transform2D{}, kRed);
    EXPECT_EQ(r().draw_calls(), before);
    r().pop_clip();
    r().pop_clip();
    Image canvas = finish();

    EXPECT_EQ(at(canvas, 300, 150), kGreenPixel);
    EXPECT_EQ(at(canvas, 539, 299), kGreenPixel);
    EXPECT_EQ(at(canvas, 260, 150), kBackgroundPixel);
    EXPECT_EQ(at(canvas, 540, 150), kBackgroundPixel);
    EXPECT_EQ(at(canvas, 300, 300), kBackgroundPixel);
    EXPECT_EQ(at(canvas, 100, 1050), kRedPixel);
    EXPECT_EQ(at(canvas, 700, 1050), kBackgroundPixel);
    EXPECT_EQ(at(canvas, 950, 50), kBackgroundPixel);
}

TEST_F(SdlRendererTest, TintsBlendWithStraightAlphaAndBrightenAboveOne) {
    auto grey = std::make_shared<Image>(4, 4);
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x) {
            grey->set_pixel(x, y, Color::rgb8(100, 100, 100));
        }
    }
    r().begin_frame(RenderTarget::Canvas, Color::rgb8(0, 0, 0));
    r().draw_image(grey, {{0, 0}, {4, 4}}, {{0, 0}, {100, 100}}, Transform2D{},
                   Color{1.0f, 0.0f, 1.0f, 0.5f}, Filter::Nearest);
    r().draw_image(grey, {{0, 0}, {4, 4}}, {{200, 0}, {100, 100}}, Transform2D{},
                   Color{2.0f, 1.0f, 1.0f, 1.0f}, Filter::Linear);
    const Color corners[4] = {kRed, kRed, Color::rgb8(0, 0, 255), Color::rgb8(0, 0, 255)};
    r().fill_gradient({{400, 0}, {100, 400}}, Transform2D{}, corners);
    Image canvas = finish();

    Rgba half = at(canvas, 50, 50);
    EXPECT_NEAR(half.r, 50, 2);
    EXPECT_EQ(half.g, 0);
    EXPECT_NEAR(half.b, 50, 2);
    Rgba bright = at(canvas, 250, 50);
    EXPECT_NEAR(bright.r, 200, 3);
    EXPECT_NEAR(bright.g, 100, 2);

    Rgba top = at(canvas, 450, 10);
    Rgba bottom = at(canvas, 450, 390);
    Rgba middle = at(canvas, 450, 200);
    EXPECT_GT(top.r, 230);
    EXPECT_GT(bottom.b, 230);
    EXPECT_NEAR(middle.r, 128, 12);
    EXPECT_NEAR(middle.b, 128, 12);
}

TEST_F(SdlRendererTest, EachDrawKeepsItsOwnFilterWithinAFrame) {
    ImageRef picture = quad_picture();
    r().begin_frame(RenderTarget::Canvas, kBackground);
    r().draw_image(picture, {{0, 0}, {2, 2}}, {{0, 0}, {400, 400}}, Transform2D{}, Color{},
                   Filter::Nearest);
    r().draw_image(picture, {{0, 0}, {2, 2}}, {{500, 0}, {400, 400}}, Transform2D{}, Color{},
                   Filter::Linear);
    Image canvas = finish();
    // Either side of the texel border: untouched under Nearest, mixed under Linear.
    EXPECT_EQ(at(canvas, 199, 100), kRedPixel);
    EXPECT_EQ(at(canvas, 200, 100), kGreenPixel);
    Rgba left = at(canvas, 699, 100);
    EXPECT_GT(left.g, 20);
    EXPECT_LT(left.r, 235);
}

TEST_F(SdlRendererTest, PolylineCoversItsWidthAlongEverySegment) {
    r().begin_frame(RenderTarget::Canvas, kBackground);
    r().draw_polyline({{100, 1500}, {900, 1500}, {900, 1800}}, 20.0, kGreen);
    EXPECT_EQ(r().draw_calls(), 1u);
    Image canvas = finish();
    EXPECT_EQ(at(canvas, 500, 1492), kGreenPixel);
    EXPECT_EQ(at(canvas, 500, 1507), kGreenPixel);
    EXPECT_EQ(at(canvas, 500, 1515), kBackgroundPixel);
    EXPECT_EQ(at(canvas, 905, 1700), kGreenPixel);
    EXPECT_EQ(at(canvas, 920, 1700), kBackgroundPixel);
    // The joint is filled on its outer side too.
    EXPECT_EQ(at(canvas, 906, 1494), kGreenPixel);
}

TEST_F(SdlRendererTest, TexturesAreUploadedOnceAndDroppedWithTheirImage) {
    ImageRef kept = quad_picture();
    ImageRef dropped = quad_picture();
    for (int frame = 0; frame < 3; ++frame) {
        r().begin_frame(RenderTarget::Canvas, kBackground);
        r().draw_image(kept, {{0, 0}, {2, 2}}, {{0, 0}, {10, 10}}, Transform2D{}, Color{},
                       Filter::Nearest);
        r().draw_image(dropped, {{0, 0}, {2, 2}}, {{20, 0}, {10, 10}}, Transform2D{}, Color{},
                       Filter::Linear);
        r().end_frame();
    }
    EXPECT_EQ(sdl().texture_uploads(), 2u);
    EXPECT_EQ(sdl().cached_textures(), 2u);

    dropped.reset();
    sdl().sweep_textures(platform_->monotonic_seconds() + 2.0);
    EXPECT_EQ(sdl().cached_textures(), 1u);

    // A copy keeps the id but is another picture: it must not show the first one's texture.
    auto copy = std::make_shared<Image>(*kept);
    copy->set_pixel(0, 0, kGreen);
    r().begin_frame(RenderTarget::Canvas, kBackground);
    r().draw_image(copy, {{0, 0}, {2, 2}}, {{0, 0}, {100, 100}}, Transform2D{}, Color{},
                   Filter::Nearest);
    Image canvas = finish();
    EXPECT_EQ(at(canvas, 20, 20), kGreenPixel);
}

// Full-window scenery is kept at its drawn size, a window-sized copy each: one left behind (a mode
// or a screen changed) goes when the next is made, while pictures drawn in the same frame keep
// theirs.
TEST_F(SdlRendererTest, OnlyTheSceneryOfTheLatestFrameKeepsItsDrawnSizeCopy) {
    auto solid = [](Color c) {
        auto image = std::make_shared<Image>(54, 96);
        for (int y = 0; y < 96; ++y) {
            for (int x = 0; x < 54; ++x) {
                image->set_pixel(x, y, c);
            }
        }
        return image;
    };
    const ImageRef cave = solid(kRed);
    const ImageRef fields = solid(kGreen);
    const ImageRef arena = solid(Color::rgb8(0, 0, 255));
    auto frame = [&](std::initializer_list<const ImageRef*> sceneries) {
        r().begin_frame(RenderTarget::Window, kBackground);
        double x = 0.0;
        for (const ImageRef* scenery : sceneries) {
            r().draw_image(*scenery, {{0, 0}, {54, 96}}, {{x, 0}, {1080, 1920}}, Transform2D{},
                           Color{}, Filter::Nearest);
            x += 540.0;
        }
        r().end_frame();
        return sdl().read_window();
    };
    frame({&cave});
    EXPECT_EQ(sdl().scaled_copies(), 1u);
    frame({&fields});
    EXPECT_EQ(sdl().scaled_copies(), 1u);
    frame({&cave, &fields});
    EXPECT_EQ(sdl().scaled_copies(), 2u);
    Image window = frame({&arena});
    EXPECT_EQ(sdl().scaled_copies(), 1u);
    EXPECT_EQ(at(window, 100, 100), (Rgba{0, 0, 255, 255}));
    // Made again for a picture that comes back.
    window = frame({&cave});
    EXPECT_EQ(sdl().scaled_copies(), 1u);
    EXPECT_EQ(at(window, 100, 100), kRedPixel);
}

// Frames drawn over the last one only where they changed leave the rest of the window showing
// what earlier ones drew: the copies of those pictures stay while another is made, however the
// changed areas take them in and leave them out.
TEST_F(SdlRendererTest, PicturesStillOnScreenKeepTheirCopiesThroughFramesDrawnOverTheLast) {
    auto picture = [](Color c) {
        auto image = std::make_shared<Image>(30, 20);
        for (int y = 0; y < 20; ++y) {
            for (int x = 0; x < 30; ++x) {
                image->set_pixel(x, y, c);
            }
        }
        return image;
    };
    const ImageRef top = picture(kRed);
    const ImageRef bottom = picture(kGreen);
    const ImageRef counter = picture(Color::rgb8(0, 0, 255));
    auto draw = [&](const ImageRef& image, double y, double height = 600) {
        r().draw_image(image, {{0, 0}, {30, 20}}, {{0, y}, {1080, height}}, Transform2D{}, Color{},
                       Filter::Linear);
    };
    r().begin_frame(RenderTarget::Window, kBackground);
    draw(top, 0);
    draw(bottom, 1300);
    r().end_frame();
    ASSERT_EQ(sdl().scaled_copies(), 2u);
    ASSERT_TRUE(r().begin_frame_over_last({{0, 0}, {1080, 600}}, kBackground));
    draw(top, 0);
    r().end_frame();
    ASSERT_TRUE(r().begin_frame_over_last({{0, 650}, {1080, 600}}, kBackground));
    draw(counter, 650);
    r().end_frame();
    EXPECT_EQ(sdl().scaled_copies(), 3u);
    // A frame drawn in full that leaves one out lets its copy go when the next is made.
    r().begin_frame(RenderTarget::Window, kBackground);
    draw(top, 0);
    draw(counter, 650, 500);
    r().end_frame();
    EXPECT_EQ(sdl().scaled_copies(), 2u);
    // One picture drawn at two sizes in each frame (a panel's middle in two panels) keeps both.
    for (int f = 0; f < 2; ++f) {
        r().begin_frame(RenderTarget::Window, kBackground);
        draw(top, 0, 300);
        draw(top, 400, 1200);
        r().end_frame();
        EXPECT_EQ(sdl().scaled_copies(), 2u);
    }
    // One that changes size in each frame drawn over the last (a pulse) keeps only the copy at
    // its latest size.
    for (int f = 0; f < 6; ++f) {
        ASSERT_TRUE(r().begin_frame_over_last({{0, 0}, {1080, 700}}, kBackground));
        draw(counter, 0, 500 + 20 * f);
        r().end_frame();
    }
    EXPECT_EQ(sdl().scaled_copies(), 3u);
}

// Changes drawn over the last frame, each area by itself, go on with the frame they change: a
// copy made in one area leaves those of the pictures the frame drew elsewhere.
TEST_F(SdlRendererTest, AreasDrawnOverTheLastFrameKeepTheFramesCopies) {
    auto solid = [](int w, int h, Color c) {
        auto image = std::make_shared<Image>(w, h);
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                image->set_pixel(x, y, c);
            }
        }
        return image;
    };
    const ImageRef scenery = solid(54, 96, kRed);
    const ImageRef sprite = solid(20, 20, kGreen);
    auto draw = [&](double sprite_side) {
        r().draw_image(scenery, {{0, 0}, {54, 96}}, {{0, 0}, {1080, 1920}}, Transform2D{}, Color{},
                       Filter::Nearest);
        r().draw_image(sprite, {{0, 0}, {20, 20}}, {{100, 100}, {sprite_side, sprite_side}},
                       Transform2D{}, Color{}, Filter::Nearest);
    };
    r().begin_frame(RenderTarget::Window, kBackground);
    draw(600.0);
    r().end_frame();
    ASSERT_EQ(sdl().scaled_copies(), 2u);
    // The sprite grows in an area of its own, which the scenery is not drawn in.
    ASSERT_TRUE(r().begin_frame_over_last({{0, 0}, {800, 800}}, kBackground));
    r().draw_image(sprite, {{0, 0}, {20, 20}}, {{100, 100}, {640, 640}}, Transform2D{}, Color{},
                   Filter::Nearest);
    r().end_frame();
    EXPECT_EQ(sdl().scaled_copies(), 2u);
    const Image window = sdl().read_window();
    EXPECT_EQ(at(window, 250, 250), kGreenPixel);
    EXPECT_EQ(at(window, 450, 350), kRedPixel);
    // A frame drawn in full without the sprite lets its copy go with the next one made.
    r().begin_frame(RenderTarget::Window, kBackground);
    r().draw_image(scenery, {{0, 0}, {54, 96}}, {{0, 0}, {1080, 1920}}, Transform2D{}, Color{},
                   Filter::Nearest);
    r().draw_image(solid(30, 30, kGreen), {{0, 0}, {30, 30}}, {{100, 100}, {600, 600}},
                   Transform2D{}, Color{}, Filter::Nearest);
    r().end_frame();
    EXPECT_EQ(sdl().scaled_copies(), 2u);
}

// Text is stretched by SDL into a picture of its own format and blended from there; a copy of
// that picture kept from the second draw at one size on must blend to the very same pixels, for
// plain, faded and tinted text. A draw that a clip cuts is stretched as before.
TEST_F(SdlRendererTest, StretchedTextDrawnFromItsKeptCopyLeavesTheSamePixels) {
    // A label of its own for each case, all alive to the end: each case's copies are its own.
    std::vector<ImageRef> labels;
    auto new_label = [&] {
        auto label = std::make_shared<Image>(60, 40);
        for (int y = 0; y < 40; ++y) {
            for (int x = 0; x < 60; ++x) {
                label->set_pixel(x, y,
                                 Color::rgb8((x * 37) % 256, (y * 53) % 256, (x * y) % 256,
                                             (x + y) % 7 == 0 ? 0 : (x * 11 + y * 5) % 256));
            }
        }
        labels.push_back(label);
        return label;
    };
    struct Case {
        const char* name;
        Color modulate;
        bool clipped;
        size_t copies_made;
    };
    const Case cases[] = {
        {"plain", Color{}, false, 1},
        {"faded", Color{1.0f, 1.0f, 1.0f, 0.55f}, false, 1},
        {"a shadow", Color{0.0f, 0.0f, 0.0f, 0.55f}, false, 1},
        {"tinted", Color{0.8f, 0.5f, 1.0f, 1.0f}, false, 1},
        {"cut by a clip", Color{1.0f, 1.0f, 1.0f, 0.8f}, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ImageRef label = new_label();
        const size_t copies = sdl().scaled_copies();
        auto frame = [&] {
            r().begin_frame(RenderTarget::Window, kBackground);
            if (c.clipped) {
                r().push_clip({{0, 0}, {1080, 330}});
            }
            r().draw_image(label, {{0, 0}, {60, 40}}, {{101, 203}, {331, 197}}, Transform2D{},
                           c.modulate, Filter::Linear);
            if (c.clipped) {
                r().pop_clip();
            }
            r().end_frame();
            return sdl().read_window();
        };
        const Image stretched = frame();
        EXPECT_EQ(frame().rgba, stretched.rgba) << "drawn from the copy made";
        EXPECT_EQ(frame().rgba, stretched.rgba) << "drawn from the copy kept";
        EXPECT_EQ(sdl().scaled_copies(), copies + c.copies_made);
    }
}

TEST_F(SdlRendererTest, WindowFramesLeaveNoCanvasToRead) {
    r().begin_frame(RenderTarget::Window, kBackground);
    r().fill_rect({{0, 0}, {1080, 1920}}, Transform2D::make({10, 10}, 0.3, {0.5, 0.5}), kRed);
    r().push_clip({{0, 0}, {540, 960}});
    r().draw_polyline({{0, 0}, {1080, 1920}}, 8.0, kGreen);
    r().pop_clip();
    EXPECT_EQ(r().draw_calls(), 2u);
    r().end_frame();
    platform_->present();
    Image canvas = r().read_canvas();
    EXPECT_EQ(canvas.width, 0);
    EXPECT_TRUE(canvas.rgba.empty());
}

TEST_F(SdlRendererTest, SnapshotOfAMixedCanvas) {
    r().begin_frame(RenderTarget::Canvas, Color::rgb8(24, 28, 40));
    const Color sky[4] = {Color::rgb8(60, 90, 160), Color::rgb8(60, 90, 160),
                          Color::rgb8(240, 170, 90), Color::rgb8(240, 170, 90)};
    r().fill_gradient({{0, 0}, {1080, 1200}}, Transform2D{}, sky);
    ImageRef picture = quad_picture();
    for (int i = 0; i < 12; ++i) {
        double angle = i * std::numbers::pi / 6;
        Transform2D xf =
            Transform2D::make({540 + 300 * std::cos(angle), 700 + 300 * std::sin(angle)}, angle,
                              {1.0 + i * 0.1, 1.0 + i * 0.1});
        r().draw_image(picture, {{0, 0}, {2, 2}}, {{-40, -40}, {80, 80}}, xf,
                       Color{1.0f, 1.0f, 1.0f, 0.5f + i * 0.04f}, Filter::Nearest);
    }
    r().draw_polyline({{100, 1400}, {400, 1300}, {700, 1600}, {1000, 1350}}, 24.0, kGreen);
    r().push_clip({{200, 1650}, {680, 150}});
    r().fill_rect({{0, 1600}, {1080, 300}}, Transform2D{}, kRed);
    r().pop_clip();
    ImageRef label = platform_->fonts().rasterize("Gleamore: 1,234 gold", {72, false, true});
    Rect2 whole{{0, 0}, {double(label->width), double(label->height)}};
    r().draw_image(label, whole, whole, Transform2D::make({100, 1200}, 0.0, {1, 1}),
                   Color::rgb8(255, 220, 0), Filter::Linear);
    Image canvas = finish();
    ASSERT_EQ(canvas.width, 1080);
    EXPECT_EQ(at(canvas, 540, 1700), kRedPixel);
    EXPECT_EQ(at(canvas, 150, 1700), (Rgba{24, 28, 40, 255}));
    int tinted = 0;
    for (int y = 1200; y < 1200 + label->height; ++y) {
        for (int x = 100; x < 100 + label->width; ++x) {
            tinted += at(canvas, x, y) == Rgba{255, 220, 0, 255};
        }
    }
    EXPECT_GT(tinted, 500);
    if (const char* path = std::getenv("GLEAMORE_SDL_SNAPSHOT")) {
        EXPECT_TRUE(write_png(path, canvas));
    }
}

}  // namespace
}  // namespace gleam
