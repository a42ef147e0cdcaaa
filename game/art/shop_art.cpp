// The camp shop's frames, the plot of an unbuilt shop and the tool slot at the blacksmith; the
// frames and the plot are grids in assets/shop_art.txt.
#include "game/art/shop_art.h"

#include "game/art/art_registry.h"
#include "game/art/button_face.h"
#include "game/art/icon_grid.h"

namespace gleam {
namespace {

constexpr int kFrameScale = 4;
constexpr int kPlotScale = 8;
constexpr int kSlotScale = 8;

Image tool_slot(bool pressed) {
    return button_face(Image(16, 16), pressed);
}

}  // namespace

void add_shop_art(ArtRegistry& art) {
    art.add("SHOP_FRAME", kFrameScale,
            [] { return picture_from_grid(art_grid("shop_art/frame")); });
    art.add("SPEECH_BUBBLE", kFrameScale,
            [] { return picture_from_grid(art_grid("shop_art/speech_bubble")); });
    art.add("SHOP_PLOT", kPlotScale, [] { return icon_from_grid(art_grid("shop_art/plot")); });
    art.add("TOOL_SLOT_DEFAULT", kSlotScale, [] { return tool_slot(false); });
    art.add("TOOL_SLOT_PRESSED", kSlotScale, [] { return tool_slot(true); });
}

}  // namespace gleam
