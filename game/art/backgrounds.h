#pragma once

namespace gleam {

// Scenery tiles: 270 x 480 pixels, x4, so one tile covers the 1080 x 1920 canvas. Each tile is
// horizontally seamless (every feature is periodic in the tile width or drawn wrapped), so a
// scrolling background can repeat it side by side. Names: CAVE_BG, CAMP_BG, BOSS_BG.
inline constexpr int kBackgroundWidth = 270;
inline constexpr int kBackgroundHeight = 480;
inline constexpr int kBackgroundScale = 4;

}  // namespace gleam
