// Pickaxe and sword for tool levels 1 to 10: 24 x 24 pixels, x4 (96 x 96); the tools are grids
// in assets/tools.txt, and the code adds the outline and the crystal tools' glow, level 10 the
// most, with its sparkles.
//
// Names: PICKAXE_<level>, SWORD_<level>, and PICKAXE_SHEET / SWORD_SHEET with the ten levels as
// one sprite sheet of ten columns (frame = level - 1).
#include <string>
#include <vector>

#include "game/art/art_registry.h"
#include "game/art/art_sets.h"
#include "game/art/icon_grid.h"
#include "game/art/raster.h"

namespace gleam {
namespace {

constexpr int kToolScale = 4;
constexpr int kLevels = 10;

// A white point in a bright crystal halo on every marked pixel of the sparkles grid.
void add_sparkles(Image& img) {
    Image marks = picture_from_grid(art_grid("tools/sparkles"));
    for (int y = 0; y < marks.height; ++y) {
        for (int x = 0; x < marks.width; ++x) {
            if (marks.pixel(x, y).a <= 0.0f) {
                continue;
            }
            raster::blend_pixel(img, x, y, pal::WHITE);
            for (auto [ox, oy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
                raster::blend_pixel(img, x + ox, y + oy, pal::with_alpha(pal::ORE_LIGHT, 0.9f));
            }
        }
    }
}

Image tool(const char* kind, int level) {
    Image img =
        icon_from_grid(art_grid(std::string("tools/") + kind + "_" + std::to_string(level)));
    if (level >= 9) {
        raster::add_glow(img, pal::ORE_LIGHT, level == 10 ? 2 : 1);
    }
    if (level == 10) {
        add_sparkles(img);
    }
    return img;
}

}  // namespace

void add_tools(ArtRegistry& art) {
    for (auto [name, kind] : {std::pair{"PICKAXE", "pickaxe"}, {"SWORD", "sword"}}) {
        for (int level = 1; level <= kLevels; ++level) {
            art.add(std::string(name) + "_" + std::to_string(level), kToolScale,
                    [kind = kind, level] { return tool(kind, level); });
        }
        art.add(std::string(name) + "_SHEET", kToolScale, [kind = kind] {
            std::vector<Image> frames;
            for (int level = 1; level <= kLevels; ++level) {
                frames.push_back(tool(kind, level));
            }
            return raster::horizontal_strip(frames);
        });
    }
}

}  // namespace gleam
