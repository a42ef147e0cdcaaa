#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/text/font_service.h"

namespace gleam {

// The bytes of a TrueType font built into the executable's resources under `name` (see
// resources/gleamore.rc), or empty when it is not there.
std::string_view embedded_font(const wchar_t* name);

// The game's font family from the resources: null with `error` when it is missing or damaged.
std::unique_ptr<FontService> embedded_fonts(std::string& error);

}  // namespace gleam
