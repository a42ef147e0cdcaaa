// Draws the web site's home-screen icons from the game's own art: the shard of the splash screen,
// scaled crisply onto the splash's backdrop colour. Usage: gleamore_web_icons OUTPUT_FOLDER
#include <cstdio>
#include <filesystem>

#include "app/tools/icon_drawing.h"
#include "engine/png.h"
#include "game/art/art_registry.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: gleamore_web_icons OUTPUT_FOLDER\n", stderr);
        return 2;
    }
    const std::filesystem::path out = argv[1];
    std::error_code error;
    std::filesystem::create_directories(out, error);
    gleam::ArtRegistry art;
    const gleam::Image shard = gleam::native_pixels(*art.get("GLEAMORE_SHARD_ICON"));
    struct Icon {
        const char* file;
        int side;
        double fill;
    };
    for (const Icon& icon :
         {Icon{"icon-192.png", 192, 0.9}, Icon{"icon-512.png", 512, 0.9},
          Icon{"icon-maskable-512.png", 512, 0.6}, Icon{"apple-touch-icon.png", 180, 0.8}}) {
        if (!gleam::write_png(out / icon.file, gleam::draw_icon(shard, icon.side, icon.fill))) {
            return 1;
        }
    }
    return 0;
}
