// The eight attribute and trait icons and the gate (key) icon: 16 x 16 grids, x6.
#include <string_view>

#include "game/art/art_registry.h"
#include "game/art/art_sets.h"
#include "game/art/icon_grid.h"

namespace gleam {
namespace {

// clang-format off
constexpr std::string_view kHeart[] = {
    "................",
    "................",
    "................",
    "...RRRR..RRRR...",
    "..RwwrRRRRRRRd..",
    "..RwrRRRRRRRRd..",
    "..RrRRRRRRRRRd..",
    "..RRRRRRRRRRdd..",
    "...RRRRRRRRRd...",
    "....RRRRRRRd....",
    ".....RRRRRd.....",
    "......RRdd......",
    ".......dd.......",
    "................",
    "................",
    "................",
};
// clang-format on

// Endurance: a winged boot.
// clang-format off
constexpr std::string_view kWingedBoot[] = {
    "................",
    "................",
    "....nNNNNm......",
    "..w.nNNNNm......",
    ".ww.nyyyym......",
    ".wwwnNNNNm......",
    "..wwnNNNNm......",
    "...wnNNNNm......",
    "....nNNNNNm.....",
    "....nNNNNNNNm...",
    "...nNNNNNNNNNm..",
    "...nNNNNNNNNNNm.",
    "...mmmmmmmmmmmm.",
    "................",
    "................",
    "................",
};
// clang-format on

// Power: a lightning bolt.
// clang-format off
constexpr std::string_view kBolt[] = {
    "................",
    ".......yyyyy....",
    "......yyYYo.....",
    ".....yyYYo......",
    "....yyYYo.......",
    "...yyYYYyyyyy...",
    "...oooyYYYYo....",
    "......yYYYo.....",
    ".....yYYYo......",
    "....yYYo........",
    "...yYYo.........",
    "..yYo...........",
    "..yo............",
    "................",
    "................",
    "................",
};
// clang-format on

// Luck: a four-leaf clover.
// clang-format off
constexpr std::string_view kClover[] = {
    "................",
    "................",
    "...gggh.gggh....",
    "..gwggGhgwgGh...",
    "..ggGGGhggGGh...",
    "...gGGGGGGGh....",
    "....hhGGGhh.....",
    "...gggGGGggh....",
    "..gwgGGhgGGGh...",
    "..ggGGGhhGGGh...",
    "...gGGh..hGh....",
    ".......h........",
    ".......h........",
    "........h.......",
    "................",
    "................",
};
// clang-format on

// Avarice: a bag of money.
// clang-format off
constexpr std::string_view kMoneyBag[] = {
    "................",
    "................",
    "......nNm.......",
    ".......m........",
    "......oYo.......",
    ".....nNNNm......",
    "....nNNNNNm.....",
    "...nNNyYNNNm....",
    "..nNNNyNNNNNm...",
    "..nNNNNyNNNNm...",
    "..nNNNNNyNNNm...",
    "..nNNNyYNNNNm...",
    "...mNNNNNNNm....",
    "....mmmmmmm.....",
    "................",
    "................",
};
// clang-format on

// Awareness: an open eye.
// clang-format off
constexpr std::string_view kEye[] = {
    "................",
    "................",
    "................",
    "................",
    ".....wwwwww.....",
    "...wwwCCCCwww...",
    "..wwwCbbbbCwwi..",
    ".wwwCbbxxbbCwwi.",
    ".wwwCbxwxxbCwwi.",
    "..wwiCbbbbCiii..",
    "...iiiCCCCiii...",
    ".....iiiiii.....",
    "................",
    "................",
    "................",
    "................",
};
// clang-format on

// Collector: a horseshoe magnet.
// clang-format off
constexpr std::string_view kMagnet[] = {
    "................",
    "................",
    "....rRRRRRRd....",
    "...rRRRRRRRRd...",
    "..rRRddddddRRd..",
    "..rRd......rRd..",
    "..rRd......rRd..",
    "..rRd......rRd..",
    "..rRd......rRd..",
    "..iIj......iIj..",
    "..iIj......iIj..",
    "..jjj......jjj..",
    "................",
    "..y..........y..",
    "................",
    "................",
};
// clang-format on

// Perception: a magnifying glass.
// clang-format off
constexpr std::string_view kMagnifier[] = {
    "................",
    "................",
    ".....IIIII......",
    "....IcccCCI.....",
    "...IcwccCCCj....",
    "...IcwcCCCCj....",
    "...IccCCCCbj....",
    "...ICCCCCbbj....",
    "....jCCbbbj.....",
    ".....jjjjjnN....",
    "..........nNm...",
    "...........nNm..",
    "............nm..",
    "................",
    "................",
    "................",
};
// clang-format on

// Gates: a golden key.
// clang-format off
constexpr std::string_view kKey[] = {
    "................",
    "................",
    "..yyYYo.........",
    ".yYYYYYo........",
    ".yYo..YYo.......",
    ".yYo..YYo.......",
    ".YYYYYYYo.......",
    "..oYYYYyYo......",
    ".....oyYYo......",
    "......oyYYo.....",
    ".......oyYYo....",
    "........oyYYYo..",
    ".........oYoYo..",
    "..........o.Yo..",
    "................",
    "................",
};
// clang-format on

}  // namespace

void add_stat_icons(ArtRegistry& art) {
    art.add("HEART_ICON", kIconScale, [] { return icon_from_grid(kHeart); });
    art.add("ENDURANCE_ICON", kIconScale, [] { return icon_from_grid(kWingedBoot); });
    art.add("POWER_ICON", kIconScale, [] { return icon_from_grid(kBolt); });
    art.add("LUCK_ICON", kIconScale, [] { return icon_from_grid(kClover); });
    art.add("AVARICE_ICON", kIconScale, [] { return icon_from_grid(kMoneyBag); });
    art.add("AWARENESS_ICON", kIconScale, [] { return icon_from_grid(kEye); });
    art.add("COLLECTOR_ICON", kIconScale, [] { return icon_from_grid(kMagnet); });
    art.add("PERCEPTION_ICON", kIconScale, [] { return icon_from_grid(kMagnifier); });
    art.add("KEY_ITEMS_ICON", kIconScale, [] { return icon_from_grid(kKey); });
}

}  // namespace gleam
