/*
 * Pins the rules for renting a tier of rocks or dummies. rent_tier checks the player's record
 * against the tier table, then takes the materials and sets the tier and count together, or
 * returns a reason and leaves the record as it was. The two kinds keep separate tiers and counts,
 * so renting one does not block the other. Players come from builder, and the refusal cases spoil
 * just the values that matter.
 */
#include "game/shops/architect_rules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/data/player_data.h"

namespace gleam {
namespace {

// A player who can rent any offered tier of either kind, with wood and stone to spare.
PlayerData builder(int64_t wood = 100, int64_t stone = 100) {
    PlayerData r;
    r.power = 30;
    r.pickaxe_level = 8;
    r.sword_level = 8;
    r.add_building_material_to_inventory("Wood", wood, "Building Material");
    r.add_building_material_to_inventory("Stone", stone, "Building Material");
    return r;
}

TEST(ArchitectCount, TwentyPlusTwiceTheCollectorPlusTenPerTier) {
    EXPECT_EQ(rental_count(1, 1), 32);
    EXPECT_EQ(rental_count(3, 1), 36);
    EXPECT_EQ(rental_count(1, 3), 52);
    EXPECT_EQ(rental_count(10, 2), 60);
}

TEST(ArchitectRental, ARentalTakesTheMaterialsAndSetsTierAndCountAtOnce) {
    // Tier 1 costs 20 wood and 20 stone, so 5 wood stay behind, while the stone entry disappears
    // from the inventory instead of staying at zero.
    PlayerData r = builder(25, 20);
    r.collector = 3;
    ASSERT_FALSE(rent_tier(r, RentalKind::gleamore, 1, breakable_tier_table()).has_value());
    EXPECT_EQ(r.gleamore_tier, 1);
    EXPECT_EQ(r.gleamore_rentals, 36);
    EXPECT_EQ(r.dummy_tier, 0);
    EXPECT_EQ(r.check_item_quantity("Wood"), 5);
    EXPECT_FALSE(r.inventory.contains("Stone"));

    // One tier of each kind at a time: the rocks are taken, the dummies are not.
    const PlayerData before = r;
    EXPECT_EQ(rent_tier(r, RentalKind::gleamore, 2, breakable_tier_table()),
              RentalRefusal::already_renting);
    EXPECT_TRUE(r == before);
    // With the 5 wood left over, this brings the stock back to 20 of each, enough for the dummies.
    r.add_building_material_to_inventory("Stone", 20, "Building Material");
    r.add_building_material_to_inventory("Wood", 15, "Building Material");
    ASSERT_FALSE(rent_tier(r, RentalKind::dummy, 1, breakable_tier_table()).has_value());
    EXPECT_EQ(r.dummy_tier, 1);
    EXPECT_EQ(r.dummy_rentals, 36);
}

TEST(ArchitectRental, ReasonsComeInTheirOrderAndChangeNothing) {
    struct Case {
        const char* what;
        PlayerData record;
        RentalKind kind;
        int64_t tier;
        RentalRefusal refusal;
    };
    // Several of these players fail more than one check on purpose, and the reason returned shows
    // which check runs first: renting, power, tool, stone, wood.
    PlayerData renting_and_weak = builder(0, 0);
    renting_and_weak.gleamore_tier = 2;
    renting_and_weak.power = 1;
    PlayerData weak_and_blunt = builder(0, 0);
    weak_and_blunt.power = 14;
    weak_and_blunt.pickaxe_level = 1;
    PlayerData blunt_and_poor = builder(0, 0);
    blunt_and_poor.pickaxe_level = 1;
    PlayerData dull_sword = builder(0, 0);
    dull_sword.sword_level = 4;
    PlayerData one_wood_short = builder(19, 20);
    PlayerData poor = builder(0, 19);
    PlayerData power_12 = builder();
    power_12.power = 12;
    power_12.pickaxe_level = 5;
    // The rows copy the players, so power_12 itself is still unchanged when the end of this test
    // rents with it.
    std::vector<Case> cases{
        {"already renting, before power", renting_and_weak, RentalKind::gleamore, 1,
         RentalRefusal::already_renting},
        {"power before the tool", weak_and_blunt, RentalKind::gleamore, 1,
         RentalRefusal::short_of_power},
        {"the pickaxe before the materials", blunt_and_poor, RentalKind::gleamore, 1,
         RentalRefusal::pickaxe_too_low},
        {"dummies ask the sword", dull_sword, RentalKind::dummy, 2, RentalRefusal::sword_too_low},
        {"stone before wood", poor, RentalKind::dummy, 1, RentalRefusal::short_of_stone},
        {"20 stone and 19 wood", one_wood_short, RentalKind::gleamore, 1,
         RentalRefusal::short_of_wood},
        {"tier 1 asks power 15", power_12, RentalKind::gleamore, 1, RentalRefusal::short_of_power},
        {"tier 4 is not offered", builder(), RentalKind::gleamore, 4, RentalRefusal::not_offered},
        {"tier 0 is not offered", builder(), RentalKind::dummy, 0, RentalRefusal::not_offered},
    };
    for (Case& c : cases) {
        const PlayerData before = c.record;
        EXPECT_EQ(rent_tier(c.record, c.kind, c.tier, breakable_tier_table()), c.refusal) << c.what;
        EXPECT_TRUE(c.record == before) << c.what;
    }
    // The reason numbers are the architect's lines.
    EXPECT_EQ(static_cast<int64_t>(RentalRefusal::short_of_wood), 4);
    EXPECT_EQ(static_cast<int64_t>(RentalRefusal::short_of_stone), 5);
    // Power 12 and pickaxe level 5 rent tier 2 although tier 1 is refused.
    EXPECT_FALSE(rent_tier(power_12, RentalKind::gleamore, 2, breakable_tier_table()).has_value());
    EXPECT_EQ(power_12.gleamore_tier, 2);
}

}  // namespace
}  // namespace gleam
