#pragma once

namespace gleam {

class ArtRegistry;

// The Camp's own pictures: button faces (22 x 24 pixels, x6, with _DEFAULT and _PRESSED looks)
// HOME_BUTTON, CHALLENGE_BUTTON, QUIT_BUTTON, SHOP_BUTTON, AUTO_TAP_BUTTON, GRIND_BUTTON,
// GOLD_MODE_BUTTON and XP_MODE_BUTTON; and COMBO_FLAME, a 16 x 16 flame, x6.
void add_camp_art(ArtRegistry& art);

}  // namespace gleam
