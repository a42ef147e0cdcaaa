#pragma once

#include <memory>

#include "engine/ui/control.h"
#include "game/shops/shopkeepers.h"

namespace gleam {

class MasterNode;
class UpgradeShopPanel;

// What a shopkeeper's page is handed when the shop shows it. The pages reach the tapper and
// the dialogue box through the shell, which knows whether they still live.
struct ShopPageContext {
    MasterNode* root = nullptr;
    UpgradeShopPanel* shell = nullptr;
};

// The page of a built shop, one class per shopkeeper; null for the blacksmith, whose page is
// the shell's own.
std::unique_ptr<Control> make_shop_page(NPCS npc, const ShopPageContext& context);

}  // namespace gleam
