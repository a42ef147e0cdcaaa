#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/render/renderer.h"
#include "engine/text/font_service.h"

namespace gleam {

// The shared OpenGL renderer and font rasteriser, set up for this window system. The renderer
// draws into the current context; `drawable_size` tells it the window's size in pixels.
std::unique_ptr<Renderer> make_gl_renderer(std::function<void(int&, int&)> drawable_size,
                                           std::string& error);
// The game's font, from the executable's resources.
std::unique_ptr<FontService> make_fonts(std::string& error);

}  // namespace gleam
