/*
 * Returns two factories that each build a new object, NpcDialogue or UpgradeShopPanel, owned by
 * the caller.
 */
#include "game/shops/camp_shop_factory.h"

#include "game/shops/npc_dialogue.h"
#include "game/shops/shop_panel.h"

namespace gleam {

CampShopScenes camp_shop_scenes() {
    return {[] { return std::make_unique<NpcDialogue>(); },
            [] { return std::make_unique<UpgradeShopPanel>(); }};
}

}  // namespace gleam
