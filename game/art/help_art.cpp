#include "game/art/help_art.h"

#include <array>
#include <string>
#include <string_view>

#include "game/art/art_registry.h"
#include "game/art/button_face.h"
#include "game/art/icon_grid.h"

namespace gleam {
namespace {

using Grid = std::array<std::string_view, 16>;

// clang-format off
constexpr Grid kArrowRight = {
    "................",
    "................",
    "........y.......",
    "........yY......",
    "........yYY.....",
    "..yyyyyyyYYY....",
    "..yYYYYYYYYYY...",
    "..yYYYYYYYYYYo..",
    "..yYYYYYYYYYYo..",
    "..oooooooYYYo...",
    "........yYYo....",
    "........yYo.....",
    "........yo......",
    "........o.......",
    "................",
    "................",
};
constexpr Grid kArrowLeft = {
    "................",
    "................",
    ".......y........",
    "......yY........",
    ".....yYY........",
    "....yYYYyyyyyy..",
    "...yYYYYYYYYYY..",
    "..yYYYYYYYYYYo..",
    "..oYYYYYYYYYYo..",
    "...oYYYoooooooo.",
    "....oYYo........",
    ".....oYo........",
    "......oo........",
    ".......o........",
    "................",
    "................",
};
constexpr Grid kScroll = {
    "................",
    "..nnnnnnnnnnn...",
    ".nNwwwwwwwwwNm..",
    "..mwwwwwwwwwm...",
    "...wSSSSSSSw....",
    "...wwwwwwwww....",
    "...wSSSSSSw.....",
    "...wwwwwwwww....",
    "...wSSSSSSSw....",
    "...wwwwwwwww....",
    "...wSSSSw.Rw....",
    "...wwwwwwRRw....",
    "..nwwwwwwwwwn...",
    ".nNnnnnnnnnnNm..",
    "..mmmmmmmmmmm...",
    "................",
};
constexpr Grid kPowerUpOrb = {
    "................",
    ".....w....w.....",
    "......pppp......",
    "....ppPPPPpp....",
    "...pPPwwPPPPq...",
    "..wpPwwPPPPPqw..",
    "...pPwPPPPPPq...",
    "...pPPPPPPPPq...",
    "...pPPPPPPPPq...",
    "...pPPPPPPPqq...",
    "..wqPPPPPPqqw...",
    "....qqPPPqqq....",
    "......qqqq......",
    ".....w....w.....",
    "................",
    "................",
};
// clang-format on

}  // namespace

void add_help_art(ArtRegistry& art) {
    add_grid_face(art, "ARROW_RIGHT_BUTTON", kArrowRight);
    add_grid_face(art, "ARROW_LEFT_BUTTON", kArrowLeft);
    add_grid_face(art, "EXPEDITION_SUMMARY_BUTTON", kScroll);
    art.add("POWER_UP_ICON", kIconScale, [] { return icon_from_grid(kPowerUpOrb); });
}

}  // namespace gleam
