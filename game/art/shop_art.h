#pragma once

namespace gleam {

class ArtRegistry;

// SHOP_FRAME (the shop's wooden frame) and SPEECH_BUBBLE (the shopkeeper's parchment bubble)
// are 24 x 24 pixels x4, drawn by nine slices with these canvas borders.
inline constexpr int kShopFrameSlice = 24;
inline constexpr int kSpeechBubbleSlice = 24;

// The camp shop's pictures: the two frames above; SHOP_PLOT, the staked-out plot of a shop not
// built yet (32 x 32, x8); TOOL_SLOT_DEFAULT and TOOL_SLOT_PRESSED, the face behind a tool at
// the blacksmith (22 x 24, x8).
void add_shop_art(ArtRegistry& art);

// The five shopkeepers, CHARACTER_<NAME>_SPRITE_32x32: sheets of four idle frames of 32 x 32
// pixels side by side (rest, breath, a glint of their craft, blink), shown at whole scales.
void add_shopkeeper_art(ArtRegistry& art);

}  // namespace gleam
