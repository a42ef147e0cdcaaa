#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/draw/canvas_drawer.h"
#include "engine/png.h"
#include "engine/scene_tree.h"
#include "platform/fonts/stb_fonts.h"
#include "platform/gl/gl_renderer.h"
#include "platform/sdl/sdl_renderer.h"
#include "tests/gl/egl_context.h"
#include "tests/platform/headless_sdl.h"

namespace gleam::testing {

// Where fonts-dejavu-core puts the regular face, with its Bold and Oblique siblings beside it.
inline constexpr const char* kDejaVuSans = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// SDL's renderer and fonts beside the GL renderer and stb_truetype's fonts, to draw one tree
// through either and compare.
class RendererPair {
  public:
    // Empty when both are ready; otherwise why the GL side cannot be had here (a skip).
    std::string open() {
        sdl_ = make_headless_sdl();
        if (!sdl_) {
            return "SDL did not start";
        }
        std::string error;
        context_ = EglContext::create(540, 960, EglContext::Api::Gles2, error);
        if (!context_) {
            return "no GL context can be made here: " + error;
        }
        gl_ = GlRenderer::create(error);
        EXPECT_NE(gl_, nullptr) << error;
        stb_ = StbFonts::open(kDejaVuSans, error);
        EXPECT_NE(stb_, nullptr) << error;
        if (gl_) {
            gl_->set_drawable_size(540, 960);
        }
        return {};
    }
    bool ready() const { return sdl_ && gl_ && stb_; }

    FontService& sdl_fonts() { return sdl_->fonts(); }
    FontService& stb_fonts() { return *stb_; }
    Renderer& sdl_renderer() { return sdl_->renderer(); }
    GlRenderer& gl_renderer() { return *gl_; }

    // The whole tree on the 1080 x 1920 canvas through `renderer`, text from `fonts`.
    static Image draw(Renderer& renderer, FontService& fonts, SceneTree& tree) {
        CanvasDrawer drawer(renderer, fonts);
        drawer.draw(tree, RenderTarget::Canvas, 0.0);
        return renderer.read_canvas();
    }

    // The same into each one's 540 x 960 window, as the game draws its frames.
    Image draw_sdl_window(FontService& fonts, SceneTree& tree) {
        CanvasDrawer drawer(sdl_->renderer(), fonts);
        drawer.draw(tree, RenderTarget::Window, 0.0);
        return dynamic_cast<SdlRenderer&>(sdl_->renderer()).read_window();
    }
    Image draw_gl_window(FontService& fonts, SceneTree& tree) {
        CanvasDrawer drawer(*gl_, fonts);
        drawer.draw(tree, RenderTarget::Window, 0.0);
        return gl_->read_window();
    }

    // With GLEAMORE_SHOTS naming a folder, keeps `image` there for a person to look at.
    static void keep(const Image& image, const std::string& name) {
        if (const char* folder = std::getenv("GLEAMORE_SHOTS")) {
            write_png(std::string(folder) + "/" + name + ".png", image);
        }
    }

  private:
    std::unique_ptr<SdlPlatform> sdl_;
    std::unique_ptr<EglContext> context_;
    std::unique_ptr<GlRenderer> gl_;
    std::unique_ptr<StbFonts> stb_;
};

}  // namespace gleam::testing
