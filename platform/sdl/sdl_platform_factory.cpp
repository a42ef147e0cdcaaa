/*
 * Routes the platform-neutral entry points to SdlPlatform, handing back its null result and error
 * text unchanged.
 */
#include "platform/common/platform.h"
#include "platform/sdl/sdl_platform.h"

namespace gleam {

std::unique_ptr<Platform> create_platform(const PlatformOptions& options, std::string& error) {
    // Size, title and font path keep SdlOptions' defaults, such as 540 x 960.
    SdlOptions sdl;
    sdl.headless = options.headless;
    sdl.window_settings_file = options.window_settings_file;
    return SdlPlatform::create(sdl, error);
}

std::string user_data_folder() {
    return SdlPlatform::pref_path();
}

}  // namespace gleam
