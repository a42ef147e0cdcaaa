/*
 * Accepts a URL only by its exact lowercase prefix and the absence of spaces and control bytes.
 */
#include "platform/common/openable_url.h"

#include <algorithm>
#include <string_view>

namespace gleam {

bool is_openable_url(const std::string& url) {
    constexpr std::string_view kScheme = "https://";
    // The bare scheme with nothing after it is refused too.
    if (url.size() <= kScheme.size() || url.compare(0, kScheme.size(), kScheme) != 0) {
        return false;
    }
    return std::none_of(url.begin(), url.end(), [](char c) {
        auto u = static_cast<unsigned char>(c);
        return u <= 0x20 || u == 0x7f;
    });
}

}  // namespace gleam
