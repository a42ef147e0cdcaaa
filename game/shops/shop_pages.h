#pragma once

#include <memory>

#include "engine/ui/control.h"
#include "game/shops/shopkeepers.h"

namespace gleam {

class MasterNode;
class NpcDialogue;
class UpgradeShopPanel;

// What a shopkeeper's page is handed when the shop shows it.
struct ShopPageContext {
    MasterNode* root = nullptr;
    TapManager* tapper = nullptr;  // null if the tapper is gone
    UpgradeShopPanel* shell = nullptr;
    NpcDialogue* dialogue = nullptr;  // null if the box is gone
};

// The page of a built shop, one class per shopkeeper; null for the blacksmith, whose page is
// the shell's own.
std::unique_ptr<Control> make_shop_page(NPCS npc, const ShopPageContext& context);

}  // namespace gleam
