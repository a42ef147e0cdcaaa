// Pickaxe and sword for tool levels 1 to 10: 24 x 24 pixels, x4 (96 x 96). Both point to the
// upper right. Materials climb wood (1-2), stone (3-4), iron (5-6), gold (7-8) and Gleamore
// crystal (9-10); within a material the even level adds detail (a binding, then a gem), and
// the crystal tools glow, level 10 the most.
//
// Names: PICKAXE_<level>, SWORD_<level>, and PICKAXE_SHEET / SWORD_SHEET with the ten levels as
// one sprite sheet of ten columns (frame = level - 1).
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "game/art/art_registry.h"
#include "game/art/art_sets.h"
#include "game/art/pixel_sprite.h"
#include "game/art/raster.h"

namespace gleam {
namespace {

constexpr int kToolSize = 24;
constexpr int kToolScale = 4;
constexpr int kLevels = 10;

pal::Ramp material(int level) {
    switch ((std::clamp(level, 1, kLevels) - 1) / 2) {
        case 0:
            return pal::WOOD_RAMP;
        case 1:
            return pal::STONE_RAMP;
        case 2:
            return pal::METAL_RAMP;
        case 3:
            return pal::GOLD_RAMP;
        default:
            return {pal::ORE_LIGHT, pal::ORE, pal::ORE_DARK};
    }
}

struct Vec {
    double x, y;
};

// A tapering band along a quadratic curve p0 -> p2 (control p1), lit on its upper-left side.
void stroke(Image& img, Vec p0, Vec p1, Vec p2, double w_start, double w_mid, double w_end,
            const pal::Ramp& ramp) {
    constexpr int kSamples = 96;
    auto at = [&](double t) {
        double u = 1 - t;
        return Vec{u * u * p0.x + 2 * u * t * p1.x + t * t * p2.x,
                   u * u * p0.y + 2 * u * t * p1.y + t * t * p2.y};
    };
    auto width = [&](double t) {
        return t < 0.5 ? w_start + (w_mid - w_start) * t * 2
                       : w_mid + (w_end - w_mid) * (t - 0.5) * 2;
    };
    for (int y = 0; y < img.height; ++y) {
        for (int x = 0; x < img.width; ++x) {
            double px = x + 0.5, py = y + 0.5;
            double best = 1e9, best_t = 0;
            for (int i = 0; i <= kSamples; ++i) {
                double t = static_cast<double>(i) / kSamples;
                Vec p = at(t);
                double d = std::hypot(px - p.x, py - p.y);
                if (d < best) {
                    best = d;
                    best_t = t;
                }
            }
            double half = width(best_t) * 0.5;
            if (best > half || half <= 0.0) {
                continue;
            }
            Vec p = at(best_t);
            Vec q = at(std::min(1.0, best_t + 0.01));
            Vec r = at(std::max(0.0, best_t - 0.01));
            double tx = q.x - r.x, ty = q.y - r.y;
            double nx = -ty, ny = tx;  // a normal of the curve
            double toward_light = -(nx + ny);
            double side = ((px - p.x) * nx + (py - p.y) * ny) / std::hypot(nx, ny) / half;
            if (toward_light < 0) {
                side = -side;
            }
            Color c = side > 0.3 ? ramp.light : side < -0.35 ? ramp.dark : ramp.mid;
            raster::blend_pixel(img, x, y, c);
        }
    }
}

void gem(Image& img, int x, int y, const pal::Ramp& ramp) {
    raster::fill_rect(img, x, y, 2, 2, ramp.mid);
    img.set_pixel(x, y, ramp.light);
    img.set_pixel(x + 1, y + 1, ramp.dark);
}

void finish_tool(Image& img, int level) {
    img = outlined(img);
    if (level >= 9) {
        raster::add_glow(img, pal::ORE_LIGHT, level == 10 ? 2 : 1);
    }
    if (level == 10) {
        for (auto [x, y] : {std::pair{3, 4}, {20, 19}}) {
            img.set_pixel(x, y, pal::WHITE);
            for (auto [ox, oy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
                raster::blend_pixel(img, x + ox, y + oy, pal::with_alpha(pal::ORE_LIGHT, 0.9f));
            }
        }
    }
}

Image pickaxe(int level) {
    Image img(kToolSize, kToolSize);
    pal::Ramp head = material(level);
    bool grand = level >= 5;
    // Handle from the lower left up to the head.
    pal::Ramp handle =
        level >= 7 ? pal::Ramp{pal::WOOD, pal::WOOD_DARK, pal::OUTLINE} : pal::WOOD_RAMP;
    stroke(img, {3.5, 21.5}, {9, 15}, {15.5, 8.5}, 2.6, 2.6, 2.6, handle);
    // The head crosses the top of the handle and bows away from it.
    double reach = 7.0 + 0.35 * level;
    double thick = 3.0 + 0.2 * level;
    Vec top{15.5, 8.5};
    Vec a{top.x - reach * 0.72, top.y - reach * 0.72 + (grand ? 1.0 : 2.0)};
    Vec b{top.x + reach * 0.72 - (grand ? 1.0 : 2.0), top.y + reach * 0.72};
    Vec bow{top.x + 2.8, top.y - 2.8};
    stroke(img, a, bow, b, 0.8, thick, 0.8, head);
    if (grand) {
        // A back spike on the stronger picks.
        stroke(img, {top.x + 0.5, top.y - 0.5}, {top.x + 2.5, top.y - 2.5},
               {top.x + 4.5, top.y - 4.5}, thick * 0.8, thick * 0.6, 0.6, head);
    }
    if (level % 2 == 0 || level >= 5) {
        pal::Ramp wrap =
            level >= 7 ? pal::GOLD_RAMP : pal::Ramp{pal::SKIN, pal::SKIN_SHADE, pal::WOOD_DARK};
        stroke(img, {12.5, 11.5}, {13.3, 10.7}, {14.2, 9.8}, 3.6, 3.6, 3.6, wrap);
    }
    if (level >= 6) {
        gem(img, 15, 7, level >= 9 ? pal::PURPLE_RAMP : pal::RED_RAMP);
    }
    if (level >= 7) {
        raster::shaded_ellipse(img, 3.5, 21.0, 1.8, 1.8, pal::GOLD_RAMP);
    }
    finish_tool(img, level);
    return img;
}

Image sword(int level) {
    Image img(kToolSize, kToolSize);
    pal::Ramp blade = material(level);
    pal::Ramp guard = level >= 7 ? pal::GOLD_RAMP : level >= 5 ? pal::METAL_RAMP : pal::WOOD_RAMP;
    double length = 13.0 + 0.6 * level;
    double width = 2.8 + 0.18 * level;
    Vec hilt{6.5, 17.5};
    Vec tip{hilt.x + length * 0.7071, hilt.y - length * 0.7071};
    Vec mid{(hilt.x + tip.x) / 2, (hilt.y + tip.y) / 2};
    stroke(img, hilt, mid, tip, width, width * 0.95, 0.4, blade);
    if (level >= 3) {
        // The fuller: a bright line down the blade.
        Color line = level >= 9 ? pal::WHITE : blade.light;
        raster::draw_line(img, static_cast<int>(hilt.x + 1.5), static_cast<int>(hilt.y - 1.5),
                          static_cast<int>(tip.x - 2.5), static_cast<int>(tip.y + 2.5), line);
    }
    // Grip and pommel.
    pal::Ramp grip =
        level % 2 == 0 ? pal::Ramp{pal::SKIN, pal::SKIN_SHADE, pal::WOOD_DARK} : pal::WOOD_RAMP;
    stroke(img, {hilt.x - 0.5, hilt.y + 0.5}, {hilt.x - 2.5, hilt.y + 2.5},
           {hilt.x - 4.5, hilt.y + 4.5}, 2.4, 2.4, 2.4, grip);
    double pommel = level >= 5 ? 1.9 : 1.4;
    raster::shaded_ellipse(img, hilt.x - 5.0, hilt.y + 5.0, pommel, pommel, guard);
    // Crossguard, longer and curled on the better blades.
    double arm = 2.5 + 0.3 * level;
    double curl = level >= 7 ? 1.5 : 0.0;
    stroke(img, {hilt.x - arm * 0.7071 - curl, hilt.y - arm * 0.7071 + curl}, hilt,
           {hilt.x + arm * 0.7071 + curl, hilt.y + arm * 0.7071 - curl}, 1.6, 2.6 + 0.05 * level,
           1.6, guard);
    if (level >= 6) {
        gem(img, static_cast<int>(hilt.x) - 1, static_cast<int>(hilt.y) - 1,
            level >= 9 ? pal::PURPLE_RAMP : pal::RED_RAMP);
    }
    finish_tool(img, level);
    return img;
}

}  // namespace

void add_tools(ArtRegistry& art) {
    for (int level = 1; level <= kLevels; ++level) {
        art.add("PICKAXE_" + std::to_string(level), kToolScale, [level] { return pickaxe(level); });
        art.add("SWORD_" + std::to_string(level), kToolScale, [level] { return sword(level); });
    }
    art.add("PICKAXE_SHEET", kToolScale, [] {
        std::vector<Image> frames;
        for (int level = 1; level <= kLevels; ++level) {
            frames.push_back(pickaxe(level));
        }
        return raster::horizontal_strip(frames);
    });
    art.add("SWORD_SHEET", kToolScale, [] {
        std::vector<Image> frames;
        for (int level = 1; level <= kLevels; ++level) {
            frames.push_back(sword(level));
        }
        return raster::horizontal_strip(frames);
    });
}

}  // namespace gleam
