#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace gleam {

// The game keeps text, paths included, in UTF-8. A path made from a plain string, or turned back
// into one, goes through the system's narrow encoding instead, which on Windows is not UTF-8 and
// cannot hold every letter of a user's name; these two convert as UTF-8 everywhere.
inline std::filesystem::path utf8_path(std::string_view text) {
    return std::filesystem::path(std::u8string(text.begin(), text.end()));
}

inline std::string utf8_text(const std::filesystem::path& path) {
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

}  // namespace gleam
