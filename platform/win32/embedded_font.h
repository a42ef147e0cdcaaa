#pragma once

#include <string_view>

namespace gleam {

// The bytes of a TrueType font built into the executable's resources under `name` (see
// resources/gleamore.rc), or empty when it is not there.
std::string_view embedded_font(const wchar_t* name);

}  // namespace gleam
