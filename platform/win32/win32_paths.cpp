/*
 * Asks the shell for the user's roaming data folder and makes the game's folder below it, with
 * either failure giving an empty string.
 */
#include "platform/win32/win32_paths.h"

// windows.h first: the other Windows headers build on its declarations.
#include <windows.h>

#include <shlobj.h>

#include <filesystem>
#include <system_error>

#include "platform/files/path_text.h"

namespace gleam {

std::string roaming_data_folder() {
    wchar_t* roaming = nullptr;
    if (FAILED(SHGetKnownFolderPath(FOLDERID_RoamingAppData, KF_FLAG_CREATE, nullptr, &roaming))) {
        // The shell's string is the caller's to free even when the call failed; null is accepted.
        CoTaskMemFree(roaming);
        return {};
    }
    std::filesystem::path folder = std::filesystem::path(roaming) / L"Gleamore" / L"Gleamore";
    CoTaskMemFree(roaming);
    std::error_code failed;
    std::filesystem::create_directories(folder, failed);
    if (failed) {
        return {};
    }
    return utf8_text(folder) + '/';
}

}  // namespace gleam
