// The flying power-up and the badge behind a running bonus's icon.
//
// Names: POWER_UP_ORB, a 24 x 24 glowing orb with a star, x6 (144 x 144); POWER_UP_BADGE, an
// 16 x 16 gold-rimmed disc, x6 (96 x 96), under the stat icon of the bonus.
#include <cstdlib>

#include "game/art/art_registry.h"
#include "game/art/art_sets.h"
#include "game/art/palette.h"
#include "game/art/pixel_sprite.h"
#include "game/art/raster.h"

namespace gleam {
namespace {

constexpr int kOrbSize = 24;
constexpr int kBadgeSize = 16;
constexpr int kScale = 6;

Image orb() {
    Image img(kOrbSize, kOrbSize);
    const double c = kOrbSize / 2.0;
    raster::shaded_ellipse(img, c, c, 8.5, 8.5, pal::PURPLE_RAMP);
    raster::fill_ellipse(img, c - 2.5, c - 3.0, 3.5, 2.5, pal::PURPLE_LIGHT);
    // A four-pointed star in the middle.
    for (int i = -4; i <= 4; ++i) {
        int w = i == 0 ? 2 : (std::abs(i) <= 1 ? 1 : 0);
        raster::fill_rect(img, static_cast<int>(c) - w, static_cast<int>(c) + i, 2 * w + 1, 1,
                          pal::GOLD_LIGHT);
        raster::fill_rect(img, static_cast<int>(c) + i, static_cast<int>(c) - w, 1, 2 * w + 1,
                          pal::GOLD_LIGHT);
    }
    img.set_pixel(static_cast<int>(c), static_cast<int>(c), pal::WHITE);
    img.set_pixel(static_cast<int>(c) - 4, static_cast<int>(c) - 5, pal::WHITE);
    img = outlined(img);
    raster::add_glow(img, pal::GOLD_LIGHT, 3);
    return img;
}

Image badge() {
    Image img(kBadgeSize, kBadgeSize);
    const double c = kBadgeSize / 2.0;
    raster::shaded_ellipse(img, c, c, 7.0, 7.0, pal::GOLD_RAMP);
    raster::fill_ellipse(img, c, c, 5.6, 5.6, pal::UI_PANEL_DARK);
    raster::fill_ellipse(img, c - 0.8, c - 0.8, 4.6, 4.6, pal::UI_PANEL);
    return outlined(img);
}

}  // namespace

void add_power_up_art(ArtRegistry& art) {
    art.add("POWER_UP_ORB", kScale, orb);
    art.add("POWER_UP_BADGE", kScale, badge);
}

}  // namespace gleam
