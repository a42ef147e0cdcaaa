#pragma once

#include <array>

#include "engine/math.h"

// Where the Expedition screen's parts sit on the 1080 x 1920 canvas.
namespace gleam::expedition_layout {

inline constexpr Rect2 kStatusBar{{0.0, 0.0}, {1080.0, 160.0}};
inline constexpr Rect2 kHeadline{{0.0, 168.0}, {1080.0, 80.0}};
inline constexpr Rect2 kAttributes{{20.0, 252.0}, {1040.0, 334.0}};
inline constexpr Rect2 kTimer{{30.0, 592.0}, {1020.0, 96.0}};
inline constexpr Rect2 kLog{{20.0, 692.0}, {1040.0, 540.0}};
inline constexpr Rect2 kDetails{{20.0, 1240.0}, {1040.0, 290.0}};
inline constexpr Rect2 kResults{{20.0, 1538.0}, {1040.0, 218.0}};
inline constexpr Rect2 kStartButton{{190.0, 1768.0}, {700.0, 136.0}};
inline constexpr Vec2 kMapButtonAt{24.0, 1764.0};
inline constexpr Vec2 kSummaryButtonAt{924.0, 1764.0};
inline constexpr Vec2 kFaceSize{132.0, 144.0};

inline constexpr Rect2 kHelpPanel{{70.0, 380.0}, {940.0, 1180.0}};
inline constexpr Rect2 kArtifactMap{{60.0, 560.0}, {960.0, 800.0}};
inline constexpr Vec2 kMapSheetAt{60.0, 90.0};
inline constexpr Vec2 kMapSheetSize{840.0, 578.0};
inline constexpr Vec2 kArtifactSize{96.0, 96.0};
// The trail's spots on the parchment, one per boss in order: the map pictures the artifacts of
// the nine bosses, and the tenth key item is no artifact of it.
inline constexpr std::array<Vec2, 9> kArtifactSpots = {{{40.0, 300.0},
                                                        {130.0, 180.0},
                                                        {230.0, 310.0},
                                                        {320.0, 170.0},
                                                        {410.0, 330.0},
                                                        {500.0, 190.0},
                                                        {590.0, 340.0},
                                                        {670.0, 150.0},
                                                        {720.0, 400.0}}};

}  // namespace gleam::expedition_layout
