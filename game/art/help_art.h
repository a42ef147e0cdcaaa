#pragma once

namespace gleam {

class ArtRegistry;

// Pictures the help pages and the main menu's side panels need: the page-turning faces
// ARROW_RIGHT_BUTTON and ARROW_LEFT_BUTTON, the expedition screen's EXPEDITION_SUMMARY_BUTTON
// (22 x 24 pixels, x6, _DEFAULT and _PRESSED), and POWER_UP_ICON, the glowing orb that flies
// across the camp (16 x 16, x6).
void add_help_art(ArtRegistry& art);

}  // namespace gleam
