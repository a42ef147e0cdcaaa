#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "platform/sdl/sdl_platform.h"

namespace gleam {

// A hidden window on SDL's dummy drivers, so a bare run of the test binary needs no display.
inline std::unique_ptr<SdlPlatform> make_headless_sdl(SdlOptions options = {}) {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    options.headless = true;
    std::string error;
    auto platform = SdlPlatform::create(options, error);
    EXPECT_NE(platform, nullptr) << error;
    return platform;
}

}  // namespace gleam
