// Draws the Windows executable's icon from the game's own art: the shard of the splash screen on
// the splash's backdrop, at the sizes Windows shows (title bar, taskbar, Explorer's views).
// Usage: gleamore_windows_icon OUTPUT.ico
#include <cstdio>
#include <fstream>
#include <vector>

#include "app/tools/ico_file.h"
#include "app/tools/icon_drawing.h"
#include "game/art/art_registry.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: gleamore_windows_icon OUTPUT.ico\n", stderr);
        return 2;
    }
    gleam::ArtRegistry art;
    const std::vector<uint8_t> file =
        gleam::windows_icon_file(gleam::native_pixels(*art.get("GLEAMORE_SHARD_ICON")));
    std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(file.data()),
              static_cast<std::streamsize>(file.size()));
    out.close();
    if (!out) {
        std::fprintf(stderr, "gleamore_windows_icon: could not write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
