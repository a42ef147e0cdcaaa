/*
 * Opens the stb font service on one fixed path in the virtual file system.
 */
#include "platform/web/web_fonts.h"

#include "platform/fonts/stb_fonts.h"

namespace gleam {

std::unique_ptr<FontService> open_web_fonts(std::string& error) {
    return StbFonts::open("/fonts/DejaVuSans.ttf", error);
}

}  // namespace gleam
