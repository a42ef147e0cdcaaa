// Item icons: potions, potion ingredients, the three ore sizes and the building materials.
// 16 x 16 grids, x6.
#include <string_view>

#include "game/art/art_registry.h"
#include "game/art/art_sets.h"
#include "game/art/icon_grid.h"

namespace gleam {
namespace {

// 'L', 'M', 'D': the liquid's light, mid and dark shades.
// clang-format off
constexpr std::string_view kPotion[] = {
    "................",
    "......nNm.......",
    "......nNm.......",
    ".....iiIjj......",
    "......iIj.......",
    "......iIj.......",
    ".....iLMMj......",
    "....iLwLMMj.....",
    "...iLwLMMMMj....",
    "...iLLMMMMDj....",
    "...iMMMMMMDj....",
    "...iMMMMMDDj....",
    "....jMMDDDj.....",
    ".....jjjjj......",
    "................",
    "................",
};
// clang-format on

// clang-format off
constexpr std::string_view kBloodDrop[] = {
    "................",
    ".......r........",
    ".......rR.......",
    "......rRRd......",
    "......rRRd......",
    ".....rwRRRd.....",
    ".....rwRRRd.....",
    "....rwRRRRRd....",
    "....rRRRRRRd....",
    "....RRRRRRdd....",
    "....RRRRRddd....",
    ".....RRRddd.....",
    "......dddd......",
    "................",
    "................",
    "................",
};
// clang-format on

// clang-format off
constexpr std::string_view kHeartLeaf[] = {
    "................",
    "................",
    "...ggg...gGG....",
    "..gwggG.gGGGh...",
    "..ggggGGGGGGh...",
    "..gggGGhGGGGh...",
    "...gGGGhGGGh....",
    "....gGGhGGh.....",
    ".....gGhGh......",
    "......Ghh.......",
    ".......h........",
    ".......m........",
    "......m.........",
    "................",
    "................",
    "................",
};
// clang-format on

// clang-format off
constexpr std::string_view kFeatherGrass[] = {
    "................",
    "...........gg...",
    "..........ggGh..",
    ".........gwgGh..",
    "........gwgGGh..",
    ".......gwgGGh...",
    "......gwgGGh....",
    ".....gwgGGh.....",
    "....ggwGGh......",
    "...ggwGGh.......",
    "...gwGh.........",
    "..nwh...........",
    ".nm.............",
    ".m..............",
    "................",
    "................",
};
// clang-format on

// clang-format off
constexpr std::string_view kSpikyStem[] = {
    "................",
    ".......gG.......",
    ".......gG.w.....",
    ".......gGhs.....",
    "....ws.gG.......",
    ".....hhgG.......",
    ".......gGhsw....",
    ".......gG.......",
    "...ws..gG.......",
    "....shhgG.......",
    ".......gGhhs....",
    ".......gG...w...",
    "......ggGh......",
    ".....mmmmmm.....",
    "................",
    "................",
};
// clang-format on

// clang-format off
constexpr std::string_view kBamboo[] = {
    "................",
    "...........gg...",
    ".....gGh..ggGh..",
    ".....gGh.gGh....",
    ".....gGh..h.....",
    ".....hhh.gGh....",
    ".....gGh.gGh....",
    "..gg.gGh.gGh....",
    "..gGhgGh.hhh....",
    "...hhgGh.gGh....",
    ".....hhh.gGh....",
    ".....gGh.gGh....",
    ".....gGh.gGh....",
    ".....gGh.hhh....",
    "................",
    "................",
};
// clang-format on

// Ore sizes: a single shard, a cluster on a stone, a stone slab veined with crystal.
// clang-format off
constexpr std::string_view kShard[] = {
    "................",
    "................",
    "........c.......",
    ".......cwC......",
    "......cwCCb.....",
    "......cwCCb.....",
    ".....cwCCCbb....",
    ".....cwCCCCb....",
    ".....cwCCCCb....",
    ".....ccCCCCb....",
    ".....ccCCCbb....",
    "......cCCCb.....",
    "......bbbbb.....",
    "................",
    "................",
    "................",
};
// clang-format on

// clang-format off
constexpr std::string_view kChunk[] = {
    "................",
    "......c.........",
    ".....cwb........",
    ".....cCb...cc...",
    "..c..cCb..cwb...",
    ".cwb.cCCb.cCb...",
    ".cCb.cCCb.cCb...",
    ".cCCbcCCbcCCb...",
    ".cCCbcCCbcCbb...",
    "..sSSSSSSSSSt...",
    ".sSSSSSSSSSSSt..",
    ".tttttttttttt...",
    "................",
    "................",
    "................",
    "................",
};
// clang-format on

// clang-format off
constexpr std::string_view kSlab[] = {
    "................",
    "................",
    "...sssssssss....",
    "..sSSScSSSSSt...",
    ".sSScwbSSScSSt..",
    ".sSScCbSScwbSt..",
    ".sScwCCbSScCbSt.",
    ".sSScCbSSSScbSt.",
    ".sSSSbSScwSSSSt.",
    ".sSSSSScwCbSSSt.",
    ".sSSSSSScCbSSSt.",
    ".tSSSSSSSbSSStt.",
    "..tttttttttttt..",
    "................",
    "................",
    "................",
};
// clang-format on

// clang-format off
constexpr std::string_view kWood[] = {
    "................",
    "................",
    "................",
    "......mmmm......",
    ".....mnNNnm.....",
    ".....mNnnNm.....",
    ".....mNnnNm.....",
    "..mmmmnNNnmmmm..",
    ".mnNNnmmmmnNNnm.",
    ".mNnnNm..mNnnNm.",
    ".mNnnNm..mNnnNm.",
    ".mnNNnm..mnNNnm.",
    "..mmmm....mmmm..",
    "................",
    "................",
    "................",
};
// clang-format on

// clang-format off
constexpr std::string_view kStone[] = {
    "................",
    "................",
    "................",
    ".....sssssss....",
    "....sSSSSSSSt...",
    "....sSSsSSSSt...",
    "....tSSSSSStt...",
    "..sssttttttsss..",
    ".sSSSSst.sSSSSt.",
    ".sSsSSSt.sSSsSt.",
    ".sSSSSSt.sSSSSt.",
    ".tSSSStt.tSSStt.",
    "..ttttt...tttt..",
    "................",
    "................",
    "................",
};
// clang-format on

void add_potion(ArtRegistry& art, std::string name, const pal::Ramp& liquid) {
    art.add(std::move(name), kIconScale, [liquid] {
        return icon_from_grid(kPotion, {ramp_light(liquid), ramp_mid(liquid), ramp_dark(liquid)});
    });
}

}  // namespace

void add_item_icons(ArtRegistry& art) {
    add_potion(art, "HEALTH_POTION_ICON", pal::RED_RAMP);
    add_potion(art, "ENDURANCE_POTION_ICON", pal::ORE_RAMP);
    add_potion(art, "POWER_POTION_ICON", pal::PURPLE_RAMP);
    add_potion(art, "LUCK_POTION_ICON", pal::GRASS_RAMP);

    art.add("MONSTER_BLOOD_ICON", kIconScale, [] { return icon_from_grid(kBloodDrop); });
    art.add("HEART_LEAF_ICON", kIconScale, [] { return icon_from_grid(kHeartLeaf); });
    art.add("FEATHER_GRASS_ICON", kIconScale, [] { return icon_from_grid(kFeatherGrass); });
    art.add("SPIKY_STEM_ICON", kIconScale, [] { return icon_from_grid(kSpikyStem); });
    art.add("BAMBOO_ICON", kIconScale, [] { return icon_from_grid(kBamboo); });

    art.add("GLEAMORE_SHARD_ICON", kIconScale, [] { return icon_from_grid(kShard); });
    art.add("GLEAMORE_CHUNK_ICON", kIconScale, [] { return icon_from_grid(kChunk); });
    art.add("GLEAMORE_SLAB_ICON", kIconScale, [] { return icon_from_grid(kSlab); });

    art.add("WOOD_ICON", kIconScale, [] { return icon_from_grid(kWood); });
    art.add("STONE_ICON", kIconScale, [] { return icon_from_grid(kStone); });
}

}  // namespace gleam
