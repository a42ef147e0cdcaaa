#include "game/shops/shopkeepers.h"

#include <gtest/gtest.h>

#include <set>

namespace gleam {
namespace {

// The shop's tabs, greetings and lock marks are indexed by NPCS: a row out of place would put
// one shopkeeper's page under another's tab.
TEST(ShopkeeperTable, EveryShopkeeperHasOneRowInTheOrderOfItsIdentifier) {
    const NPCS ids[] = {NPCS::BLACKSMITH, NPCS::WIZARD, NPCS::MERCHANT, NPCS::ALCHEMIST,
                        NPCS::ARCHITECT};
    ASSERT_EQ(shopkeepers().size(), std::size(ids));
    std::set<std::string_view> titles;
    std::set<int64_t> shop_numbers;
    for (size_t i = 0; i < std::size(ids); ++i) {
        const Shopkeeper& row = shopkeepers()[i];
        EXPECT_EQ(row.npc, ids[i]) << i;
        EXPECT_EQ(&shopkeeper(ids[i]), &row);
        EXPECT_TRUE(titles.insert(row.title).second) << row.title;
        // A locked shop opens onto its own page once built; without one the tab would never
        // show the locked page.
        if (row.unlock) {
            EXPECT_NE(row.make_page, nullptr) << row.title;
            EXPECT_TRUE(shop_numbers.insert(row.unlock->id).second) << row.title;
        }
    }
}

}  // namespace
}  // namespace gleam
