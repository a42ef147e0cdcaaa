// Ore rocks, training dummies and the treasure chest with their crack stages, their shadow and
// their explosion colours. Frames are 48 x 48 pixels, x6; the bodies and the shadow are grids in
// assets/breakables.txt, and the code adds the outline, the cracks and the glow.
#include "game/art/breakables.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "game/art/art_registry.h"
#include "game/art/art_sets.h"
#include "game/art/icon_grid.h"
#include "game/art/pixel_sprite.h"
#include "game/art/raster.h"

namespace gleam {

// True when the pixel and its four direct neighbours are all opaque and none has the outline
// colour, which keeps cracks one pixel clear of a body's rim.
bool opaque_inside(const Image& body, int x, int y) {
    // Border pixels are refused first because the loop below reads one pixel to each side.
    if (x < 1 || y < 1 || x >= body.width - 1 || y >= body.height - 1) {
        return false;
    }
    for (auto [ox, oy] : {std::pair{0, 0}, {1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
        Color c = body.pixel(x + ox, y + oy);
        if (c.a < 0.99f || c == pal::OUTLINE) {
            return false;
        }
    }
    return true;
}

namespace {

constexpr int kTargetScale = 6;
constexpr int kTiers = 5;
constexpr int kRewardIcons = 9;

// Out-of-range tiers take the nearest look: 0 becomes 1 and 9 becomes 5.
int clamp_tier(int tier) {
    return std::clamp(tier, 1, kTiers);
}

// `stone` lights the lips of the cracks, while `crystal` colours the glow, the shard icons and the
// explosion.
struct RockLook {
    pal::Ramp stone;
    pal::Ramp crystal;
    bool glows;
};

RockLook rock_look(int tier) {
    switch (clamp_tier(tier)) {
        case 1:
            return {pal::STONE_RAMP, pal::ORE_RAMP, false};
        case 2:
            return {{pal::STONE, pal::STONE_DARK, pal::CAVE_DEEP}, pal::PURPLE_RAMP, false};
        case 3:
            return {pal::WOOD_RAMP, pal::GOLD_RAMP, true};
        case 4:
            return {{pal::STONE_DARK, pal::CAVE_DEEP, pal::OUTLINE}, pal::RED_RAMP, true};
        // Only tier 5 arrives here, since the tier was clamped.
        default:
            return {{pal::UI_PANEL_LIGHT, pal::UI_PANEL, pal::UI_PANEL_DARK},
                    {pal::WHITE, pal::ORE_LIGHT, pal::ORE},
                    true};
    }
}

// Cracks drawn only over the target's own pixels: a dark groove with a lit lower lip.
void add_cracks(Image& image, int stage, uint32_t seed, const pal::Ramp& lit) {
    if (stage <= 0) {
        return;
    }
    // The tests use a copy taken before any crack is drawn. Grooves have the outline colour, so on
    // the live image the first crack would block its own next steps and those of later cracks.
    Image body = image;
    auto inside = [&](int x, int y) { return opaque_inside(body, x, y); };
    raster::ArtRandom rng(seed);
    int cracks = stage == 1 ? 3 : 7;
    for (int i = 0; i < cracks; ++i) {
        // Each crack is a random walk that starts around the middle of the frame, in any
        // direction.
        double x = 14 + rng.unit() * 20, y = 18 + rng.unit() * 18;
        double dir = rng.unit() * 6.2832;
        int steps = stage == 1 ? 9 + rng.range(0, 4) : 13 + rng.range(0, 6);
        for (int s = 0; s < steps; ++s) {
            int ix = static_cast<int>(x), iy = static_cast<int>(y);
            // A step outside the body paints nothing, but the walk goes on and may come back in.
            if (inside(ix, iy)) {
                image.set_pixel(ix, iy, pal::OUTLINE);
                // At stage 2 the first half of each walk is two pixels wide: with 13 steps, steps
                // 0 to 5.
                if (stage == 2 && s < steps / 2 && inside(ix + 1, iy)) {
                    image.set_pixel(ix + 1, iy, pal::OUTLINE);  // the older cracks have widened
                }
                // The light pixel sits diagonally below the groove and never covers one already
                // drawn, though a later step may darken it.
                if (inside(ix + 1, iy + 1) && image.pixel(ix + 1, iy + 1) != pal::OUTLINE) {
                    image.set_pixel(ix + 1, iy + 1, lit.light);
                }
            }
            // The heading drifts a little each step, which bends the crack; cosine and sine keep
            // each step one pixel long.
            dir += (rng.unit() - 0.5) * 1.2;
            x += std::cos(dir);
            y += std::sin(dir);
        }
    }
}

Image rock_frame(int tier, int stage) {
    RockLook look = rock_look(tier);
    Image img = icon_from_grid(art_grid("breakables/rock_" + std::to_string(clamp_tier(tier))));
    // The seed depends on the tier and not on the stage, so both cracked stages of a rock start
    // from the same seed.
    add_cracks(img, stage, static_cast<uint32_t>(tier * 13 + 5), look.stone);
    if (look.glows) {
        // The glow comes after the cracks, so the body they are tested against does not include
        // it.
        raster::add_glow(img, look.crystal.light, tier >= 5 ? 3 : 2);
    }
    return img;
}

struct DummyLook {
    pal::Ramp armour;
    bool glows;
};

DummyLook dummy_look(int tier) {
    switch (clamp_tier(tier)) {
        case 1:
            return {pal::GOLD_RAMP, false};
        case 2:
            return {pal::WOOD_RAMP, false};
        case 3:
            return {pal::METAL_RAMP, false};
        case 4:
            return {pal::GOLD_RAMP, false};
        default:
            return {pal::ORE_RAMP, true};
    }
}

constexpr pal::Ramp kStraw{pal::GOLD_LIGHT, Color::rgb8(222, 176, 86), pal::GOLD_DARK};

Image dummy_frame(int tier, int stage) {
    DummyLook look = dummy_look(tier);
    Image img = icon_from_grid(art_grid("breakables/dummy_" + std::to_string(clamp_tier(tier))));
    // These seeds run from 108 to 136 and the rocks' from 18 to 70, so no dummy shares a rock's
    // seed.
    add_cracks(img, stage, static_cast<uint32_t>(tier * 7 + 101), kStraw);
    if (look.glows) {
        raster::add_glow(img, pal::ORE_LIGHT, 3);
    }
    return img;
}

Image chest_frame(int stage) {
    Image img = icon_from_grid(art_grid("breakables/chest"));
    add_cracks(img, stage, 777u, pal::WOOD_RAMP);
    raster::add_glow(img, pal::GOLD_LIGHT, 2);
    return img;
}

// Opening: 0 the lid lifts on a line of light, 1 it is thrown back over a heap of gold, 2 the
// heap shines.
Image chest_open_frame(int stage) {
    Image img =
        icon_from_grid(art_grid(stage == 0 ? "breakables/chest_lifting" : "breakables/chest_open"));
    if (stage == 2) {
        // The shine is laid on before the glow, so add_glow works from the finished shape.
        raster::blit(img, picture_from_grid(art_grid("breakables/chest_shine")), 0, 0);
    }
    raster::add_glow(img, pal::GOLD_LIGHT, stage == 2 ? 4 : 2);
    return img;
}

// Extra sparkles for reward tiers past the last target look, on the first `count` numbered
// marks of the sparkles grid.
void add_sparkles(Image& icon, int count) {
    const ArtGrid& marks = art_grid("breakables/reward_sparkles");
    for (size_t y = 0; y < marks.rows.size(); ++y) {
        for (size_t x = 0; x < marks.rows[y].size(); ++x) {
            // A digit becomes its number, so '3' gives 3. Other characters land below 1 or well
            // above the small counts used here and are skipped: '.' gives -2.
            int order = marks.rows[y][x] - '0';
            if (order < 1 || order > count) {
                continue;
            }
            int px = static_cast<int>(x), py = static_cast<int>(y);
            raster::blend_pixel(icon, px, py, pal::WHITE);
            for (auto [ox, oy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
                raster::blend_pixel(icon, px + ox, py + oy, pal::GOLD_LIGHT);
            }
        }
    }
}

Image reward_icon(const ArtGrid& grid, const pal::Ramp& ramp, int n) {
    Image icon = icon_from_grid(grid, {ramp_light(ramp), ramp_mid(ramp), ramp_dark(ramp)});
    // Icons 1 to 5 pass zero or less and get no sparkles; icon 9 passes 4.
    add_sparkles(icon, n - kTiers);
    return icon;
}

// Registers four pictures per target: one for each crack stage and, under the plain name, a strip
// of all three. `frame` is captured by value because the builders run long after this call
// returns.
template <typename FrameFn>
void add_target(ArtRegistry& art, const std::string& name, FrameFn frame) {
    for (int stage = 0; stage < 3; ++stage) {
        art.add(name + "_CRACK_" + std::to_string(stage), kTargetScale,
                [frame, stage] { return frame(stage); });
    }
    art.add(name, kTargetScale, [frame] {
        // The frames are drawn anew at native size. Taking the registered ones would enlarge them
        // twice, as the registry scales the whole strip.
        std::vector<Image> frames{frame(0), frame(1), frame(2)};
        return raster::horizontal_strip(frames);
    });
}

}  // namespace

Color treasure_chest_explosion_color() {
    return pal::GOLD_LIGHT;
}

pal::Ramp gleamore_tier_ramp(int tier) {
    return rock_look(tier).crystal;
}

Color breakable_explosion_color(bool is_ore, int tier) {
    if (is_ore) {
        return gleamore_tier_ramp(tier).mid;
    }
    // Tiers 1 and 4 share a ramp in dummy_look but differ here, GOLD_LIGHT against GOLD.
    static constexpr std::array<Color, kTiers> dummy_colors{
        pal::GOLD_LIGHT, pal::WOOD_LIGHT, pal::METAL_LIGHT, pal::GOLD, pal::ORE_LIGHT};
    // Clamping before the subtraction keeps the index within 0 to 4 for any tier.
    return dummy_colors[static_cast<size_t>(clamp_tier(tier) - 1)];
}

void add_breakables(ArtRegistry& art) {
    for (int tier = 1; tier <= kTiers; ++tier) {
        // The tier is copied into the lambda; a reference to the loop variable would dangle by the
        // time the picture is built.
        add_target(art, "GLEAMORE_ROCK_" + std::to_string(tier),
                   [tier](int stage) { return rock_frame(tier, stage); });
        add_target(art, "DUMMY_" + std::to_string(tier),
                   [tier](int stage) { return dummy_frame(tier, stage); });
    }
    add_target(art, "TREASURE_CHEST", [](int stage) { return chest_frame(stage); });
    art.add("TREASURE_CHEST_OPEN", kTargetScale, [] {
        std::vector<Image> frames{chest_open_frame(0), chest_open_frame(1), chest_open_frame(2)};
        return raster::horizontal_strip(frames);
    });
    art.add("TREASURE_CHEST_ICON", kIconScale,
            [] { return icon_from_grid(art_grid("breakables/chest_icon")); });
    art.add("BREAKABLE_SHADOW", kTargetScale,
            [] { return picture_from_grid(art_grid("breakables/shadow")); });
    for (int n = 1; n <= kRewardIcons; ++n) {
        // Icons past the fifth reuse the last look and differ by sparkles alone: n = 7 gives tier
        // 5 with two sparkles.
        int tier = clamp_tier(n);
        art.add("GLEAMORE_SHARD_ICON_" + std::to_string(n), kIconScale, [tier, n] {
            return reward_icon(art_grid("breakables/shard_icon"), gleamore_tier_ramp(tier), n);
        });
        // Tier 1 takes straw instead of its armour ramp, which is the same gold as tier 4's and
        // would make icons 1 and 4 identical.
        pal::Ramp helm = tier == 1 ? kStraw : dummy_look(tier).armour;
        art.add("DUMMY_ICON_" + std::to_string(n), kIconScale,
                [helm, n] { return reward_icon(art_grid("breakables/dummy_head"), helm, n); });
    }
}

}  // namespace gleam
