#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace gleam {

// A rectangle in desktop pixels: a display's usable area, or a window's inner area.
struct WindowRect {
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
    bool operator==(const WindowRect&) const = default;
};

// The frame a window manager draws around the window (title bar on top).
struct WindowBorders {
    int top = 0;
    int left = 0;
    int bottom = 0;
    int right = 0;
};

// The portrait window never opens larger than the canvas at half size, nor smaller than at a
// quarter, so text stays readable and the picture stays sharp.
inline constexpr int kLargestOpeningWidth = 540;
inline constexpr int kLargestOpeningHeight = 960;
inline constexpr int kSmallestOpeningWidth = 270;
inline constexpr int kSmallestOpeningHeight = 480;

// The largest 9:16 window whose frame fits `usable`, between the smallest and the largest
// opening sizes, centred in it. On a display too small even for the smallest size the title bar
// stays on-screen, so the window can still be moved.
WindowRect opening_window(const WindowRect& usable, const WindowBorders& borders);

// True when the window with its frame lies wholly inside one of `displays`.
bool fits_a_display(const WindowRect& window, const WindowBorders& borders,
                    const std::vector<WindowRect>& displays);

// What the player left the window as: its size and place when not fullscreen, and whether it was
// fullscreen. Kept per user in a small text file beside the save folder.
struct WindowSettings {
    std::optional<WindowRect> windowed;
    bool fullscreen = false;
    bool operator==(const WindowSettings&) const = default;
};

std::string format_window_settings(const WindowSettings& settings);
// Unknown lines are skipped; a missing or unreadable size leaves `windowed` empty.
WindowSettings parse_window_settings(std::string_view text);

// Empty settings when the file is missing or unreadable.
WindowSettings load_window_settings(const std::filesystem::path& file);
// Written through a temporary file renamed over the old one; false when that failed.
bool save_window_settings(const std::filesystem::path& file, const WindowSettings& settings);

}  // namespace gleam
