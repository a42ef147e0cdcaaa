/*
 * Drives the potion column, the backpack column and the list of all items by tapping rows in a
 * real main menu. Each test prepares a record, opens the menu on it and compares the lists as
 * strings through rows. Taps build on each other, as a move changes the counts that the next check
 * reads.
 */
#include <gtest/gtest.h>

#include "engine/ui/box_container.h"
#include "engine/ui/label.h"
#include "tests/menu/main_menu_fixture.h"

namespace gleam {
namespace {

class BackpackPanelTest : public testing::MainMenuFixture {
  protected:
    // Paths start at the current menu screen, where control looks them up.
    static constexpr const char* kPotions =
        "PotionAndBackpackNode/PotionScroll/PotionListContainer";
    static constexpr const char* kBackpack = "PotionAndBackpackNode/BackpackScroll/BackpackList";
    static constexpr const char* kAllItems = "InventoryNode/InventoryScroll/InventoryListContainer";

    // "name text" for each row of a list, in order.
    std::vector<std::string> rows(const char* list) {
        std::vector<std::string> out;
        for (Node* row : control(list)->children()) {
            // The quantity comes from the row's first child, which must be a Control. Its text
            // begins with a space, hence the two spaces in the expected strings.
            out.push_back(row->name() + " " +
                          dynamic_cast<Control*>(row->child(0))->visible_text());
        }
        return out;
    }
    std::string space() {
        return control<Label>("PotionAndBackpackNode/AvailableSpaceLabel")->text();
    }
};

TEST_F(BackpackPanelTest, AFreshRecordShowsEmptyColumnsAndOneFreeUnit) {
    open_menu(returning_player());
    EXPECT_TRUE(rows(kPotions).empty());
    EXPECT_TRUE(rows(kBackpack).empty());
    EXPECT_TRUE(rows(kAllItems).empty());
    EXPECT_EQ(space(), "Available Space: 1");
}

TEST_F(BackpackPanelTest, PotionsMoveBothWaysUntilTheBackpackIsFull) {
    PlayerData record = returning_player();
    record.add_potion_to_inventory("Health Potion", 1, 2, "Potion");
    open_menu(record);
    EXPECT_EQ(rows(kPotions), std::vector<std::string>{"HealthPotion  x 2"});

    // Takes the only free unit of the backpack, so the next tap on the same row has no room.
    tap(std::string(kPotions) + "/HealthPotion");
    EXPECT_EQ(rows(kPotions), std::vector<std::string>{"HealthPotion  x 1"});
    EXPECT_EQ(rows(kBackpack), std::vector<std::string>{"HealthPotion  x 1"});
    EXPECT_EQ(space(), "Available Space: 0");

    ::testing::internal::CaptureStdout();
    tap(std::string(kPotions) + "/HealthPotion");
    // Reading the captured output also ends the capture.
    EXPECT_NE(::testing::internal::GetCapturedStdout().find("Backpack is full!"),
              std::string::npos);
    // The refused unit is neither lost nor copied: one stays packed and one stays in the potion
    // column.
    EXPECT_EQ(root_->player_data.check_size(root_->player_data.backpack), 1);
    EXPECT_EQ(rows(kPotions), std::vector<std::string>{"HealthPotion  x 1"});
    // Gives a toast time to appear, so that an empty log means none was raised.
    h_.run_for(0.5);
    EXPECT_TRUE(toasts_.empty()) << "a full backpack only says so on the console";

    // The last unit leaves its column.
    tap(std::string(kBackpack) + "/HealthPotion");
    EXPECT_TRUE(rows(kBackpack).empty());
    EXPECT_EQ(rows(kPotions), std::vector<std::string>{"HealthPotion  x 2"});
    EXPECT_EQ(space(), "Available Space: 1");
}

TEST_F(BackpackPanelTest, EnduranceStopsAtTheMaximumLevel) {
    PlayerData record = returning_player();
    // Two packed potions bring 58 to 60, and a third would make 61. With 5 units of space the
    // backpack is not what stops it.
    record.endurance = 58;
    record.backpack_space = 5;
    record.add_potion_to_inventory("Endurance Potion", 1, 3, "Potion");
    open_menu(record);
    const std::string potion = std::string(kPotions) + "/EndurancePotion";
    tap(potion);
    tap(potion);
    EXPECT_EQ(rows(kBackpack), std::vector<std::string>{"EndurancePotion  x 2"});
    tap(potion);
    EXPECT_EQ(rows(kBackpack), std::vector<std::string>{"EndurancePotion  x 2"});
    EXPECT_EQ(rows(kPotions), std::vector<std::string>{"EndurancePotion  x 1"});
    h_.run_for(0.5);
    EXPECT_EQ(toasts_reading("Can't Exceed Max Endurance."), 1);
}

TEST_F(BackpackPanelTest, TheAllItemsListShowsEveryInventoryEntryAndFollowsMoves) {
    PlayerData record = returning_player();
    record.add_building_material_to_inventory("Wood", 4, "Building Material");
    record.add_gleamore_to_inventory("Gleamore Shard", "Small", 2, "Gleamore");
    record.add_key_item_to_inventory("Fuzzlet", 1, "Key Item");
    record.add_potion_to_inventory("Luck Potion", 1, 1, "Potion");
    open_menu(record);
    tap("ButtonsNode/BackpackButton");
    EXPECT_TRUE(control("InventoryNode")->is_visible());
    EXPECT_TRUE(control("PotionAndBackpackNode")->is_visible()) << "the columns stay usable";
    // The node name drops the spaces of the item's name, which follows in full in brackets. The
    // outer parentheses keep the commas of the list from splitting the macro's arguments.
    EXPECT_EQ(rows(kAllItems), (std::vector<std::string>{
                                   "Wood  x 4 (Wood)", "GleamoreShard  x 2 (Gleamore Shard)",
                                   "Fuzzlet  x 1 (Fuzzlet)", "LuckPotion  x 1 (Luck Potion)"}));
    // The record holds a single Luck Potion, so moving it takes the whole entry away and four rows
    // become three.
    tap(std::string(kPotions) + "/LuckPotion");
    EXPECT_EQ(rows(kAllItems).size(), 3u) << "a packed potion leaves the inventory list";
}

}  // namespace
}  // namespace gleam
