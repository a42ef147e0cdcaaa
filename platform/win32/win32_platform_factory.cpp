/*
 * Binds the platform-neutral entry points to Windows: the factory yields a Win32Platform, the data
 * folder the roaming one.
 */
#include "platform/common/platform.h"
#include "platform/win32/win32_paths.h"
#include "platform/win32/win32_platform.h"

namespace gleam {

std::unique_ptr<Platform> create_platform(const PlatformOptions& options, std::string& error) {
    return Win32Platform::create(options, error);
}

std::string user_data_folder() {
    return roaming_data_folder();
}

}  // namespace gleam
