/*
 * Settles on one readable font file by testing candidates in a fixed order. A path the caller asks
 * for is final: it is returned or reported as unreadable, with no fallback. Otherwise each
 * candidate that fails goes into a list, which becomes the error text if the last one fails too. A
 * subprocess runs only after the fixed paths have failed.
 */
#include "platform/sdl/font_locator.h"

#include <SDL.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <vector>

namespace gleam {

namespace {

constexpr const char* kSystemFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// The error_code overload makes a missing or forbidden path count as false instead of throwing.
bool readable_file(const std::string& path) {
    std::error_code ec;
    return !path.empty() && std::filesystem::is_regular_file(path, ec) &&
           access(path.c_str(), R_OK) == 0;
}

std::string beside_executable() {
    char* base = SDL_GetBasePath();
    if (!base) {
        return {};
    }
    // SDL ends the base path with a separator, so /opt/game/ gives /opt/game/fonts/DejaVuSans.ttf.
    std::string path = std::string(base) + "fonts/DejaVuSans.ttf";
    SDL_free(base);
    return path;
}

// Searches PATH by hand because popen starts a shell and so succeeds even when the program is
// missing.
bool fc_match_installed() {
    const char* path = std::getenv("PATH");
    std::stringstream dirs(path ? path : "/usr/bin:/bin");
    std::string dir;
    while (std::getline(dirs, dir, ':')) {
        // An empty PATH entry stands for the current directory.
        std::string candidate = (dir.empty() ? std::string(".") : dir) + "/fc-match";
        if (access(candidate.c_str(), X_OK) == 0) {
            return true;
        }
    }
    return false;
}

std::string ask_fontconfig() {
    FILE* pipe = popen("fc-match --format=%{file} \"DejaVu Sans\" 2>/dev/null", "r");
    if (!pipe) {
        return {};
    }
    std::string answer;
    char buffer[512];
    size_t n = 0;
    while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) {
        answer.append(buffer, n);
    }
    pclose(pipe);
    // A line end left on the answer would count as part of the file name and fail the readable
    // check.
    while (!answer.empty() && (answer.back() == '\n' || answer.back() == '\r')) {
        answer.pop_back();
    }
    return answer;
}

}  // namespace

std::string locate_font(const std::string& requested_path, std::string& error) {
    if (!requested_path.empty()) {
        if (readable_file(requested_path)) {
            return requested_path;
        }
        error = "The font " + requested_path +
                " cannot be read (DejaVu Sans comes with the package fonts-dejavu-core).";
        return {};
    }
    std::vector<std::string> tried;
    for (const std::string& path : {beside_executable(), std::string(kSystemFont)}) {
        if (path.empty()) {
            continue;
        }
        if (readable_file(path)) {
            return path;
        }
        tried.push_back(path);
    }
    if (fc_match_installed()) {
        std::string found = ask_fontconfig();
        // fc-match names the closest font it knows, so this may be another family.
        if (readable_file(found)) {
            return found;
        }
        tried.push_back("fc-match \"DejaVu Sans\"" +
                        (found.empty() ? std::string(" (no answer)") : " (gave " + found + ")"));
    } else {
        tried.push_back("fc-match (not installed)");
    }
    error = "No text font found. Tried: ";
    for (size_t i = 0; i < tried.size(); ++i) {
        error += (i ? ", " : "") + tried[i];
    }
    error += ". Install the package fonts-dejavu-core.";
    return {};
}

}  // namespace gleam
