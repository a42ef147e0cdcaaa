#include "game/art/camp_art.h"

#include <array>
#include <string>
#include <string_view>

#include "game/art/art_registry.h"
#include "game/art/button_face.h"
#include "game/art/icon_grid.h"
#include "game/art/palette.h"
#include "game/art/pixel_sprite.h"
#include "game/art/raster.h"

namespace gleam {
namespace {

using Grid = std::array<std::string_view, 16>;

// clang-format off
constexpr Grid kHouse = {
    "................",
    ".......rr.......",
    "......rRRr......",
    ".....rRRRRr.....",
    "....rRRRRRRr....",
    "...rRRRRRRRRr...",
    "..rRRRRRRRRRRd..",
    "...nNNNNNNNNm...",
    "...nNNNNNNNNm...",
    "...nNuuNNmmNm...",
    "...nNuuNNmmNm...",
    "...nNNNNNmmNm...",
    "...nNNNNNmmNm...",
    "...mmmmmmmmmm...",
    "................",
    "................",
};
constexpr Grid kHammerAnvil = {
    "................",
    "..........jI....",
    ".........jIIj...",
    "....nnnnjIIIIj..",
    "...nNNNNNjIIj...",
    "....mmmm..jj....",
    "................",
    "..iiiiiiiiiii...",
    ".iIIIIIIIIIIIj..",
    "..jjIIIIIIIjj...",
    "....jIIIIIj.....",
    "....jIIIIIj.....",
    "...iIIIIIIIj....",
    "...jjjjjjjjj....",
    "................",
    "................",
};
constexpr Grid kTappingHand = {
    "................",
    "......FF........",
    ".....FffF.......",
    ".....FffF.......",
    ".....FffF.......",
    ".....FffFFF.....",
    ".....FffFffFFF..",
    "..FF.FffFffFffF.",
    ".FffFFffffffffF.",
    ".FfffFffffffffF.",
    "..FffffffffffffF",
    "...FffffffffffF.",
    "....FffffffffF..",
    ".....FffffffF...",
    ".....FFFFFFF....",
    "................",
};
constexpr Grid kMoon = {
    "................",
    ".....yyyy.......",
    "...yyYYo........",
    "..yYYo......w...",
    "..yYo......www..",
    ".yYYo.......w...",
    ".yYo............",
    ".yYo............",
    ".yYo.......w....",
    ".yYYo...........",
    "..yYYo.......yo.",
    "..yYYYo.....yo..",
    "...yYYYYooooo...",
    ".....ooooooo....",
    "................",
    "................",
};
constexpr Grid kCoin = {
    "................",
    "......yyyy......",
    "....yyYYYYoo....",
    "...yYYYYYYYYo...",
    "..yYYyyyyYYYYo..",
    "..yYyYYYYoYYYo..",
    ".yYYyYYYYoYYYYo.",
    ".yYYyYYYYoYYYYo.",
    ".yYYyYYYYoYYYYo.",
    ".yYYyYYYYoYYYYo.",
    "..yYYooooYYYYo..",
    "..yYYYYYYYYYYo..",
    "...oYYYYYYYYo...",
    "....ooYYYYoo....",
    "......oooo......",
    "................",
};
constexpr Grid kStar = {
    "................",
    ".......cb.......",
    "......cCCb......",
    "......cCCb......",
    ".....cCCCCb.....",
    ".cccccCwCCCbbbb.",
    "..cCCCwCCCCCCb..",
    "...cCCCCCCCCb...",
    "....cCCCCCCb....",
    "....cCCCCCCb....",
    "...cCCCbbCCCb...",
    "...cCCb..cCCb...",
    "..cCb......cCb..",
    "..cb........cb..",
    "................",
    "................",
};
constexpr Grid kCrossedSwords = {
    "................",
    ".i............i.",
    ".iI..........Ij.",
    "..iI........Ij..",
    "...iI......Ij...",
    "....iI....Ij....",
    ".....iI..Ij.....",
    "......iIIj......",
    "......jIIi......",
    ".....Ij..iI.....",
    "..o.Ij....iI.o..",
    "..ooj......ioo..",
    "...oo......oo...",
    "..nooo....ooon..",
    ".nn..........nn.",
    "................",
};
constexpr Grid kWhiteFlag = {
    "................",
    "..nwwwwwww......",
    "..nwwwwwwwww....",
    "..nwwwwwwwwww...",
    "..nwwwwwwwwss...",
    "..nwwwwwwwss....",
    "..nwwwwssss.....",
    "..n.............",
    "..n.............",
    "..n.............",
    "..n.............",
    "..n.............",
    "..n.............",
    ".mnm............",
    "................",
    "................",
};
constexpr Grid kFlame = {
    "................",
    ".......r........",
    "......rr........",
    "......rRr.......",
    ".....rRRr..r....",
    "....rRRRRr.rr...",
    "...rRRyRRRrRr...",
    "...rRyyYRRRRr...",
    "..rRRyYYYRRRRr..",
    "..rRyYwwYYRRRr..",
    "..rRyYwwwYYRRd..",
    "..rRyYwwwYYRdd..",
    "...rRyYYYYRRd...",
    "....dRRRRRRd....",
    ".....dddddd.....",
    "................",
};
// clang-format on

}  // namespace

void add_camp_art(ArtRegistry& art) {
    add_grid_face(art, "HOME_BUTTON", kHouse);
    add_grid_face(art, "CHALLENGE_BUTTON", kCrossedSwords);
    add_grid_face(art, "QUIT_BUTTON", kWhiteFlag);
    add_grid_face(art, "SHOP_BUTTON", kHammerAnvil);
    add_grid_face(art, "AUTO_TAP_BUTTON", kTappingHand);
    add_grid_face(art, "GRIND_BUTTON", kMoon);
    add_grid_face(art, "GOLD_MODE_BUTTON", kCoin);
    add_grid_face(art, "XP_MODE_BUTTON", kStar);
    art.add("COMBO_FLAME", kIconScale, [] {
        Image flame = icon_from_grid(kFlame);
        raster::add_glow(flame, pal::with_alpha(pal::GOLD_LIGHT, 0.5f), 1);
        return flame;
    });
}

}  // namespace gleam
