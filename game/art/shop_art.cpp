// The camp shop's frames, the plot of an unbuilt shop and the tool slot at the blacksmith.
#include "game/art/shop_art.h"

#include "game/art/art_registry.h"
#include "game/art/button_face.h"
#include "game/art/palette.h"
#include "game/art/pixel_sprite.h"
#include "game/art/raster.h"

namespace gleam {
namespace {

constexpr int kFrameScale = 4;
constexpr int kFrameSize = 24;
constexpr int kPlotScale = 8;
constexpr int kSlotScale = 8;

void clear_corners(Image& img, int inset) {
    const int last = kFrameSize - 1;
    for (int i = 0; i < inset; ++i) {
        for (int j = 0; j < inset - i; ++j) {
            for (auto [x, y] :
                 {std::pair{i, j}, {last - i, j}, {i, last - j}, {last - i, last - j}}) {
                img.set_pixel(x, y, pal::TRANSPARENT);
            }
        }
    }
}

// Planks around the edge with iron rivets at the corners; the middle is the game's panel.
Image shop_frame() {
    Image img(kFrameSize, kFrameSize);
    raster::fill_rect(img, 0, 0, kFrameSize, kFrameSize, pal::OUTLINE);
    raster::shaded_rect(img, 1, 1, kFrameSize - 2, kFrameSize - 2, pal::WOOD_RAMP);
    raster::fill_rect(img, 2, 2, kFrameSize - 4, kFrameSize - 4, pal::WOOD);
    // Grain lines along the planks.
    for (int i = 4; i < kFrameSize - 4; i += 5) {
        img.set_pixel(i, 2, pal::WOOD_DARK);
        img.set_pixel(i + 2, 3, pal::WOOD_DARK);
        img.set_pixel(2, i + 1, pal::WOOD_DARK);
        img.set_pixel(kFrameSize - 3, i, pal::WOOD_DARK);
    }
    raster::fill_rect(img, 4, 4, kFrameSize - 8, kFrameSize - 8, pal::OUTLINE);
    raster::fill_rect(img, 5, 5, kFrameSize - 10, kFrameSize - 10, pal::UI_PANEL);
    raster::fill_rect(img, 5, 5, kFrameSize - 10, 1, pal::UI_PANEL_LIGHT);
    for (auto [x, y] : {std::pair{2, 2},
                        {kFrameSize - 4, 2},
                        {2, kFrameSize - 4},
                        {kFrameSize - 4, kFrameSize - 4}}) {
        raster::fill_rect(img, x, y, 2, 2, pal::METAL);
        img.set_pixel(x, y, pal::METAL_LIGHT);
        img.set_pixel(x + 1, y + 1, pal::METAL_DARK);
    }
    clear_corners(img, 1);
    return img;
}

// Parchment with a soft shade along its lower and right edges.
Image speech_bubble() {
    Image img(kFrameSize, kFrameSize);
    raster::fill_rect(img, 0, 0, kFrameSize, kFrameSize, pal::OUTLINE);
    const pal::Ramp parchment{pal::WHITE, Color::rgb8(238, 226, 196), Color::rgb8(206, 186, 150)};
    raster::shaded_rect(img, 1, 1, kFrameSize - 2, kFrameSize - 2, parchment);
    raster::fill_rect(img, 2, 2, kFrameSize - 4, kFrameSize - 4, parchment.mid);
    clear_corners(img, 2);
    for (auto [x, y] : {std::pair{2, 1},
                        {1, 2},
                        {kFrameSize - 3, 1},
                        {kFrameSize - 2, 2},
                        {1, kFrameSize - 3},
                        {2, kFrameSize - 2},
                        {kFrameSize - 2, kFrameSize - 3},
                        {kFrameSize - 3, kFrameSize - 2}}) {
        img.set_pixel(x, y, pal::OUTLINE);
    }
    return img;
}

// Four stakes and a rope around bare ground, a stack of planks and a few stones waiting.
Image shop_plot() {
    constexpr int kSize = 32;
    Image img(kSize, kSize);
    raster::shaded_ellipse(img, 16, 23, 14, 6, pal::GRASS_RAMP);
    raster::shaded_ellipse(img, 16, 23, 10, 4, {pal::WOOD_LIGHT, pal::WOOD, pal::WOOD_DARK});
    for (auto [x, y] : {std::pair{5, 18}, {26, 18}, {8, 24}, {23, 24}}) {
        raster::fill_rect(img, x, y - 6, 2, 7, pal::WOOD);
        img.set_pixel(x, y - 6, pal::WOOD_LIGHT);
        img.set_pixel(x + 1, y, pal::WOOD_DARK);
    }
    raster::draw_line(img, 6, 14, 27, 14, pal::SKIN_SHADE);
    raster::draw_line(img, 6, 14, 9, 19, pal::SKIN_SHADE);
    raster::draw_line(img, 27, 14, 24, 19, pal::SKIN_SHADE);
    raster::draw_line(img, 9, 19, 24, 19, pal::SKIN_SHADE);
    for (int i = 0; i < 3; ++i) {
        raster::shaded_rect(img, 10 + i, 19 - 2 * i, 9, 2, pal::WOOD_RAMP);
    }
    raster::shaded_ellipse(img, 21.5, 21.5, 2.5, 2.0, pal::STONE_RAMP);
    raster::shaded_ellipse(img, 24.5, 22.5, 1.8, 1.5, pal::STONE_RAMP);
    // The sign on its post: a hammer, so the camp knows what goes here.
    raster::fill_rect(img, 15, 4, 2, 9, pal::WOOD_DARK);
    raster::shaded_rect(img, 10, 2, 12, 7, pal::WOOD_RAMP);
    raster::fill_rect(img, 13, 4, 5, 2, pal::METAL);
    raster::fill_rect(img, 15, 6, 1, 2, pal::WOOD_DARK);
    return outlined(img);
}

Image tool_slot(bool pressed) {
    return button_face(Image(16, 16), pressed);
}

}  // namespace

void add_shop_art(ArtRegistry& art) {
    art.add("SHOP_FRAME", kFrameScale, shop_frame);
    art.add("SPEECH_BUBBLE", kFrameScale, speech_bubble);
    art.add("SHOP_PLOT", kPlotScale, shop_plot);
    art.add("TOOL_SLOT_DEFAULT", kSlotScale, [] { return tool_slot(false); });
    art.add("TOOL_SLOT_PRESSED", kSlotScale, [] { return tool_slot(true); });
}

}  // namespace gleam
