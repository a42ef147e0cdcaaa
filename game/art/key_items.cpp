// Key-item icons (picture index 0 to 9, the boss order), the Fuzzlet, the no-icon placeholder
// and the faded sepia versions that the expedition map uses as hints. 16 x 16 grids, x6.
#include <array>
#include <string>
#include <string_view>

#include "game/art/art_registry.h"
#include "game/art/art_sets.h"
#include "game/art/icon_grid.h"
#include "game/art/raster.h"

namespace gleam {
namespace {

using Grid = std::array<std::string_view, 16>;

// clang-format off
constexpr Grid kAncientKey = {
    "................",
    "................",
    "................",
    "................",
    "..oYYo..........",
    ".oYhhYo.........",
    ".Yh..hY.........",
    ".Yh..hYYYYYYYYo.",
    ".oYhhYoooYoYYo..",
    "..oYYo...Yo.Yo..",
    ".........oo..o..",
    "................",
    "................",
    "................",
    "................",
    "................",
};
// clang-format on

// clang-format off
constexpr Grid kSlimeOrb = {
    "................",
    "................",
    ".....gggggg.....",
    "...ggwwgGGGGh...",
    "..gwwgGGGGGGGh..",
    "..gwgGGGGGGGGh..",
    ".ggGGxGGGxGGGGh.",
    ".gGGGxGGGxGGGGh.",
    ".gGGGGGGGGGGGhh.",
    ".gGGGGhhhGGGGhh.",
    "..GGGGGGGGGGhh..",
    "..hGGGGGGGGhhh..",
    "...hhGGGGhhh....",
    ".....hhhhhh.....",
    "................",
    "................",
};
// clang-format on

// clang-format off
constexpr Grid kOrcTotem = {
    "................",
    "......mmmm......",
    ".....nNNNNm.....",
    "....nhGGGGhm....",
    "....nGxGGxGm....",
    "....nGGGGGGm....",
    "....nGwGGwGm....",
    "....nmmmmmmm....",
    ".....nNNNNm.....",
    "....nNdNNdNm....",
    ".....nNNNNm.....",
    ".....nNNNNm.....",
    "....mmmmmmmm....",
    "................",
    "................",
    "................",
};
// clang-format on

// clang-format off
constexpr Grid kSunFragment = {
    "................",
    ".......y........",
    "..y....y....y...",
    "...y..yYo..y....",
    "....yyYYYoy.....",
    "....yYrRRYo.....",
    ".yyyYrwRRRYoooo.",
    "....yYRRRdYo....",
    "....yYRRddYo....",
    "....yoYYYYo.....",
    "...y..oYo..o....",
    "..y....o....o...",
    ".......o........",
    "................",
    "................",
    "................",
};
// clang-format on

// clang-format off
constexpr Grid kDwarfMineral = {
    "................",
    "................",
    ".....iiiI.......",
    "....iwiiIIj.....",
    "...iwiIIyIIj....",
    "..iiIIIIIIIjj...",
    "..iIIyIIIIjjj...",
    ".iIIIIIIIjIjj...",
    ".iIIIIIjjIIIj...",
    ".jIIIIjIIIyIj...",
    "..jjIIIIIIjjj...",
    "....jjjjjjj.....",
    "................",
    "................",
    "................",
    "................",
};
// clang-format on

// clang-format off
constexpr Grid kGoldenRelic = {
    "................",
    "................",
    "...yyyyyyyyyo...",
    "...yYYYYYYYYo...",
    "...yYRYYYRYYo...",
    "....yYYYYYYo....",
    ".....yYYYYo.....",
    "......yYYo......",
    ".......Yo.......",
    ".......Yo.......",
    "......yYYo......",
    ".....yYYYYo.....",
    "....ooooooo.....",
    "................",
    "................",
    "................",
};
// clang-format on

// clang-format off
constexpr Grid kCrimsonIce = {
    "................",
    ".......w........",
    "......rwR.......",
    "......rRd.......",
    "...r..rRd..r....",
    "..rwR.rRd.rRd...",
    "..rRd.rRRdrRd...",
    "..rRRdrRRdRRd...",
    "...rRdrRRdRd....",
    "...rRRrRRdRd....",
    "....rRRRRRd.....",
    ".....dddddd.....",
    "................",
    "................",
    "................",
    "................",
};
// clang-format on

// A skull on a stick with glowing eyes.
// clang-format off
constexpr Grid kEvilEffigy = {
    "................",
    ".....wwwwww.....",
    "....wiiiiiiI....",
    "...wiiiiiiiiI...",
    "...wixxiixxiI...",
    "...wixPiixPiI...",
    "...wiiiiIiiiI...",
    "....Iiiiiiii....",
    ".....wIwIwI.....",
    ".....IIIIII.....",
    ".......nm.......",
    ".......nm.......",
    ".......nm.......",
    "......nNNm......",
    "................",
    "................",
};
// clang-format on

// clang-format off
constexpr Grid kDemonCrest = {
    "................",
    "..r..........d..",
    "..rR........Rd..",
    "...rRyyyyyyRd...",
    "...yYYYYYYYYo...",
    "...yYRRRRRRYo...",
    "...yYRxRRxRYo...",
    "...yYRRRRRRYo...",
    "...yYRRddRRYo...",
    "....yYRRRRYo....",
    ".....yYRRYo.....",
    "......yYYo......",
    ".......oo.......",
    "................",
    "................",
    "................",
};
// clang-format on

// clang-format off
constexpr Grid kGleamoreEmblem = {
    "................",
    "................",
    ".....yyyyyy.....",
    "...yyYYYYYYYo...",
    "..yYYYYccYYYYo..",
    "..yYYYcwCbYYYo..",
    ".yYYYcwCCCbYYYo.",
    ".yYYcwCCCCCbYYo.",
    ".yYYcCCCCCbbYYo.",
    ".YYYYcCCCbbYYYo.",
    ".YYYYYcCbbYYYYo.",
    "..YYYYYbbYYYYo..",
    "..oYYYYYYYYYYo..",
    "...ooYYYYYYoo...",
    ".....oooooo.....",
    "................",
};
// clang-format on

// clang-format off
constexpr Grid kFuzzlet = {
    "................",
    "................",
    "....p..p..p.....",
    "...ppppppppP....",
    "..ppPPPPPPPPq...",
    ".ppPwwPPPwwPPq..",
    ".pPPwxPPPwxPPq..",
    ".pPPPPPPPPPPPq..",
    ".pPPPPPrrPPPPq..",
    ".pPPPPPPPPPPqq..",
    "..qPPPPPPPPqq...",
    "...qqPPPPqqq....",
    "....q.qq.q......",
    "................",
    "................",
    "................",
};
// clang-format on

// clang-format off
constexpr Grid kNoIcon = {
    "................",
    "................",
    ".....wwwww......",
    "....wiiiiiI.....",
    "...wiI...wiI....",
    "...II....wiI....",
    "........wiI.....",
    ".......wiI......",
    "......wiI.......",
    "......iI........",
    "................",
    "......wi........",
    "......iI........",
    "................",
    "................",
    "................",
};
// clang-format on

Image key_item_icon(int index) {
    switch (index) {
        case 0:
            return icon_from_grid(
                kAncientKey, {{'Y', pal::GOLD_DARK}, {'o', pal::WOOD_DARK}, {'h', pal::GRASS}});
        case 1:
            return icon_from_grid(kSlimeOrb);
        case 2:
            return icon_from_grid(kOrcTotem);
        case 3:
            return icon_from_grid(kSunFragment);
        case 4:
            return icon_from_grid(kDwarfMineral);
        case 5:
            return icon_from_grid(kGoldenRelic);
        case 6:
            return icon_from_grid(kCrimsonIce);
        case 7:
            return icon_from_grid(kEvilEffigy);
        case 8:
            return icon_from_grid(kDemonCrest);
        default:
            return icon_from_grid(kGleamoreEmblem);
    }
}

}  // namespace

void add_key_item_icons(ArtRegistry& art) {
    for (int i = 0; i < 10; ++i) {
        art.add("KEY_ITEM_ICON_" + std::to_string(i), kIconScale, [i] { return key_item_icon(i); });
        art.add("KEY_ITEM_SEPIA_" + std::to_string(i), kIconScale,
                [i] { return raster::to_sepia(key_item_icon(i)); });
    }
    art.add("FUZZLET_ICON", kIconScale, [] { return icon_from_grid(kFuzzlet); });
    art.add("NO_ICON", kIconScale, [] { return icon_from_grid(kNoIcon); });
}

}  // namespace gleam
