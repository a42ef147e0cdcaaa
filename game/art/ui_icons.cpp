// Icons shown on buttons and beside controls: 16 x 16 grids (the attention badge 10 x 10).
#include "game/art/ui_icons.h"

#include <array>
#include <string_view>

#include "game/art/icon_grid.h"

namespace gleam {
namespace {

using Grid = std::array<std::string_view, 16>;

// clang-format off
constexpr Grid kQuestion = {
    "................",
    "................",
    ".....yyyyyY.....",
    "....yYYYYYYo....",
    "...yYYo..yYYo...",
    "...oo....yYYo...",
    "........yYYo....",
    ".......yYYo.....",
    "......yYYo......",
    "......yYo.......",
    "......oo........",
    "................",
    "......yY........",
    "......Yo........",
    "................",
    "................",
};
// clang-format on

// clang-format off
constexpr Grid kGear = {
    "................",
    ".......ii.......",
    "...ii.iIIj.jj...",
    "...iIiIIIIjIj...",
    "....iIIIIIIj....",
    "..iiIIjjjjIIjj..",
    "..iIIj....iIIj..",
    ".iIIIj....iIIIj.",
    ".jIIIj....iIIIj.",
    "..jIIj....iIIj..",
    "..jjIIiiiiIIjj..",
    "....jIIIIIIj....",
    "...jIjIIIIjIj...",
    "...jj.jIIj.jj...",
    ".......jj.......",
    "................",
};
// clang-format on

// clang-format off
constexpr Grid kHourglass = {
    "................",
    "...nNNNNNNNNm...",
    "...mmmmmmmmmm...",
    "....icccccCj....",
    "....iyyyyyyj....",
    ".....iyyyyj.....",
    "......iyyj......",
    ".......yj.......",
    "......iYIj......",
    ".....iCCYCj.....",
    "....iCCYYYCj....",
    "....iYYYYYYj....",
    "...nNNNNNNNNm...",
    "...mmmmmmmmmm...",
    "................",
    "................",
};
// clang-format on

// The makers' earlier game: a thorny green shield.
// clang-format off
constexpr Grid kBramble = {
    "................",
    "................",
    "..gggggGGGGGGh..",
    "..gwgGGGGGGGGh..",
    "..gGGmGGGGmGGh..",
    "..gGGGmGGmGGGh..",
    "..gGRGGmmGGGGh..",
    "..gGGGGmmGGRGh..",
    "..gGGGmGGmGGGh..",
    "...gGmGGGGmGh...",
    "...gGGGRGGGGh...",
    "....gGGGGGGh....",
    ".....gGGGGh.....",
    "......hhhh......",
    "................",
    "................",
};
// clang-format on

// clang-format off
constexpr Grid kBackpack = {
    "................",
    "................",
    "......nNNm......",
    ".....nm..nm.....",
    "....nNNNNNNm....",
    "...nNNNNNNNNm...",
    "...nNmmmmmmNm...",
    "...nNmYYYYmNm...",
    "...nNmmYommNm...",
    "...nNNNNNNNNm...",
    "...nNnNNNNnNm...",
    "...nNnNNNNnNm...",
    "...mNNNNNNNNm...",
    "....mmmmmmmm....",
    "................",
    "................",
};
// clang-format on

// clang-format off
constexpr Grid kBarChart = {
    "................",
    "................",
    "..........rR....",
    "..........rd....",
    "......cC..rd....",
    "......cb..rd....",
    "......cb..rd....",
    "..gG..cb..rd....",
    "..gh..cb..rd....",
    "..gh..cb..rd....",
    "..gh..cb..rd....",
    "..gh..cb..rd....",
    ".iiiiiiiiiiiiij.",
    "................",
    "................",
    "................",
};
// clang-format on

// clang-format off
constexpr Grid kSpeechBubbles = {
    "................",
    "................",
    ".wwwwwwwww......",
    ".wiiiiiiiI......",
    ".wixixixiI......",
    ".wiiiiiiiI......",
    "..IIwIIIII......",
    "...wI.pppppppp..",
    "...I..pPPPPPPPq.",
    "......pPwPwPwPq.",
    "......pPPPPPPPq.",
    "......qqqqqPqqq.",
    "...........Pq...",
    "............q...",
    "................",
    "................",
};
// clang-format on

// clang-format off
constexpr Grid kBug = {
    "................",
    ".....t....t.....",
    "......t..t......",
    "......xxxx......",
    "..t.rRRxRRRd.t..",
    "...rRwRxRRRRd...",
    "...rRRRxRxxRd...",
    ".t.rxxRxRxxRd.t.",
    "..trRRRxRRRRdt..",
    "...rRRRxRRxxd...",
    ".t.dRRRxRRxxd.t.",
    "....dRRxRRRd....",
    ".....dddddd.....",
    "................",
    "................",
    "................",
};
// clang-format on

// clang-format off
constexpr Grid kCross = {
    "................",
    "................",
    "..rRd......rRd..",
    "..rRRd....rRRd..",
    "...rRRd..rRRd...",
    "....rRRdrRRd....",
    ".....rRRRRd.....",
    "......rRRd......",
    ".....rRRRRd.....",
    "....rRRddRRd....",
    "...rRRd..rRRd...",
    "..rRRd....rRRd..",
    "..rRd......rRd..",
    "................",
    "................",
    "................",
};
// clang-format on

// clang-format off
constexpr Grid kLock = {
    "................",
    "................",
    "......iiiI......",
    ".....iI..Ij.....",
    "....iI....Ij....",
    "....iI....Ij....",
    "....iI....Ij....",
    "...yyyyyyyyYo...",
    "...yYYYYYYYYo...",
    "...yYYYooYYYo...",
    "...yYYYooYYYo...",
    "...yYYYYoYYYo...",
    "...yYYYYYYYYo...",
    "...oooooooooo...",
    "................",
    "................",
};
// clang-format on

// clang-format off
constexpr Grid kTrophy = {
    "................",
    "................",
    "...yyyyyyyyYo...",
    ".yyyYYYYYYYYooo.",
    ".y.yYwYYYYYYo.o.",
    ".y.yYwYYYYYYo.o.",
    "..yyYYYYYYYYoo..",
    "....yYYYYYYo....",
    ".....yYYYYo.....",
    "......yYYo......",
    ".......Yo.......",
    "......yYYo......",
    ".....nNNNNm.....",
    ".....mmmmmm.....",
    "................",
    "................",
};
// clang-format on

// clang-format off
constexpr Grid kChest = {
    "................",
    "................",
    "....nNNNNNNm....",
    "...nNNNNNNNNm...",
    "..nNNNNNNNNNNm..",
    "..yYYYYYYYYYYo..",
    "..nNNNyYYoNNNm..",
    "..nNNNYkkoNNNm..",
    "..nNNNyYYoNNNm..",
    "..nNNNNNNNNNNm..",
    "..nNNNNNNNNNNm..",
    "..mmmmmmmmmmmm..",
    "................",
    "................",
    "................",
    "................",
};
// clang-format on

// clang-format off
constexpr Grid kFlag = {
    "................",
    "................",
    "....yRRRd.......",
    "....yRRRRRd.....",
    "....yRRRRd......",
    "....yRd.........",
    "....yo..........",
    "....yo..........",
    "....yo.....gGh..",
    "...gyogG..gGGGh.",
    "..gGGGGGGgGGGGh.",
    ".gGGGGGGGGGGGGh.",
    ".hhhhhhhhhhhhhh.",
    "................",
    "................",
    "................",
};
// clang-format on

// clang-format off
constexpr Grid kMap = {
    "................",
    "................",
    ".ffffFFffffFFff.",
    ".ffhhFFffffFFff.",
    ".fhhhFFfRfRFFff.",
    ".ffhhFFffRfFFff.",
    ".ffffFFfRfRFFff.",
    ".ffffFFffffFFCf.",
    ".fCCfFFffffFCCf.",
    ".CCCCFFffffFCCf.",
    ".ffCCFFfffffFff.",
    ".ffffFFffffFFff.",
    ".FFffFFFFffFFFF.",
    "................",
    "................",
    "................",
};
// clang-format on

// clang-format off
constexpr std::string_view kAttention[] = {
    "..........",
    "...rRRd...",
    "..rRwwRd..",
    ".rRRwwRRd.",
    ".rRRwwRRd.",
    ".rRRRRRRd.",
    ".rRRwwRRd.",
    "..dRwwRd..",
    "...dddd...",
    "..........",
};
// clang-format on

}  // namespace

Image ui_icon(UiIcon icon) {
    switch (icon) {
        case UiIcon::Help:
            return icon_from_grid(kQuestion);
        case UiIcon::Settings:
            return icon_from_grid(kGear);
        case UiIcon::Time:
            return icon_from_grid(kHourglass);
        case UiIcon::Brambleguard:
            return icon_from_grid(kBramble);
        case UiIcon::Backpack:
            return icon_from_grid(kBackpack);
        case UiIcon::Stats:
            return icon_from_grid(kBarChart);
        case UiIcon::Community:
            return icon_from_grid(kSpeechBubbles);
        case UiIcon::Debug:
            return icon_from_grid(kBug);
        case UiIcon::Close:
            return icon_from_grid(kCross);
        case UiIcon::Lock:
            return icon_from_grid(kLock);
        case UiIcon::Trophy:
            return icon_from_grid(kTrophy);
        case UiIcon::TrophyDark:
            return icon_from_grid(kTrophy, {{'y', pal::STONE},
                                            {'Y', pal::STONE_DARK},
                                            {'o', pal::CAVE_DEEP},
                                            {'w', pal::STONE_LIGHT}});
        case UiIcon::Chest:
            return icon_from_grid(kChest);
        case UiIcon::Expedition:
            return icon_from_grid(kFlag);
        case UiIcon::Map:
            return icon_from_grid(kMap);
    }
    return icon_from_grid(kQuestion);
}

Image attention_marker() {
    return icon_from_grid(kAttention);
}

}  // namespace gleam
