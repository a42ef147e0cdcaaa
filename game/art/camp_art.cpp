#include "game/art/camp_art.h"

#include <array>
#include <string>
#include <string_view>

#include "game/art/art_registry.h"
#include "game/art/icon_grid.h"
#include "game/art/palette.h"
#include "game/art/pixel_sprite.h"
#include "game/art/raster.h"

namespace gleam {
namespace {

using Grid = std::array<std::string_view, 16>;

constexpr int kFaceScale = 6;
constexpr int kFaceWidth = 22;
constexpr int kFaceHeight = 24;
constexpr int kLip = 3;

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

// The same face as every other button of the game: a lit panel on a dark lip that the pressed
// look sinks onto, a gold rim, and the symbol in the middle.
Image face(const Grid& symbol_grid, bool pressed) {
    Image img(kFaceWidth, kFaceHeight);
    int sink = pressed ? 2 : 0;
    int body_h = kFaceHeight - kLip - 2;
    raster::fill_rect(img, 1, kFaceHeight - kLip - 2, kFaceWidth - 2, kLip + 1, pal::UI_PANEL_DARK);
    pal::Ramp body = pressed ? pal::Ramp{pal::UI_PANEL, pal::UI_PANEL_DARK, pal::OUTLINE}
                             : pal::Ramp{pal::UI_PANEL_LIGHT, pal::UI_PANEL, pal::UI_PANEL_DARK};
    raster::fill_rect(img, 1, 1 + sink, kFaceWidth - 2, body_h, pal::GOLD_DARK);
    raster::fill_rect(img, 1, 1 + sink, kFaceWidth - 2, 1, pressed ? pal::GOLD_DARK : pal::GOLD);
    raster::shaded_rect(img, 2, 2 + sink, kFaceWidth - 4, body_h - 2, body);
    Image symbol = icon_from_grid(symbol_grid);
    raster::blit(img, symbol, (kFaceWidth - symbol.width) / 2,
                 2 + sink + (body_h - 2 - symbol.height) / 2);
    img.set_pixel(1, 1 + sink, pal::TRANSPARENT);
    img.set_pixel(kFaceWidth - 2, 1 + sink, pal::TRANSPARENT);
    return outlined(img);
}

void add_face(ArtRegistry& art, const std::string& name, const Grid& symbol) {
    art.add(name + "_DEFAULT", kFaceScale, [&symbol] { return face(symbol, false); });
    art.add(name + "_PRESSED", kFaceScale, [&symbol] { return face(symbol, true); });
}

}  // namespace

void add_camp_art(ArtRegistry& art) {
    add_face(art, "HOME_BUTTON", kHouse);
    add_face(art, "CHALLENGE_BUTTON", kCrossedSwords);
    add_face(art, "QUIT_BUTTON", kWhiteFlag);
    add_face(art, "SHOP_BUTTON", kHammerAnvil);
    add_face(art, "AUTO_TAP_BUTTON", kTappingHand);
    add_face(art, "GRIND_BUTTON", kMoon);
    add_face(art, "GOLD_MODE_BUTTON", kCoin);
    add_face(art, "XP_MODE_BUTTON", kStar);
    art.add("COMBO_FLAME", kIconScale, [] {
        Image flame = icon_from_grid(kFlame);
        raster::add_glow(flame, pal::with_alpha(pal::GOLD_LIGHT, 0.5f), 1);
        return flame;
    });
}

}  // namespace gleam
