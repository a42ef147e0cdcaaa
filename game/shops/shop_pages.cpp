#include "game/shops/shop_pages.h"

#include "game/shops/stocking_page.h"

namespace gleam {

std::unique_ptr<Control> make_shop_page(NPCS npc, const ShopPageContext& /*context*/) {
    // Each shopkeeper's own page takes its place here as it is written.
    return std::make_unique<StockingPage>(npc);
}

}  // namespace gleam
