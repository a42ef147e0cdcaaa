#pragma once

#include <algorithm>
#include <string>
#include <string_view>

namespace gleam {

// Only web addresses of the form https://… may leave the game; anything that could name a file,
// run script or smuggle a second argument is refused.
inline bool is_openable_url(const std::string& url) {
    constexpr std::string_view kScheme = "https://";
    if (url.size() <= kScheme.size() || url.compare(0, kScheme.size(), kScheme) != 0) {
        return false;
    }
    return std::none_of(url.begin(), url.end(), [](char c) {
        auto u = static_cast<unsigned char>(c);
        return u <= 0x20 || u == 0x7f;
    });
}

}  // namespace gleam
