#pragma once

#include <string>
#include <string_view>

namespace gleam {

// The game's text is UTF-8; the Windows API's is UTF-16.
std::wstring widen(std::string_view utf8);
std::string narrow(std::wstring_view utf16);

}  // namespace gleam
