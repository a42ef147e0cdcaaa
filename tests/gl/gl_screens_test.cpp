#include <gtest/gtest.h>

#include <iostream>

#include "tests/camp/camp_fixture.h"
#include "tests/gl/picture_difference.h"
#include "tests/gl/renderer_pair.h"
#include "tests/menu/main_menu_fixture.h"

namespace gleam::testing {
namespace {

// Turned sprites and gradients rasterise their edges a little differently; upright pictures,
// text and fills land on the same whole pixels, so everything else must agree to within a few
// steps of colour.
constexpr int kTolerance = 24;
constexpr double kMostMean = 0.5;
constexpr double kMostShareOff = 0.002;

void expect_alike(const Image& sdl, const Image& gl, const std::string& name) {
    RendererPair::keep(sdl, name + "_sdl");
    RendererPair::keep(gl, name + "_gl");
    const PictureDifference d = compare_pictures(sdl, gl, kTolerance);
    std::cout << name << " against SDL: " << d << '\n';
    EXPECT_LT(d.mean, kMostMean) << name << ": " << d;
    EXPECT_LT(d.share_off, kMostShareOff) << name << ": " << d;
}

class GlMainMenuTest : public MainMenuFixture {
  protected:
    void SetUp() override {
        if (std::string why = pair_.open(); !why.empty()) {
            GTEST_SKIP() << why;
        }
        ASSERT_TRUE(pair_.ready());
        MainMenuFixture::SetUp();
    }
    RendererPair pair_;
};

class GlCampTest : public CampFixture {
  protected:
    void SetUp() override {
        if (std::string why = pair_.open(); !why.empty()) {
            GTEST_SKIP() << why;
        }
        ASSERT_TRUE(pair_.ready());
        CampFixture::SetUp();
    }
    RendererPair pair_;
};

// The same tree, laid out and drawn with the same text, through both renderers.
TEST_F(GlMainMenuTest, LooksAsThroughTheSdlRenderer) {
    h_.world().set_fonts(pair_.sdl_fonts());
    ASSERT_NE(open_menu(returning_player()), nullptr);
    expect_alike(RendererPair::draw(pair_.sdl_renderer(), pair_.sdl_fonts(), h_.tree()),
                 RendererPair::draw(pair_.gl_renderer(), pair_.sdl_fonts(), h_.tree()),
                 "main_menu");
}

TEST_F(GlCampTest, LooksAsThroughTheSdlRendererInBothModes) {
    h_.world().set_fonts(pair_.sdl_fonts());
    start_camp();
    h_.step(90);  // past the screen's fade-in
    expect_alike(RendererPair::draw(pair_.sdl_renderer(), pair_.sdl_fonts(), h_.tree()),
                 RendererPair::draw(pair_.gl_renderer(), pair_.sdl_fonts(), h_.tree()),
                 "camp_gold");
    tapper_->_on_toggle_auto_gain_pressed();
    h_.step(30);
    expect_alike(RendererPair::draw(pair_.sdl_renderer(), pair_.sdl_fonts(), h_.tree()),
                 RendererPair::draw(pair_.gl_renderer(), pair_.sdl_fonts(), h_.tree()),
                 "camp_experience");
}

// In the window the canvas is scaled down and text rasterised at the size it lands.
TEST_F(GlCampTest, LooksAsThroughTheSdlRendererInTheWindow) {
    h_.world().set_fonts(pair_.sdl_fonts());
    start_camp();
    h_.step(90);
    const Image sdl = pair_.draw_sdl_window(pair_.sdl_fonts(), h_.tree());
    const Image gl = pair_.draw_gl_window(pair_.sdl_fonts(), h_.tree());
    ASSERT_EQ(gl.width, 540);
    ASSERT_EQ(gl.height, 960);
    expect_alike(sdl, gl, "camp_window");
}

// The browser's and Windows' whole stack: laid out and drawn with stb_truetype's text. Its text
// is shaped without hinting, so only the drawing is compared, against SDL drawing the same
// layout and pictures.
TEST_F(GlMainMenuTest, WithStbTextDrawsAsTheSdlRendererDoes) {
    h_.world().set_fonts(pair_.stb_fonts());
    ASSERT_NE(open_menu(returning_player()), nullptr);
    expect_alike(RendererPair::draw(pair_.sdl_renderer(), pair_.stb_fonts(), h_.tree()),
                 RendererPair::draw(pair_.gl_renderer(), pair_.stb_fonts(), h_.tree()),
                 "main_menu_stb");
}

TEST_F(GlCampTest, WithStbTextDrawsAsTheSdlRendererDoes) {
    h_.world().set_fonts(pair_.stb_fonts());
    start_camp();
    h_.step(90);
    expect_alike(RendererPair::draw(pair_.sdl_renderer(), pair_.stb_fonts(), h_.tree()),
                 RendererPair::draw(pair_.gl_renderer(), pair_.stb_fonts(), h_.tree()), "camp_stb");
}

}  // namespace
}  // namespace gleam::testing
