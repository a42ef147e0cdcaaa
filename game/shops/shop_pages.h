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

// The page of a built shop, one class per shopkeeper (the blacksmith's page is the shell's
// own). A shopkeeper whose page is not written yet shows a stocking page.
std::unique_ptr<Control> make_shop_page(NPCS npc, const ShopPageContext& context);

}  // namespace gleam
