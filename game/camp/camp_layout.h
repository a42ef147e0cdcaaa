#pragma once

#include "engine/math.h"

// Places shared by the Camp host and its tapper: the tapper lays covers over the host's buttons.
namespace gleam::camp_layout {

inline constexpr Vec2 kFaceSize{132.0, 144.0};
inline constexpr Rect2 kStatusBar{{0.0, 0.0}, {1080.0, 196.0}};
inline constexpr Vec2 kHomeButtonAt{24.0, 26.0};
inline constexpr Vec2 kChallengeButtonAt{176.0, 26.0};
inline constexpr Vec2 kExpeditionButtonAt{924.0, 26.0};

// The flying power-up is drawn above the targets and an opening chest, and passes behind every
// button of the Camp, which so always takes the press on its own face.
inline constexpr int kPowerUpZ = 2;
inline constexpr int kButtonsZ = 3;

}  // namespace gleam::camp_layout
