#pragma once

#include <memory>
#include <string>

#include "engine/text/font_service.h"

namespace gleam {

// The fonts the site packs (fonts/DejaVuSans*.ttf, placed in /fonts/ by the page before main),
// rasterised in the game. Null with `error` naming the missing file.
std::unique_ptr<FontService> open_web_fonts(std::string& error);

}  // namespace gleam
