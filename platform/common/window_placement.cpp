/*
 * Computes where a new window opens, tests whether a remembered place still lies on a display, and
 * turns the remembered state into text and back. The geometry works on inner rectangles and adds
 * the borders itself, so callers pass a window without its frame. Saving formats the settings and
 * swaps the file in by a rename; loading reads the whole file and hands it to the parser, which
 * ignores what it cannot use.
 */
#include "platform/common/window_placement.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <iterator>
#include <system_error>

namespace gleam {

WindowRect opening_window(const WindowRect& usable, const WindowBorders& borders) {
    const int room_w = usable.w - borders.left - borders.right;
    const int room_h = usable.h - borders.top - borders.bottom;
    // Whole multiples of 9 x 16 keep the aspect exact.
    int step = std::min(room_w / 9, room_h / 16);
    // Without borders, a usable area of 1920 x 1040 gives min(213, 65) = 65, clamped to 30..60, so
    // the window opens at 540 x 960.
    step = std::clamp(step, kSmallestOpeningWidth / 9, kLargestOpeningWidth / 9);
    WindowRect window{0, 0, 9 * step, 16 * step};
    const int frame_w = window.w + borders.left + borders.right;
    const int frame_h = window.h + borders.top + borders.bottom;
    window.x = usable.x + borders.left + (usable.w - frame_w) / 2;
    // The clamp to zero lets a frame taller than the area overflow at the bottom, not the top.
    window.y = usable.y + borders.top + std::max(0, (usable.h - frame_h) / 2);
    return window;
}

bool fits_a_display(const WindowRect& window, const WindowBorders& borders,
                    const std::vector<WindowRect>& displays) {
    if (window.w <= 0 || window.h <= 0) {
        return false;
    }
    const int left = window.x - borders.left;
    const int top = window.y - borders.top;
    const int right = window.x + window.w + borders.right;
    const int bottom = window.y + window.h + borders.bottom;
    // One display must hold the whole frame; a window straddling two is rejected.
    return std::any_of(displays.begin(), displays.end(), [&](const WindowRect& d) {
        return left >= d.x && top >= d.y && right <= d.x + d.w && bottom <= d.y + d.h;
    });
}

std::string format_window_settings(const WindowSettings& settings) {
    std::string text = "# Gleamore's window, restored while it still fits a display\n";
    if (settings.windowed) {
        const WindowRect& r = *settings.windowed;
        text += "x=" + std::to_string(r.x) + "\ny=" + std::to_string(r.y) +
                "\nwidth=" + std::to_string(r.w) + "\nheight=" + std::to_string(r.h) + "\n";
    }
    text += std::string("fullscreen=") + (settings.fullscreen ? "1" : "0") + "\n";
    return text;
}

WindowSettings parse_window_settings(std::string_view text) {
    WindowSettings settings;
    std::optional<int> x, y, w, h;
    while (!text.empty()) {
        const size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        // A last line without a newline leaves `end` at npos; emptying `text` then ends the loop.
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        const size_t eq = line.find('=');
        if (eq == std::string_view::npos) {
            continue;
        }
        const std::string_view key = line.substr(0, eq);
        const std::string_view value = line.substr(eq + 1);
        int number = 0;
        auto [rest, error] = std::from_chars(value.data(), value.data() + value.size(), number);
        // The whole value must be a number: "12px" drops the line.
        if (error != std::errc{} || rest != value.data() + value.size()) {
            continue;
        }
        if (key == "x") {
            x = number;
        } else if (key == "y") {
            y = number;
        } else if (key == "width") {
            w = number;
        } else if (key == "height") {
            h = number;
        } else if (key == "fullscreen") {
            settings.fullscreen = number != 0;
        }
    }
    // A partial rectangle is discarded as a whole, while `fullscreen` is kept.
    if (x && y && w && h && *w > 0 && *h > 0) {
        settings.windowed = WindowRect{*x, *y, *w, *h};
    }
    return settings;
}

WindowSettings load_window_settings(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        return {};
    }
    std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    return parse_window_settings(text);
}

bool save_window_settings(const std::filesystem::path& file, const WindowSettings& settings) {
    std::error_code error;
    // The result is not checked here: if the folder is still missing, the stream below fails to
    // open and that is reported.
    std::filesystem::create_directories(file.parent_path(), error);
    std::filesystem::path temporary = file;
    temporary += ".tmp";
    {
        // The inner scope closes the stream before the rename, which some systems refuse for an
        // open file.
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << format_window_settings(settings);
        if (!out.flush()) {
            std::filesystem::remove(temporary, error);
            return false;
        }
    }
    std::filesystem::rename(temporary, file, error);
    if (error) {
        std::filesystem::remove(temporary, error);
        return false;
    }
    return true;
}

}  // namespace gleam
