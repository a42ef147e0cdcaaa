/*
 * Points stdout and stderr to where this run's lines can be read: a log file for a windowed run,
 * otherwise the output it was started with or, lacking one, the parent's console.
 */
#include "platform/win32/win32_console.h"

#include <windows.h>

#include <cstdio>

#include "platform/win32/text_encoding.h"
#include "platform/win32/win32_paths.h"

namespace gleam {

namespace {

bool has_output() {
    HANDLE out = GetStdHandle(STD_OUTPUT_HANDLE);
    return out != nullptr && out != INVALID_HANDLE_VALUE;
}

void write_to_log(const std::wstring& file) {
    // Emptied first, then both streams append, so neither writes over the other's lines.
    if (FILE* fresh = _wfopen(file.c_str(), L"w")) {
        std::fclose(fresh);
    }
    if (_wfreopen(file.c_str(), L"a", stdout) != nullptr) {
        // Unbuffered, so the lines written just before a crash are already in the file.
        std::setvbuf(stdout, nullptr, _IONBF, 0);
    }
    if (_wfreopen(file.c_str(), L"a", stderr) != nullptr) {
        std::setvbuf(stderr, nullptr, _IONBF, 0);
    }
}

}  // namespace

void route_console(bool windowed) {
    if (windowed) {
        const std::string folder = roaming_data_folder();
        if (!folder.empty()) {
            write_to_log(widen(folder + "console.log"));
        }
        return;
    }
    // An output that was passed in wins, since reopening on CONOUT$ would bypass a shell's pipe or
    // file.
    if (has_output() || !AttachConsole(ATTACH_PARENT_PROCESS)) {
        return;
    }
    std::freopen("CONOUT$", "w", stdout);
    std::freopen("CONOUT$", "w", stderr);
}

}  // namespace gleam
