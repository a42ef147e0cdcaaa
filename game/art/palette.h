#pragma once

#include "engine/math.h"

// The one palette every picture of the game is drawn from. Light always comes from the top
// left: highlights sit on upper-left edges, the darkest shade on lower-right edges, and every
// sprite gets the same near-black outline.
namespace gleam::pal {

inline constexpr Color OUTLINE = Color::rgb8(24, 18, 30);
inline constexpr Color WHITE = Color::rgb8(250, 248, 238);

inline constexpr Color SKIN = Color::rgb8(240, 192, 150);
inline constexpr Color SKIN_SHADE = Color::rgb8(196, 136, 104);

inline constexpr Color METAL_LIGHT = Color::rgb8(214, 222, 232);
inline constexpr Color METAL = Color::rgb8(146, 158, 176);
inline constexpr Color METAL_DARK = Color::rgb8(86, 94, 116);

inline constexpr Color GOLD_LIGHT = Color::rgb8(255, 236, 124);
inline constexpr Color GOLD = Color::rgb8(240, 178, 46);
inline constexpr Color GOLD_DARK = Color::rgb8(172, 106, 30);

// Gleamore, the glowing crystal ore.
inline constexpr Color ORE_LIGHT = Color::rgb8(176, 244, 255);
inline constexpr Color ORE = Color::rgb8(70, 178, 242);
inline constexpr Color ORE_DARK = Color::rgb8(42, 86, 186);
inline constexpr Color PURPLE_LIGHT = Color::rgb8(214, 150, 255);
inline constexpr Color PURPLE = Color::rgb8(150, 84, 222);
inline constexpr Color PURPLE_DARK = Color::rgb8(84, 44, 140);

inline constexpr Color WOOD_LIGHT = Color::rgb8(206, 144, 82);
inline constexpr Color WOOD = Color::rgb8(150, 94, 52);
inline constexpr Color WOOD_DARK = Color::rgb8(94, 56, 36);

inline constexpr Color GRASS_LIGHT = Color::rgb8(156, 214, 88);
inline constexpr Color GRASS = Color::rgb8(82, 160, 62);
inline constexpr Color GRASS_DARK = Color::rgb8(38, 98, 60);

// Cave stone, from lit rock down to the deep dark behind it.
inline constexpr Color STONE_LIGHT = Color::rgb8(152, 154, 170);
inline constexpr Color STONE = Color::rgb8(102, 106, 126);
inline constexpr Color STONE_DARK = Color::rgb8(62, 64, 88);
inline constexpr Color CAVE_DEEP = Color::rgb8(34, 32, 56);

inline constexpr Color RED_LIGHT = Color::rgb8(255, 112, 96);
inline constexpr Color RED = Color::rgb8(214, 46, 56);
inline constexpr Color RED_DARK = Color::rgb8(128, 22, 44);

inline constexpr Color SKY = Color::rgb8(122, 192, 240);

// Panels and buttons.
inline constexpr Color UI_PANEL_LIGHT = Color::rgb8(96, 80, 120);
inline constexpr Color UI_PANEL = Color::rgb8(62, 50, 84);
inline constexpr Color UI_PANEL_DARK = Color::rgb8(40, 32, 58);

inline constexpr Color TRANSPARENT = Color(0.0f, 0.0f, 0.0f, 0.0f);

// Three shades of one material, lit to dark.
struct Ramp {
    Color light;
    Color mid;
    Color dark;
};

inline constexpr Ramp WOOD_RAMP{WOOD_LIGHT, WOOD, WOOD_DARK};
inline constexpr Ramp STONE_RAMP{STONE_LIGHT, STONE, STONE_DARK};
inline constexpr Ramp METAL_RAMP{METAL_LIGHT, METAL, METAL_DARK};
inline constexpr Ramp GOLD_RAMP{GOLD_LIGHT, GOLD, GOLD_DARK};
inline constexpr Ramp ORE_RAMP{ORE_LIGHT, ORE, ORE_DARK};
inline constexpr Ramp PURPLE_RAMP{PURPLE_LIGHT, PURPLE, PURPLE_DARK};
inline constexpr Ramp RED_RAMP{RED_LIGHT, RED, RED_DARK};
inline constexpr Ramp GRASS_RAMP{GRASS_LIGHT, GRASS, GRASS_DARK};

// Colour with a different opacity, for glows and soft shadows.
constexpr Color with_alpha(Color c, float a) {
    return {c.r, c.g, c.b, a};
}

}  // namespace gleam::pal
