// Draws the web site's home-screen icons from the game's own art: the shard of the splash screen,
// scaled crisply onto the splash's backdrop colour. Usage: gleamore_web_icons OUTPUT_FOLDER
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>

#include "engine/png.h"
#include "game/art/art_registry.h"

namespace {

// The art without its see-through margin, so the icon is filled by the picture itself.
gleam::Image crop_to_opaque(const gleam::Image& art) {
    int left = art.width, top = art.height, right = -1, bottom = -1;
    for (int y = 0; y < art.height; ++y) {
        for (int x = 0; x < art.width; ++x) {
            if (art.pixel(x, y).a > 0.0f) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    if (right < 0) {
        return art;
    }
    gleam::Image cropped(right - left + 1, bottom - top + 1);
    for (int y = 0; y < cropped.height; ++y) {
        for (int x = 0; x < cropped.width; ++x) {
            cropped.set_pixel(x, y, art.pixel(left + x, top + y));
        }
    }
    return cropped;
}

// `fill` is the share of the icon's side the picture may cover: an installed "maskable" icon is
// cut to a circle or a rounded square by the phone, so its picture keeps within the middle 80%.
gleam::Image draw_icon(const gleam::Image& art, int side, double fill) {
    gleam::Image icon(side, side);
    const gleam::Color backdrop = gleam::Color::rgb8(20, 16, 28);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            icon.set_pixel(x, y, backdrop);
        }
    }
    // A whole-number enlargement keeps every pixel of the art square and sharp.
    const int scale = std::max(1, static_cast<int>(side * fill) / std::max(art.width, art.height));
    const int left = (side - art.width * scale) / 2;
    const int top = (side - art.height * scale) / 2;
    for (int y = 0; y < art.height * scale; ++y) {
        for (int x = 0; x < art.width * scale; ++x) {
            const gleam::Color c = art.pixel(x / scale, y / scale);
            if (c.a <= 0.0f) {
                continue;
            }
            const gleam::Color under = icon.pixel(left + x, top + y);
            icon.set_pixel(
                left + x, top + y,
                gleam::Color{under.r + (c.r - under.r) * c.a, under.g + (c.g - under.g) * c.a,
                             under.b + (c.b - under.b) * c.a, 1.0f});
        }
    }
    return icon;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: gleamore_web_icons OUTPUT_FOLDER\n", stderr);
        return 2;
    }
    const std::filesystem::path out = argv[1];
    std::error_code error;
    std::filesystem::create_directories(out, error);
    gleam::ArtRegistry art;
    const gleam::Image shard = crop_to_opaque(*art.get("GLEAMORE_SHARD_ICON"));
    struct Icon {
        const char* file;
        int side;
        double fill;
    };
    for (const Icon& icon :
         {Icon{"icon-192.png", 192, 0.9}, Icon{"icon-512.png", 512, 0.9},
          Icon{"icon-maskable-512.png", 512, 0.6}, Icon{"apple-touch-icon.png", 180, 0.8}}) {
        if (!gleam::write_png(out / icon.file, draw_icon(shard, icon.side, icon.fill))) {
            return 1;
        }
    }
    return 0;
}
