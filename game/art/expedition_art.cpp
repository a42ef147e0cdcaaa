// Expedition pictures: the passed and failed marks of the summary (PASSED_ICON, FAILED_ICON) and
// the parchment of the artifact map (ARTIFACT_MAP), on which the key items found are placed.

#include "game/art/art_registry.h"
#include "game/art/art_sets.h"
#include "game/art/icon_grid.h"
#include "game/art/raster.h"

namespace gleam {

namespace {

// Parchment with a dotted trail past ten marked spots, one for each boss's artifact; the screen
// sets the artifacts found on the spots.
Image artifact_map() {
    constexpr int kWidth = 160;
    constexpr int kHeight = 110;
    Image image(kWidth, kHeight);
    const Color stops[] = {Color::rgb8(238, 214, 160), Color::rgb8(214, 180, 120)};
    raster::vertical_gradient(image, 0, 0, kWidth, kHeight, stops, 4);
    raster::ArtRandom random(7);
    for (int i = 0; i < 160; ++i) {
        raster::blend_pixel(image, random.range(0, kWidth - 1), random.range(0, kHeight - 1),
                            pal::with_alpha(pal::WOOD, 0.35f));
    }
    raster::fill_rect(image, 0, 0, kWidth, 2, pal::WOOD_DARK);
    raster::fill_rect(image, 0, kHeight - 2, kWidth, 2, pal::WOOD_DARK);
    raster::fill_rect(image, 0, 0, 2, kHeight, pal::WOOD_DARK);
    raster::fill_rect(image, kWidth - 2, 0, 2, kHeight, pal::WOOD_DARK);
    raster::fill_ellipse(image, 40, 70, 22, 12, pal::with_alpha(pal::GRASS, 0.35f));
    raster::fill_ellipse(image, 118, 34, 26, 14, pal::with_alpha(pal::ORE, 0.3f));
    for (int x = 12; x < kWidth - 12; x += 4) {
        const int y = 55 + static_cast<int>(22.0 * ((x % 64) < 32 ? (x % 32) : 32 - (x % 32)) / 32);
        raster::fill_rect(image, x, y, 2, 2, pal::with_alpha(pal::RED_DARK, 0.7f));
    }
    return image;
}

}  // namespace

void add_expedition_art(ArtRegistry& art) {
    art.add("PASSED_ICON", kIconScale,
            [] { return icon_from_grid(art_grid("expedition_art/passed")); });
    art.add("FAILED_ICON", kIconScale,
            [] { return icon_from_grid(art_grid("expedition_art/failed")); });
    art.add("ARTIFACT_MAP", 6, artifact_map);
}

}  // namespace gleam
