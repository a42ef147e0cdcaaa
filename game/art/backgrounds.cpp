// The three scenery tiles: the cave (gold mode), the camp fields (experience mode) and the
// boss arena (challenge bosses).
#include "game/art/backgrounds.h"

#include <array>
#include <cmath>
#include <initializer_list>
#include <numbers>
#include <vector>

#include "game/art/art_registry.h"
#include "game/art/art_sets.h"
#include "game/art/palette.h"
#include "game/art/raster.h"

namespace gleam {
namespace {

constexpr int W = kBackgroundWidth;
constexpr int H = kBackgroundHeight;

// A sine term whose period divides the tile width, so the sum repeats exactly every W pixels.
struct Wave {
    int cycles;
    double amplitude;
    double phase;
};

std::vector<int> ridge(double base, std::initializer_list<Wave> waves) {
    std::vector<int> heights(W);
    for (int x = 0; x < W; ++x) {
        double h = base;
        for (const Wave& w : waves) {
            h += w.amplitude * std::sin(2 * std::numbers::pi * w.cycles * x / W + w.phase);
        }
        heights[static_cast<size_t>(x)] = static_cast<int>(std::lround(h));
    }
    return heights;
}

// A triangle-wave ridge for jagged peaks; `cycles` peaks across the tile.
std::vector<int> peaks(double base, double height, int cycles, double phase) {
    std::vector<int> heights(W);
    for (int x = 0; x < W; ++x) {
        double t = std::fmod(static_cast<double>(x) * cycles / W + phase, 1.0);
        double tri = 1.0 - std::abs(2.0 * t - 1.0);
        heights[static_cast<size_t>(x)] = static_cast<int>(std::lround(base - height * tri));
    }
    return heights;
}

// Fills everything below the ridge: a lit lip, then the body, darkening (dithered) with depth.
void fill_below(Image& img, const std::vector<int>& top, const pal::Ramp& ramp, int depth) {
    for (int x = 0; x < W; ++x) {
        int y0 = top[static_cast<size_t>(x)];
        bool rising = top[static_cast<size_t>((x + W - 1) % W)] > y0;  // faces the light
        for (int y = std::max(0, y0); y < H; ++y) {
            int d = y - y0;
            Color c;
            if (d < 2) {
                c = rising ? ramp.light : ramp.mid;
            } else {
                double t = std::min(1.0, static_cast<double>(d) / depth);
                c = t > raster::dither_threshold(x, y) ? ramp.dark : ramp.mid;
            }
            img.set_pixel(x, y, c);
        }
    }
}

// Fills everything above the curve (ceilings), lit on its lower-left edges.
void fill_above(Image& img, const std::vector<int>& bottom, const pal::Ramp& ramp) {
    for (int x = 0; x < W; ++x) {
        int y1 = bottom[static_cast<size_t>(x)];
        for (int y = 0; y < std::min(H, y1); ++y) {
            int d = y1 - y;
            Color c = d <= 2                                            ? ramp.mid
                      : (d < 8 && raster::dither_threshold(x, y) > 0.5) ? ramp.mid
                                                                        : ramp.dark;
            img.set_pixel(x, y, c);
        }
    }
}

// Draws a shape callback at x, x - W and x + W so it wraps across the seam.
template <typename Draw>
void wrapped(Draw draw) {
    for (int offset : {-W, 0, W}) {
        draw(offset);
    }
}

void dither_mix(Image& img, int x, int y, Color a, Color b, double amount) {
    img.set_pixel(x, y, amount > raster::dither_threshold(x, y) ? b : a);
}

void crystal_cluster(Image& img, int cx, int cy, const pal::Ramp& ramp, raster::ArtRandom& rng) {
    wrapped([&](int off) {
        raster::fill_ellipse(img, cx + off, cy, 9, 7, pal::with_alpha(ramp.light, 0.12f));
        raster::fill_ellipse(img, cx + off, cy, 5, 4, pal::with_alpha(ramp.light, 0.18f));
    });
    int n = rng.range(2, 4);
    for (int i = 0; i < n; ++i) {
        int x = cx + rng.range(-4, 4);
        int h = rng.range(5, 11);
        int lean = rng.range(-1, 1);
        for (int k = 0; k < h; ++k) {
            int px = x + lean * k / 3;
            wrapped([&](int off) {
                raster::blend_pixel(img, px + off, cy - k, ramp.light);
                raster::blend_pixel(img, px + 1 + off, cy - k, k < h - 1 ? ramp.mid : ramp.light);
                if (k < h - 2) {
                    raster::blend_pixel(img, px + 2 + off, cy - k, ramp.dark);
                }
            });
        }
    }
}

Image cave() {
    Image img(W, H);
    const std::array<Color, 4> depth{pal::OUTLINE, pal::CAVE_DEEP, pal::STONE_DARK, pal::CAVE_DEEP};
    raster::vertical_gradient(img, 0, 0, W, H, depth, 7);
    raster::ArtRandom rng(4242);
    // Far wall: a faint rocky band behind the play area.
    auto far = ridge(250, {{2, 14, 0.4}, {5, 7, 1.3}, {11, 3, 2.0}});
    pal::Ramp far_ramp{pal::STONE_DARK, pal::CAVE_DEEP, pal::OUTLINE};
    fill_below(img, far, far_ramp, 160);
    // Ceiling with stalactites.
    auto ceiling = ridge(34, {{3, 8, 0.0}, {7, 4, 1.1}, {13, 2, 0.5}});
    for (int i = 0; i < 9; ++i) {
        int x0 = i * W / 9 + rng.range(0, 12);
        int len = rng.range(18, 46);
        int half = rng.range(3, 6);
        for (int k = 0; k < len; ++k) {
            int w = half - half * k / len;
            for (int dx = -w; dx <= w; ++dx) {
                int x = ((x0 + dx) % W + W) % W;
                int y = ceiling[static_cast<size_t>(x)] + k - 2;
                if (y >= 0 && y < H) {
                    Color c = dx <= -w + 1  ? pal::STONE
                              : dx >= w - 1 ? pal::OUTLINE
                                            : pal::STONE_DARK;
                    img.set_pixel(x, y, c);
                }
            }
        }
    }
    fill_above(img, ceiling, {pal::STONE, pal::STONE_DARK, pal::CAVE_DEEP});
    // Glowing Gleamore in the walls.
    for (int i = 0; i < 10; ++i) {
        crystal_cluster(img, i * W / 10 + rng.range(0, 16), rng.range(80, 390),
                        i % 3 == 2 ? pal::PURPLE_RAMP : pal::ORE_RAMP, rng);
    }
    // The cave floor.
    auto floor = ridge(408, {{2, 6, 2.2}, {6, 3, 0.3}, {15, 1.5, 1.0}});
    fill_below(img, floor, pal::STONE_RAMP, 60);
    for (int i = 0; i < 40; ++i) {
        int x = rng.range(0, W - 1);
        int y = floor[static_cast<size_t>(x)] + rng.range(6, 60);
        if (y < H - 1) {
            img.set_pixel(x, y, pal::STONE_LIGHT);
            img.set_pixel((x + 1) % W, y + 1, pal::CAVE_DEEP);
        }
    }
    return img;
}

Image camp() {
    Image img(W, H);
    const std::array<Color, 3> sky{Color::rgb8(92, 160, 226), pal::SKY, Color::rgb8(196, 228, 246)};
    raster::vertical_gradient(img, 0, 0, W, 300, sky, 6);
    raster::ArtRandom rng(777);
    // Clouds, wrapped across the seam.
    for (int i = 0; i < 4; ++i) {
        int cx = i * W / 4 + rng.range(0, 30);
        int cy = rng.range(40, 150);
        int size = rng.range(10, 16);
        wrapped([&](int off) {
            raster::fill_ellipse(img, cx + off, cy + 2, size * 1.6, size * 0.55, pal::METAL_LIGHT);
            raster::fill_ellipse(img, cx + off - size * 0.6, cy, size * 0.8, size * 0.6,
                                 pal::WHITE);
            raster::fill_ellipse(img, cx + off + size * 0.4, cy - size * 0.25, size, size * 0.8,
                                 pal::WHITE);
            raster::fill_ellipse(img, cx + off + size * 1.2, cy + 1, size * 0.6, size * 0.45,
                                 pal::WHITE);
        });
    }
    // Far hills fade into the sky: a dithered mix of green and sky blue.
    auto far = ridge(236, {{2, 12, 0.9}, {3, 6, 2.1}, {7, 2, 0.2}});
    for (int x = 0; x < W; ++x) {
        for (int y = far[static_cast<size_t>(x)]; y < H; ++y) {
            dither_mix(img, x, y, pal::SKY, pal::GRASS_DARK, 0.55);
        }
    }
    auto near = ridge(272, {{1, 10, 0.3}, {4, 7, 1.7}, {9, 2, 0.6}});
    fill_below(img, near, pal::GRASS_RAMP, 40);
    // Field strips, wider toward the viewer.
    const std::array<Color, 4> strips{pal::GRASS_LIGHT, pal::GRASS, Color::rgb8(222, 196, 92),
                                      pal::GRASS};
    int y = 318;
    for (int i = 0; y < H; ++i) {
        int h = 10 + i * 7;
        Color c = strips[static_cast<size_t>(i) % strips.size()];
        for (int row = y; row < std::min(H, y + h); ++row) {
            for (int x = 0; x < W; ++x) {
                bool furrow = row == y + h - 1 || ((row - y) % 7 == 6 && (x + row) % 3 != 0);
                img.set_pixel(x, row, furrow ? pal::GRASS_DARK : c);
            }
        }
        y += h;
    }
    // Tents of the camp on the near hill.
    for (auto [tx, cloth] : {std::pair{40, pal::RED_RAMP}, {175, pal::GOLD_RAMP}}) {
        int base = near[static_cast<size_t>(tx)] + 14;
        for (int k = 0; k < 20; ++k) {
            for (int dx = -k; dx <= k; ++dx) {
                Color c = dx < -k / 3 ? cloth.light : dx > k / 2 ? cloth.dark : cloth.mid;
                if (std::abs(dx) <= 1 && k > 10) {
                    c = pal::OUTLINE;
                }
                img.set_pixel(tx + dx, base - 20 + k, c);
            }
        }
    }
    // Fence along the edge of the fields; 9 posts divide the tile width evenly.
    for (int i = 0; i < 9; ++i) {
        int x0 = i * (W / 9) + 8;
        raster::shaded_rect(img, x0, 300, 4, 22, pal::WOOD_RAMP);
    }
    for (int x = 0; x < W; ++x) {
        img.set_pixel(x, 305, pal::WOOD_LIGHT);
        img.set_pixel(x, 306, pal::WOOD);
        img.set_pixel(x, 313, pal::WOOD_LIGHT);
        img.set_pixel(x, 314, pal::WOOD_DARK);
    }
    // Grass tufts near the bottom.
    for (int i = 0; i < 60; ++i) {
        int x = rng.range(0, W - 1), y0 = rng.range(380, H - 4);
        img.set_pixel(x, y0, pal::GRASS_LIGHT);
        img.set_pixel(x, y0 + 1, pal::GRASS_DARK);
        img.set_pixel((x + 1) % W, y0 + 1, pal::GRASS_LIGHT);
        img.set_pixel((x + W - 1) % W, y0 + 1, pal::GRASS);
    }
    return img;
}

Image boss() {
    Image img(W, H);
    const std::array<Color, 4> sky{pal::OUTLINE, pal::PURPLE_DARK, pal::RED_DARK, pal::RED};
    raster::vertical_gradient(img, 0, 0, W, 340, sky, 7);
    raster::ArtRandom rng(666);
    // A blood moon (inside the tile, so it never straddles the seam).
    raster::fill_ellipse(img, 196, 92, 30, 30, pal::with_alpha(pal::RED_LIGHT, 0.25f));
    raster::shaded_ellipse(img, 196, 92, 24, 24, {pal::GOLD_LIGHT, pal::RED_LIGHT, pal::RED});
    auto far = peaks(250, 70, 5, 0.1);
    auto jag = ridge(0, {{9, 6, 0.7}, {17, 3, 2.0}});
    for (int x = 0; x < W; ++x) {
        far[static_cast<size_t>(x)] += jag[static_cast<size_t>(x)];
    }
    fill_below(img, far, {pal::PURPLE, pal::PURPLE_DARK, pal::UI_PANEL_DARK}, 120);
    auto near = peaks(330, 60, 3, 0.55);
    fill_below(img, near, {pal::UI_PANEL, pal::UI_PANEL_DARK, pal::OUTLINE}, 80);
    // A floor of cracked rock over glowing lava.
    auto floor = ridge(402, {{2, 4, 1.0}, {5, 2, 0.2}});
    fill_below(img, floor, {pal::STONE_DARK, pal::CAVE_DEEP, pal::OUTLINE}, 40);
    for (int i = 0; i < 12; ++i) {
        int x = i * W / 12 + rng.range(0, 14);
        int y0 = floor[static_cast<size_t>(x % W)] + rng.range(8, 20);
        for (int k = 0; k < 30 && y0 + k < H; ++k) {
            int px = ((x + (k % 7 < 3 ? k / 3 : -k / 4)) % W + W) % W;
            img.set_pixel(px, y0 + k, k % 5 == 0 ? pal::GOLD : pal::RED);
            img.set_pixel((px + 1) % W, y0 + k, pal::RED_DARK);
        }
    }
    // Embers drifting up.
    for (int i = 0; i < 50; ++i) {
        int x = rng.range(0, W - 1), y0 = rng.range(120, 400);
        img.set_pixel(x, y0, rng.unit() < 0.3 ? pal::GOLD_LIGHT : pal::RED_LIGHT);
    }
    return img;
}

}  // namespace

void add_backgrounds(ArtRegistry& art) {
    art.add("CAVE_BG", kBackgroundScale, cave);
    art.add("CAMP_BG", kBackgroundScale, camp);
    art.add("BOSS_BG", kBackgroundScale, boss);
}

}  // namespace gleam
