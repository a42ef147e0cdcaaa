#pragma once

namespace gleam {

// PANEL is 24 x 24 pixels x4 (96 x 96) and meant for 9-slice drawing: its corners and edges are
// kPanelSliceBorder canvas pixels wide; the centre is a flat fill that stretches cleanly.
inline constexpr int kPanelSliceBorder = 24;

// BUTTON_NORMAL, BUTTON_PRESSED and BUTTON_DISABLED are 48 x 16 pixels x4 (192 x 64), also
// 9-slice friendly with kButtonSliceBorder. The normal face stands on a dark lip; the pressed
// face has sunk onto it (8 canvas pixels lower); the disabled face is grey.
inline constexpr int kButtonSliceBorder = 16;

}  // namespace gleam
