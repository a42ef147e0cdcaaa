#pragma once

#include <array>
#include <string_view>

#include "game/camp/tap_manager.h"

namespace gleam {

// The tapper owns the shopkeepers' identifiers; the shop and its dialogue box share them.
using NPCS = TapManager::NPCS;

inline constexpr std::array<NPCS, 5> kAllShopkeepers{NPCS::BLACKSMITH, NPCS::WIZARD, NPCS::MERCHANT,
                                                     NPCS::ALCHEMIST, NPCS::ARCHITECT};

// "Blacksmith", "Wizard" ...: the shop's title and the first word of its tab's node name.
std::string_view shopkeeper_title(NPCS npc);
// The shopkeeper's portrait: a sheet of idle frames, each 32 x 32 pixels.
std::string_view shopkeeper_portrait(NPCS npc);
inline constexpr int kPortraitFrames = 4;

}  // namespace gleam
