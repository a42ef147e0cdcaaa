/*
 * Checks which shops start locked, what each costs in wood and stone, and how a purchase changes
 * the player record. The rules are plain functions over a PlayerData, so a case fills a record,
 * looks at it with build_look and then calls build_shop. An empty result from build_shop means the
 * shop was built; otherwise it holds the reason for refusing.
 */
#include "game/shops/shop_unlock_rules.h"

#include <gtest/gtest.h>

#include "game/data/player_data.h"

namespace gleam {
namespace {

// A count of zero or less adds nothing, so the record then has no entry for that material instead
// of an entry of zero.
PlayerData with_material(int64_t wood, int64_t stone) {
    PlayerData r;
    if (wood > 0) {
        r.add_building_material_to_inventory("Wood", wood, "Building Material");
    }
    if (stone > 0) {
        r.add_building_material_to_inventory("Stone", stone, "Building Material");
    }
    return r;
}

TEST(ShopUnlock, FourShopsNeedTwoFourSixAndTenOfEach) {
    EXPECT_EQ(locked_shop(NPCS::BLACKSMITH), nullptr);
    const std::vector<std::tuple<NPCS, int64_t, int64_t>> cases{{NPCS::WIZARD, 1, 2},
                                                                {NPCS::MERCHANT, 2, 4},
                                                                {NPCS::ALCHEMIST, 3, 6},
                                                                {NPCS::ARCHITECT, 4, 10}};
    PlayerData fresh;
    for (auto [npc, id, material] : cases) {
        const LockedShop* shop = locked_shop(npc);
        ASSERT_NE(shop, nullptr);
        EXPECT_EQ(shop->id, id);
        EXPECT_EQ(shop->material, material);
        EXPECT_TRUE(shop_is_locked(fresh, npc));
        EXPECT_EQ(locked_shop_numbered(id), shop);
    }
    EXPECT_FALSE(shop_is_locked(fresh, NPCS::BLACKSMITH));
    EXPECT_EQ(locked_shop_numbered(0), nullptr);
    EXPECT_EQ(locked_shop_numbered(5), nullptr);
}

TEST(ShopUnlock, BuildingWithExactlyEnoughTakesItAllAndOpensTheShop) {
    // The architect costs 10 of each: 12 wood leaves 2, while 10 stone leaves none and its entry
    // disappears from the inventory.
    PlayerData r = with_material(12, 10);
    const LockedShop& architect = *locked_shop(NPCS::ARCHITECT);
    ASSERT_TRUE(build_look(r, architect).can_build());
    EXPECT_FALSE(build_shop(r, architect).has_value());
    EXPECT_FALSE(r.architect_locked);
    EXPECT_EQ(r.check_item_quantity("Wood"), 2);
    EXPECT_FALSE(r.inventory.contains("Stone"));
    EXPECT_TRUE(r.wizard_locked);
    EXPECT_EQ(build_shop(r, architect), BuildRefusal::already_built);
}

TEST(ShopUnlock, OneShortBuildsNothing) {
    const LockedShop& wizard = *locked_shop(NPCS::WIZARD);
    for (auto [wood, stone, refusal] :
         {std::tuple{2, 1, BuildRefusal::short_of_stone}, {1, 2, BuildRefusal::short_of_wood}}) {
        PlayerData r = with_material(wood, stone);
        BuildLook look = build_look(r, wizard);
        EXPECT_EQ(look.wood_enough(), wood >= 2);
        EXPECT_EQ(look.stone_enough(), stone >= 2);
        EXPECT_FALSE(look.can_build());
        // The copy is compared with the whole record afterwards, so a refusal that had already
        // taken the sufficient material would fail here.
        const PlayerData before = r;
        EXPECT_EQ(build_shop(r, wizard), refusal);
        EXPECT_TRUE(r == before);
    }
}

}  // namespace
}  // namespace gleam
