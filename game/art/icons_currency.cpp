// Currency icons: 16 x 16 grids, x6.
#include <string_view>

#include "game/art/art_registry.h"
#include "game/art/art_sets.h"
#include "game/art/icon_grid.h"

namespace gleam {
namespace {

// clang-format off
constexpr std::string_view kGoldCoin[] = {
    "................",
    "................",
    ".....yyyyyy.....",
    "...yyyYYYYYYo...",
    "..yyYYYYYYYYYo..",
    "..yYYooooooYYo..",
    ".yYYoYYYYYYyYYo.",
    ".yYYoYYwYYYyYYo.",
    ".yYYoYwwwYYyYYo.",
    ".YYYoYYwYYYyYYo.",
    ".YYYoYYYYYYyYYo.",
    "..YYYyyyyyyYYo..",
    "..oYYYYYYYYYYo..",
    "...ooYYYYYYoo...",
    ".....oooooo.....",
    "................",
};
// clang-format on

// Experience: a green star.
// clang-format off
constexpr std::string_view kExperienceStar[] = {
    "................",
    ".......g........",
    ".......gG.......",
    "......ggGG......",
    "......gwGG......",
    ".gggggggGGGGGGh.",
    "..hgggwgGGGGGh..",
    "...hggggGGGGh...",
    "....hgggGGGh....",
    "....gggGGGGh....",
    "...gggGhhGGGh...",
    "...ggGh..hGGh...",
    "..ggh......hGh..",
    "..gh........hh..",
    "................",
    "................",
};
// clang-format on

// Insight: a cut purple gem.
// clang-format off
constexpr std::string_view kInsightGem[] = {
    "................",
    "................",
    "....pppppPPP....",
    "...pwppppPPPq...",
    "..pwpppPPPPPPq..",
    ".ppppppPPPPPPqq.",
    ".pPPPPPPPPPPPPq.",
    "..pPPPPPPPPPqq..",
    "...pPPPPPPPqq...",
    "....pPPPPPqq....",
    ".....pPPPqq.....",
    "......pPqq......",
    ".......qq.......",
    "................",
    "................",
    "................",
};
// clang-format on

}  // namespace

void add_currency_icons(ArtRegistry& art) {
    art.add("CURRENCY_GOLD_ICON", kIconScale, [] { return icon_from_grid(kGoldCoin); });
    art.add("CURRENCY_XP_ICON", kIconScale, [] { return icon_from_grid(kExperienceStar); });
    art.add("CURRENCY_INSIGHT_ICON", kIconScale, [] { return icon_from_grid(kInsightGem); });
}

}  // namespace gleam
