#pragma once

#include "engine/math.h"

// Where the main menu's parts sit on the 1080 x 1920 canvas. The wallet bar owns the strip below
// the lower area.
namespace gleam::menu_layout {

inline constexpr Rect2 kStatusBar{{0.0, 0.0}, {1080.0, 160.0}};
inline constexpr Rect2 kButtonRow{{0.0, 168.0}, {1080.0, 144.0}};
inline constexpr Rect2 kUpperArea{{0.0, 324.0}, {1080.0, 814.0}};
inline constexpr Rect2 kLowerArea{{0.0, 1148.0}, {1080.0, 574.0}};

// Button faces are 22 x 24 pixel art enlarged six times.
inline constexpr Vec2 kFaceSize{132.0, 144.0};
inline constexpr double kButtonGap = 16.0;

}  // namespace gleam::menu_layout
