// The five shopkeepers as head-and-shoulders portraits, 32 x 32 pixels per frame. Each is built
// from the same bust (head, neck, shoulders) and told apart by headwear, hair, clothes and the
// tool of their trade. The idle sheet's frames: rest, a breath (the head sinks a pixel), a
// glint of their craft, and a blink.
#include <array>
#include <cmath>
#include <string>

#include "game/art/art_registry.h"
#include "game/art/palette.h"
#include "game/art/pixel_sprite.h"
#include "game/art/raster.h"
#include "game/art/shop_art.h"

namespace gleam {
namespace {

constexpr int kSize = 32;
constexpr int kFrames = 4;
constexpr pal::Ramp kSkin{Color::rgb8(252, 214, 178), pal::SKIN, pal::SKIN_SHADE};
constexpr Color kHairDark = Color::rgb8(48, 34, 40);
constexpr Color kGinger = Color::rgb8(214, 104, 46);

enum class Frame { rest, breath, glint, blink };

struct Pose {
    int bob = 0;  // how far the head has sunk
    bool blink = false;
    bool glint = false;
};

Pose pose_of(Frame f) {
    return {f == Frame::breath ? 1 : 0, f == Frame::blink, f == Frame::glint};
}

void shoulders(Image& img, const pal::Ramp& clothes) {
    raster::shaded_ellipse(img, 16, 31, 13, 9, clothes);
}

void head(Image& img, const Pose& p, double cy = 13.0) {
    raster::fill_rect(img, 14, 18, 4, 4, pal::SKIN_SHADE);
    raster::shaded_ellipse(img, 16, cy + p.bob, 6.5, 7.0, kSkin);
}

void eyes(Image& img, const Pose& p, int y = 13) {
    Color c = p.blink ? pal::SKIN_SHADE : pal::OUTLINE;
    img.set_pixel(13, y + p.bob, c);
    img.set_pixel(18, y + p.bob, c);
    if (!p.blink) {
        img.set_pixel(13, y - 1 + p.bob, pal::WHITE);
        img.set_pixel(18, y - 1 + p.bob, pal::WHITE);
    }
}

void triangle(Image& img, int apex_x, int apex_y, int base_y, double half_width, Color c) {
    for (int y = apex_y; y <= base_y; ++y) {
        double t = static_cast<double>(y - apex_y) / std::max(1, base_y - apex_y);
        double h = half_width * t;
        for (int x = static_cast<int>(std::floor(apex_x - h)); x <= static_cast<int>(apex_x + h);
             ++x) {
            raster::blend_pixel(img, x, y, c);
        }
    }
}

// Bald and bearded, in a leather apron, hammer on the shoulder; sparks fly off the hammer.
Image blacksmith(const Pose& p) {
    Image img(kSize, kSize);
    shoulders(img, pal::RED_RAMP);
    raster::shaded_rect(img, 11, 23, 10, 9, {pal::WOOD, pal::WOOD_DARK, kHairDark});
    raster::fill_rect(img, 11, 23, 1, 9, pal::WOOD_DARK);
    raster::fill_rect(img, 20, 23, 1, 9, pal::WOOD_DARK);
    head(img, p);
    img.set_pixel(13, 8 + p.bob, pal::WHITE);
    img.set_pixel(14, 8 + p.bob, pal::WHITE);
    raster::fill_rect(img, 12, 11 + p.bob, 3, 1, pal::WOOD_DARK);
    raster::fill_rect(img, 17, 11 + p.bob, 3, 1, pal::WOOD_DARK);
    eyes(img, p);
    raster::shaded_ellipse(img, 16, 18.5 + p.bob, 6.0, 4.5, pal::WOOD_RAMP);
    raster::fill_rect(img, 13, 15 + p.bob, 6, 1, pal::WOOD_DARK);
    raster::fill_rect(img, 15, 17 + p.bob, 2, 1, pal::RED_DARK);
    // The hammer over the right shoulder.
    raster::draw_line(img, 27, 30, 25, 16, pal::WOOD);
    raster::draw_line(img, 28, 30, 26, 16, pal::WOOD_DARK);
    raster::shaded_rect(img, 22, 12, 8, 5, pal::METAL_RAMP);
    if (p.glint) {
        for (auto [x, y] : {std::pair{21, 10}, {30, 9}, {26, 8}, {20, 13}}) {
            img.set_pixel(x, y, pal::GOLD_LIGHT);
        }
        img.set_pixel(26, 9, pal::RED_LIGHT);
    }
    return outlined(img);
}

// A tall starry hat, a long white beard and a staff whose orb flares.
Image wizard(const Pose& p) {
    Image img(kSize, kSize);
    shoulders(img, pal::PURPLE_RAMP);
    raster::fill_rect(img, 15, 24, 2, 8, pal::GOLD);
    head(img, p, 14.0);
    eyes(img, p, 14);
    raster::fill_rect(img, 12, 12 + p.bob, 3, 1, pal::STONE_LIGHT);
    raster::fill_rect(img, 17, 12 + p.bob, 3, 1, pal::STONE_LIGHT);
    raster::shaded_ellipse(img, 16, 21.5 + p.bob, 5.5, 7.5,
                           {pal::WHITE, pal::STONE_LIGHT, pal::STONE});
    raster::fill_rect(img, 13, 16 + p.bob, 6, 1, pal::STONE_LIGHT);
    triangle(img, 17, 0 + p.bob, 9 + p.bob, 6.5, pal::PURPLE);
    triangle(img, 17, 0 + p.bob, 9 + p.bob, 2.5, pal::PURPLE_LIGHT);
    raster::shaded_ellipse(img, 16, 9.5 + p.bob, 9.5, 1.6, pal::PURPLE_RAMP);
    img.set_pixel(15, 5 + p.bob, pal::GOLD_LIGHT);
    img.set_pixel(19, 3 + p.bob, pal::GOLD_LIGHT);
    img.set_pixel(18, 7 + p.bob, pal::GOLD);
    // The staff at the left, its orb up by the hat's brim.
    raster::fill_rect(img, 4, 9, 2, 23, pal::WOOD);
    raster::fill_rect(img, 5, 9, 1, 23, pal::WOOD_DARK);
    raster::shaded_ellipse(img, 5, 7, 2.6, 2.6, pal::ORE_RAMP);
    if (p.glint) {
        raster::add_glow(img, pal::ORE_LIGHT, 1);
        for (auto [x, y] : {std::pair{2, 3}, {8, 4}, {1, 8}, {9, 9}}) {
            img.set_pixel(x, y, pal::ORE_LIGHT);
        }
    }
    return outlined(img);
}

// A red cap with a gold clasp, a curled moustache, a green vest and a purse of coins.
Image merchant(const Pose& p) {
    Image img(kSize, kSize);
    shoulders(img, pal::GRASS_RAMP);
    raster::fill_rect(img, 14, 22, 4, 10, pal::WHITE);
    for (int y : {25, 28}) {
        img.set_pixel(16, y, pal::GOLD);
    }
    head(img, p);
    raster::fill_rect(img, 9, 12 + p.bob, 2, 5, kHairDark);
    raster::fill_rect(img, 21, 12 + p.bob, 2, 5, kHairDark);
    eyes(img, p);
    raster::fill_rect(img, 12, 16 + p.bob, 8, 1, kHairDark);
    img.set_pixel(11, 15 + p.bob, kHairDark);
    img.set_pixel(20, 15 + p.bob, kHairDark);
    raster::fill_rect(img, 14, 18 + p.bob, 4, 1, pal::RED_DARK);
    raster::shaded_ellipse(img, 16, 8 + p.bob, 8.0, 4.5, pal::RED_RAMP);
    raster::fill_rect(img, 8, 9 + p.bob, 16, 2, pal::RED_DARK);
    raster::shaded_ellipse(img, 16, 7 + p.bob, 1.6, 1.6, pal::GOLD_RAMP);
    // The purse at the lower right.
    raster::shaded_ellipse(img, 25, 27, 4.5, 4.0, pal::WOOD_RAMP);
    raster::fill_rect(img, 23, 22, 5, 2, pal::WOOD_DARK);
    raster::shaded_ellipse(img, 25, 26, 1.6, 1.6, pal::GOLD_RAMP);
    if (p.glint) {
        img.set_pixel(24, 25, pal::WHITE);
        img.set_pixel(28, 21, pal::GOLD_LIGHT);
        img.set_pixel(29, 20, pal::WHITE);
        img.set_pixel(30, 21, pal::GOLD_LIGHT);
    }
    return outlined(img);
}

// A green hood over ginger hair, goggles up on the brow and a bubbling flask.
Image alchemist(const Pose& p) {
    Image img(kSize, kSize);
    shoulders(img, {pal::GRASS, pal::GRASS_DARK, Color::rgb8(24, 60, 44)});
    raster::shaded_ellipse(img, 16, 12 + p.bob, 9.0, 9.5,
                           {pal::GRASS, pal::GRASS_DARK, Color::rgb8(24, 60, 44)});
    head(img, p, 14.0);
    raster::fill_rect(img, 10, 10 + p.bob, 12, 2, kGinger);
    img.set_pixel(10, 12 + p.bob, kGinger);
    img.set_pixel(21, 12 + p.bob, kGinger);
    eyes(img, p, 15);
    raster::fill_rect(img, 15, 18 + p.bob, 3, 1, pal::RED_DARK);
    img.set_pixel(17, 17 + p.bob, pal::RED_DARK);
    // Goggles on the brow.
    raster::fill_rect(img, 10, 9 + p.bob, 12, 1, pal::WOOD_DARK);
    for (int x : {11, 17}) {
        raster::shaded_rect(img, x, 8 + p.bob, 4, 3, pal::METAL_RAMP);
        raster::fill_rect(img, x + 1, 9 + p.bob, 2, 1, pal::ORE_LIGHT);
    }
    // The flask at the lower left.
    raster::fill_rect(img, 5, 19, 3, 4, pal::METAL_LIGHT);
    raster::shaded_ellipse(img, 6.5, 26.5, 4.5, 4.5,
                           {pal::METAL_LIGHT, pal::ORE_LIGHT, pal::METAL});
    raster::shaded_ellipse(img, 6.5, 27.5, 3.5, 3.0, pal::GRASS_RAMP);
    raster::fill_rect(img, 5, 18, 3, 1, pal::WOOD);
    img.set_pixel(5, 26, pal::GRASS_LIGHT);
    if (p.glint) {
        for (auto [x, y] : {std::pair{6, 15}, {8, 12}, {5, 10}}) {
            img.set_pixel(x, y, pal::GRASS_LIGHT);
        }
        img.set_pixel(7, 14, pal::WHITE);
    }
    return outlined(img);
}

// A yellow hard hat, a pencil behind the ear, a blue work shirt and a rolled-up plan.
Image architect(const Pose& p) {
    Image img(kSize, kSize);
    shoulders(img, pal::ORE_RAMP);
    raster::fill_rect(img, 10, 25, 2, 7, pal::WOOD_DARK);
    raster::fill_rect(img, 20, 25, 2, 7, pal::WOOD_DARK);
    head(img, p);
    raster::fill_rect(img, 10, 11 + p.bob, 2, 4, pal::WOOD_DARK);
    raster::fill_rect(img, 20, 11 + p.bob, 2, 4, pal::WOOD_DARK);
    eyes(img, p);
    // Round spectacles.
    for (int x : {12, 17}) {
        img.set_pixel(x, 12 + p.bob, pal::METAL_DARK);
        img.set_pixel(x + 2, 12 + p.bob, pal::METAL_DARK);
        img.set_pixel(x + 1, 11 + p.bob, pal::METAL_DARK);
        img.set_pixel(x + 1, 14 + p.bob, pal::METAL_DARK);
    }
    img.set_pixel(16, 12 + p.bob, pal::METAL_DARK);
    raster::fill_rect(img, 14, 17 + p.bob, 4, 1, pal::RED_DARK);
    raster::shaded_ellipse(img, 16, 8 + p.bob, 7.5, 5.0, pal::GOLD_RAMP);
    raster::fill_rect(img, 7, 9 + p.bob, 18, 2, pal::GOLD_DARK);
    raster::fill_rect(img, 15, 3 + p.bob, 2, 6, pal::GOLD_LIGHT);
    // The pencil behind the right ear.
    raster::draw_line(img, 21, 14 + p.bob, 25, 10 + p.bob, pal::GOLD);
    img.set_pixel(25, 10 + p.bob, pal::SKIN_SHADE);
    // The rolled plan under the arm.
    raster::shaded_rect(img, 21, 22, 10, 4, {pal::WHITE, pal::SKY, pal::ORE});
    raster::fill_rect(img, 30, 22, 1, 4, pal::ORE_DARK);
    if (p.glint) {
        raster::shaded_rect(img, 21, 26, 9, 3, {pal::WHITE, pal::SKY, pal::ORE});
        raster::draw_line(img, 22, 27, 28, 27, pal::WHITE);
        img.set_pixel(27, 6 + p.bob, pal::GOLD_LIGHT);
        img.set_pixel(28, 5 + p.bob, pal::WHITE);
    }
    return outlined(img);
}

using Painter = Image (*)(const Pose&);

Image sheet(Painter paint) {
    std::array<Image, kFrames> frames;
    for (int f = 0; f < kFrames; ++f) {
        frames[static_cast<size_t>(f)] = paint(pose_of(static_cast<Frame>(f)));
    }
    return raster::horizontal_strip(frames);
}

}  // namespace

void add_shopkeeper_art(ArtRegistry& art) {
    const std::array<std::pair<const char*, Painter>, 5> shopkeepers{{
        {"BLACKSMITH", blacksmith},
        {"WIZARD", wizard},
        {"MERCHANT", merchant},
        {"ALCHEMIST", alchemist},
        {"ARCHITECT", architect},
    }};
    for (const auto& [name, paint] : shopkeepers) {
        art.add(std::string("CHARACTER_") + name + "_SPRITE_32x32", 1,
                [paint = paint] { return sheet(paint); });
    }
}

}  // namespace gleam
