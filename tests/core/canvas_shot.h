#pragma once

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/draw/canvas_drawer.h"
#include "engine/png.h"
#include "engine/scene_tree.h"
#include "game/art/art_registry.h"
#include "platform/headless/harness.h"
#include "tests/platform/headless_sdl.h"

namespace gleam::testing {

// Screenshots of a headless tree for a person to look at. They are taken only when
// GLEAMORE_SHOTS names a folder, so ordinary and CI runs write nothing.
class CanvasShot {
  public:
    static const char* folder() { return std::getenv("GLEAMORE_SHOTS"); }

    // The harness's world gets SDL's fonts and the game's pictures, so text is measured and
    // drawn as in the game.
    explicit CanvasShot(Harness& h) : h_(h), platform_(make_headless_sdl()) {
        if (platform_) {
            h_.world().set_fonts(platform_->fonts());
            h_.world().set_image_provider([this](std::string_view n) { return art_.get(n); });
        }
    }

    bool ready() const { return platform_ != nullptr; }

    // Draws the whole tree onto the 1080 x 1920 canvas and writes <folder>/<name>.png.
    std::filesystem::path take(const std::string& name) {
        CanvasDrawer drawer(platform_->renderer(), platform_->fonts());
        drawer.draw(h_.tree(), RenderTarget::Canvas, 0.0);
        std::filesystem::path dir = folder();
        std::filesystem::create_directories(dir);
        std::filesystem::path file = dir / (name + ".png");
        EXPECT_TRUE(write_png(file, platform_->renderer().read_canvas())) << file;
        return file;
    }

  private:
    Harness& h_;
    std::unique_ptr<SdlPlatform> platform_;
    ArtRegistry art_;
};

}  // namespace gleam::testing
