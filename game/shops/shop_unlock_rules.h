#pragma once

#include <cstdint>
#include <optional>

#include "game/shops/shopkeepers.h"

namespace gleam {

struct PlayerData;

// The shopkeeper's row's building rule; null for a shop that stands from the start (the
// blacksmith's forge).
const LockedShop* locked_shop(NPCS npc);
// The locked shop with that number, or null.
const LockedShop* locked_shop_numbered(int64_t id);
bool shop_is_locked(const PlayerData& record, NPCS npc);

enum class BuildRefusal { already_built, short_of_wood, short_of_stone };

// What the locked page shows, read from the record when the page is made.
struct BuildLook {
    int64_t owned_wood = 0;
    int64_t owned_stone = 0;
    int64_t needed = 0;
    bool wood_enough() const { return owned_wood >= needed; }
    bool stone_enough() const { return owned_stone >= needed; }
    bool can_build() const { return wood_enough() && stone_enough(); }
};
BuildLook build_look(const PlayerData& record, const LockedShop& shop);

std::optional<BuildRefusal> build_shop_refusal(const PlayerData& record, const LockedShop& shop);
// Checks first; then clears the shop's flag and takes the wood and the stone, all at once.
std::optional<BuildRefusal> build_shop(PlayerData& record, const LockedShop& shop);

}  // namespace gleam
