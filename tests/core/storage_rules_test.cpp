/*
 * Pins how stored items are shown and how backpack room is counted. Pictures are chosen from an
 * item's type and name, row texts wrap the picture in markup with its quantity, and free room is
 * worked out from the record. The two picture lookups differ in what they return for a name they
 * do not know.
 */
#include "game/core/storage_rules.h"

#include <gtest/gtest.h>

#include "game/data/player_data.h"

namespace gleam {
namespace {

TEST(BackpackRulesTest, ItemPicturesFollowKindAndName) {
    struct Case {
        const char* type;
        const char* name;
        const char* picture;
    };
    const Case cases[] = {
        {"Key Item", "Ancient Key", "KEY_ITEM_ICON_0"},
        {"Key Item", "Gleamore Emblem", "KEY_ITEM_ICON_9"},
        {"Key Item", "Fuzzlet", "FUZZLET_ICON"},
        // Key items go by their exact name, never by a word.
        {"Key Item", "Ancient Key Replica", "NO_ICON"},
        {"Ingredient", "Heart Leaf", "HEART_LEAF_ICON"},
        {"Ingredient", "Monster Blood", "MONSTER_BLOOD_ICON"},
        {"Gleamore", "Gleamore Chunk", "GLEAMORE_CHUNK_ICON"},
        {"Building Material", "Stone", "STONE_ICON"},
        {"Potion", "Endurance Potion", "ENDURANCE_POTION_ICON"},
        {"Potion", "Mystery Brew", "NO_ICON"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(item_icon_picture(c.type, c.name), c.picture) << c.name;
    }
}

TEST(BackpackRulesTest, PotionColumnsShowAnUnknownPotionAsLuck) {
    EXPECT_EQ(potion_icon_picture("Health Potion"), "HEALTH_POTION_ICON");
    EXPECT_EQ(potion_icon_picture("Power Potion"), "POWER_POTION_ICON");
    // The same name gives NO_ICON in item_icon_picture; here the fallback is a real potion
    // picture.
    EXPECT_EQ(potion_icon_picture("Mystery Brew"), "LUCK_POTION_ICON");
    EXPECT_EQ(potion_row_text("Health Potion", 2),
              "[center][img=125]HEALTH_POTION_ICON[/img] x 2[/center]");
    // The row for all items uses a larger picture than the potion row and adds the item's name.
    EXPECT_EQ(all_items_row_text("Building Material", "Wood", 5),
              "[center][img=300]WOOD_ICON[/img] x 5 (Wood)[/center]");
}

TEST(BackpackRulesTest, FreeRoomCountsUnitsNotEntries) {
    PlayerData record;
    EXPECT_EQ(available_space_text(record), "Available Space: 1");
    record.backpack_space = 5;
    record.add_potion_to_inventory("Power Potion", 1, 3, "Potion");
    record.move_potion_to_backpack("Power Potion", 1, 3, "Potion");
    // Both moves use the same potion name and together take 2 of the 5 units, so 3 stay free.
    // Counted as one entry, they would leave 4.
    record.move_potion_to_backpack("Power Potion", 1, 2, "Potion");
    EXPECT_EQ(backpack_free_room(record), 3);
}

}  // namespace
}  // namespace gleam
