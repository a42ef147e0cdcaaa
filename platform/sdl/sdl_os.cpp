#include "platform/sdl/sdl_os.h"

#include <SDL.h>

#include <algorithm>
#include <iostream>
#include <string_view>

namespace gleam {

bool is_openable_url(const std::string& url) {
    constexpr std::string_view kScheme = "https://";
    if (url.size() <= kScheme.size() || url.compare(0, kScheme.size(), kScheme) != 0) {
        return false;
    }
    return std::none_of(url.begin(), url.end(), [](char c) {
        auto u = static_cast<unsigned char>(c);
        return u <= 0x20 || u == 0x7f;
    });
}

bool SdlOs::open_url(const std::string& url) {
    if (!is_openable_url(url)) {
        return false;
    }
    if (links_ == Links::print) {
        std::cout << "Opening " << url << std::endl;
        return true;
    }
    if (SDL_OpenURL(url.c_str()) != 0) {
        std::cerr << "Could not open " << url << ": " << SDL_GetError() << '\n';
        return false;
    }
    return true;
}

}  // namespace gleam
