// The challenge run's own pictures: its level targets and bosses (with their crack stages as
// three-frame sheets), the bosses' bar icons, the arena's pillars and dais, the countdown's
// hourglass and the key-item slots of the challenge offer.
#include "game/art/challenge_art.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "game/art/art_registry.h"
#include "game/art/breakables.h"
#include "game/art/icon_grid.h"
#include "game/art/pixel_sprite.h"
#include "game/art/raster.h"

namespace gleam {

namespace {

constexpr int kTargetScale = 6;
constexpr int kStages = 3;

// The glow of boss n, 1 to 9: each boss has its own colour.
pal::Ramp climb_ramp(int n) {
    static constexpr std::array<pal::Ramp, kChallengeTiers> ramps{{
        pal::ORE_RAMP,
        pal::GRASS_RAMP,
        pal::PURPLE_RAMP,
        pal::GOLD_RAMP,
        pal::RED_RAMP,
        {pal::WHITE, pal::ORE_LIGHT, pal::ORE},
        {pal::PURPLE_LIGHT, pal::RED_LIGHT, pal::RED_DARK},
        {pal::GOLD_LIGHT, pal::RED_LIGHT, pal::PURPLE_DARK},
        {pal::WHITE, pal::GOLD_LIGHT, pal::GOLD},
    }};
    return ramps[static_cast<size_t>(std::clamp(n, 1, kChallengeTiers) - 1)];
}

// The glow of a level target of tier n matches the reward bar's icon of that tier, whose look
// stops changing at tier 5; deeper tiers stand out by a darker body and more studs.
pal::Ramp level_ramp(int n, bool ore) {
    if (ore) {
        return gleamore_tier_ramp(n);
    }
    static constexpr std::array<pal::Ramp, 5> helms{{
        pal::GOLD_RAMP,
        pal::WOOD_RAMP,
        pal::METAL_RAMP,
        pal::GOLD_RAMP,
        pal::ORE_RAMP,
    }};
    return helms[static_cast<size_t>(std::clamp(n, 1, 5) - 1)];
}

// The body the glow sits in: deeper rock or darker steel as the climb goes on.
pal::Ramp climb_body(int n, bool ore) {
    if (ore) {
        return n <= 3   ? pal::Ramp{pal::STONE, pal::STONE_DARK, pal::CAVE_DEEP}
               : n <= 6 ? pal::Ramp{pal::STONE_DARK, pal::CAVE_DEEP, pal::OUTLINE}
                        : pal::Ramp{pal::UI_PANEL, pal::UI_PANEL_DARK, pal::OUTLINE};
    }
    return n <= 3   ? pal::METAL_RAMP
           : n <= 6 ? pal::Ramp{pal::METAL, pal::METAL_DARK, pal::UI_PANEL_DARK}
                    : pal::Ramp{pal::UI_PANEL_LIGHT, pal::UI_PANEL, pal::UI_PANEL_DARK};
}

// Cracks that glow with the target's colour: the climb's targets break open on their light.
void add_glowing_cracks(Image& image, int stage, uint32_t seed, const pal::Ramp& glow) {
    if (stage <= 0) {
        return;
    }
    Image body = image;
    raster::ArtRandom rng(seed);
    int cracks = stage == 1 ? 3 : 7;
    double span = image.width * 0.42;
    for (int i = 0; i < cracks; ++i) {
        double x = image.width * 0.3 + rng.unit() * span;
        double y = image.height * 0.35 + rng.unit() * span * 0.8;
        double dir = rng.unit() * 6.2832;
        int steps = (stage == 1 ? 8 : 13) + rng.range(0, 5) + image.width / 16;
        for (int s = 0; s < steps; ++s) {
            auto ix = static_cast<int>(x), iy = static_cast<int>(y);
            if (opaque_inside(body, ix, iy)) {
                image.set_pixel(ix, iy, pal::OUTLINE);
                if (opaque_inside(body, ix + 1, iy + 1)) {
                    image.set_pixel(ix + 1, iy + 1, s % 3 == 0 ? glow.light : glow.mid);
                }
            }
            dir += (rng.unit() - 0.5) * 1.2;
            x += std::cos(dir);
            y += std::sin(dir);
        }
    }
}

// Glowing studs along the base, one per tier: the climb's level markers.
void add_tier_pips(Image& img, int n, int y, const pal::Ramp& glow) {
    int width = n * 4 - 1;
    int x0 = (img.width - width) / 2;
    for (int i = 0; i < n; ++i) {
        raster::fill_rect(img, x0 + i * 4, y, 3, 2, glow.light);
        raster::fill_rect(img, x0 + i * 4, y + 2, 3, 1, glow.dark);
    }
}

// A grid whose L, M, D are the glow's shades and 1, 2, 3 the armour's, outlined.
Image armoured(const std::string& name, const pal::Ramp& glow, const pal::Ramp& armour) {
    return icon_from_grid(art_grid(name), {ramp_light(glow),
                                           ramp_mid(glow),
                                           ramp_dark(glow),
                                           {'1', armour.light},
                                           {'2', armour.mid},
                                           {'3', armour.dark}});
}

Image level_rock(int n, int stage) {
    pal::Ramp glow = level_ramp(n, true);
    Image img =
        armoured("challenge_art/level_rock_" + std::to_string(n), glow, climb_body(n, true));
    add_tier_pips(img, n, 40, glow);
    add_glowing_cracks(img, stage, static_cast<uint32_t>(n * 17 + 1), glow);
    raster::add_glow(img, glow.light, n >= 5 ? 3 : 2);
    return img;
}

Image level_dummy(int n, int stage) {
    pal::Ramp glow = level_ramp(n, false);
    Image img = armoured("challenge_art/level_dummy", glow, climb_body(n, false));
    add_tier_pips(img, n, 46, glow);
    add_glowing_cracks(img, stage, static_cast<uint32_t>(n * 29 + 7), glow);
    if (n >= 5) {
        raster::add_glow(img, glow.light, 2);
    }
    return img;
}

Image gleamore_boss(int k, int stage) {
    // Lighter stone than the levels' so the golem stands out against the dark arena.
    pal::Ramp body =
        k <= 4 ? pal::STONE_RAMP : pal::Ramp{pal::STONE, pal::STONE_DARK, pal::CAVE_DEEP};
    pal::Ramp glow = climb_ramp(k);
    Image img = armoured("challenge_art/golem_" + std::to_string(k), glow, body);
    add_glowing_cracks(img, stage, static_cast<uint32_t>(k * 71 + 13), glow);
    raster::add_glow(img, glow.light, 3);
    return img;
}

Image dummy_boss(int k, int stage) {
    pal::Ramp glow = climb_ramp(k);
    Image img = armoured("challenge_art/dummy_boss", glow, climb_body(k + 2, false));
    add_glowing_cracks(img, stage, static_cast<uint32_t>(k * 43 + 5), glow);
    raster::add_glow(img, glow.light, 2);
    return img;
}

template <typename FrameFn>
Image crack_sheet(FrameFn frame) {
    std::vector<Image> frames;
    for (int stage = 0; stage < kStages; ++stage) {
        frames.push_back(frame(stage));
    }
    return raster::horizontal_strip(frames);
}

// Nine key slots in a row; frame n has the first n filled with gold.
Image key_slots() {
    constexpr int kSlotWidth = 9;
    constexpr int kFrames = 10;
    const ArtGrid& grid = art_grid("challenge_art/key_slots");
    const pal::Ramp stone{pal::STONE, pal::STONE_DARK, pal::CAVE_DEEP};
    Image gold = picture_from_grid(
        grid, {ramp_light(pal::GOLD_RAMP), ramp_mid(pal::GOLD_RAMP), ramp_dark(pal::GOLD_RAMP)});
    Image empty = picture_from_grid(grid, {ramp_light(stone), ramp_mid(stone), ramp_dark(stone)});
    Image sheet(gold.width, gold.height * kFrames);
    for (int frame = 0; frame < kFrames; ++frame) {
        // The row's first pixel is its margin; the slots follow it side by side.
        Image row = empty;
        int filled = std::min(row.width, 1 + frame * kSlotWidth);
        for (int y = 0; y < row.height; ++y) {
            for (int x = 0; x < filled; ++x) {
                row.set_pixel(x, y, gold.pixel(x, y));
            }
        }
        raster::blit(sheet, outlined(row), 0, frame * gold.height);
    }
    return sheet;
}

}  // namespace

void add_challenge_art(ArtRegistry& art) {
    for (int n = 1; n <= kChallengeTiers; ++n) {
        std::string i = std::to_string(n);
        art.add("CHALLENGE_ROCK_" + i, kTargetScale,
                [n] { return crack_sheet([n](int s) { return level_rock(n, s); }); });
        art.add("CHALLENGE_DUMMY_" + i, kTargetScale,
                [n] { return crack_sheet([n](int s) { return level_dummy(n, s); }); });
        art.add("GLEAMORE_BOSS_" + i, kTargetScale,
                [n] { return crack_sheet([n](int s) { return gleamore_boss(n, s); }); });
        art.add("DUMMY_BOSS_" + i, kTargetScale,
                [n] { return crack_sheet([n](int s) { return dummy_boss(n, s); }); });
        pal::Ramp glow = climb_ramp(n);
        art.add("BOSS_GLEAMORE_ICON_" + i, kIconScale, [glow] {
            return icon_from_grid(art_grid("challenge_art/golem_head"),
                                  {ramp_light(glow), ramp_mid(glow), ramp_dark(glow)});
        });
        art.add("BOSS_DUMMY_ICON_BAR_" + i, kIconScale, [glow] {
            return icon_from_grid(art_grid("challenge_art/champion_helm"),
                                  {ramp_light(glow), ramp_mid(glow), ramp_dark(glow)});
        });
    }
    art.add("HOURGLASS_ICON", kIconScale,
            [] { return icon_from_grid(art_grid("challenge_art/hourglass")); });
    for (auto [name, grid] : {std::pair{"CHALLENGE_PILLAR", "challenge_art/pillar"},
                              {"CHALLENGE_BANNER_POLE", "challenge_art/banner_pole"},
                              {"CHALLENGE_DAIS", "challenge_art/dais"}}) {
        art.add(name, kTargetScale, [grid = grid] { return icon_from_grid(art_grid(grid)); });
    }
    art.add("KEY_ITEM_SLOTS", 4, key_slots);
}

}  // namespace gleam
