// The five shopkeepers as head-and-shoulders portraits, 32 x 32 pixels per frame; the frames are
// grids in assets/shopkeepers.txt. The idle sheet's frames: rest, a breath (the head sinks a
// pixel), a glint of their craft, and a blink.
#include <array>
#include <string>
#include <vector>

#include "game/art/art_registry.h"
#include "game/art/icon_grid.h"
#include "game/art/palette.h"
#include "game/art/pixel_sprite.h"
#include "game/art/raster.h"
#include "game/art/shop_art.h"

namespace gleam {
namespace {

constexpr std::array<const char*, 4> kFrames{"rest", "breath", "glint", "blink"};

Image grid_picture(const std::string& name) {
    return picture_from_grid(art_grid("shopkeepers/" + name));
}

Image frame(const std::string& keeper, const std::string& frame_name) {
    Image img = grid_picture(keeper + "_" + frame_name);
    if (keeper == "wizard" && frame_name == "glint") {
        // The orb flares: a glow, then sparks that stay crisp over it.
        raster::add_glow(img, pal::ORE_LIGHT, 1);
        raster::blit(img, grid_picture("wizard_sparks"), 0, 0);
    }
    return outlined(img);
}

Image sheet(const std::string& keeper) {
    std::vector<Image> frames;
    for (const char* frame_name : kFrames) {
        frames.push_back(frame(keeper, frame_name));
    }
    return raster::horizontal_strip(frames);
}

}  // namespace

void add_shopkeeper_art(ArtRegistry& art) {
    const std::array<std::pair<const char*, const char*>, 5> shopkeepers{{
        {"BLACKSMITH", "blacksmith"},
        {"WIZARD", "wizard"},
        {"MERCHANT", "merchant"},
        {"ALCHEMIST", "alchemist"},
        {"ARCHITECT", "architect"},
    }};
    for (const auto& [name, keeper] : shopkeepers) {
        art.add(std::string("CHARACTER_") + name + "_SPRITE_32x32", 1,
                [keeper = std::string(keeper)] { return sheet(keeper); });
    }
}

}  // namespace gleam
