#pragma once

namespace gleam {

// Scenery tiles: 270 x 480 pixels, a quarter of the 1080 x 1920 canvas. They are kept at that
// size (a full-size copy would cost 8 MB each) and drawn enlarged x4 with crisp pixels. Each tile
// is horizontally seamless, so a scrolling background can repeat it side by side. Names:
// CAVE_BG, CAMP_BG, BOSS_BG.
inline constexpr int kBackgroundScale = 1;
inline constexpr int kBackgroundDisplayScale = 4;

}  // namespace gleam
