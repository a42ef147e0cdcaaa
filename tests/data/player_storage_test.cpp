/*
 * Checks how items enter, leave and move between a record's inventory and backpack, two maps keyed
 * by item name. Tests fill the maps through the adders or directly, run an operation, and then
 * compare quantities, whole records, console text and recorded toasts. The send functions decide
 * whether a potion may move and report the outcome as a PotionTransfer, while the move functions
 * are called directly to check the transfer itself. A refused transfer must leave the record equal
 * to a copy taken before it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/data/player_data.h"
#include "tests/data/recording_notifier.h"

namespace gleam {
namespace {

using testing::RecordingNotifier;
using testing::toast;

// Runs `action` and returns what it printed to the console.
template <class Action>
std::string console_of(Action&& action) {
    ::testing::internal::CaptureStdout();
    // GoogleTest allows one stdout capture at a time, so calls to this helper must not be nested.
    // Fetching the text also ends the capture.
    action();
    return ::testing::internal::GetCapturedStdout();
}

// Sets the entry outright and replaces one of the same name, so a second call does not add to the
// quantity. The quantity comes before the effect power here, while Potion itself takes them the
// other way round.
void stock_potions(ItemStorage& storage, const std::string& name, int64_t quantity,
                   int64_t effect_power = 1) {
    storage.insert_or_assign(name, Potion{name, effect_power, quantity, "Potion"});
}

// A toast carries the amount just added, not the new total: 3 and then 2, while the entry rises to
// 5.
TEST(PlayerStorageTest, AddingWithNotifyToastsEachAdditionAndRaisesTheEntry) {
    PlayerData record;
    RecordingNotifier notifier(record);
    record.add_building_material_to_inventory("Wood", 3, "Building Material", true);
    EXPECT_EQ(record.inventory.at("Wood"),
              ItemRecord(BuildingMaterial{"Wood", 3, "Building Material"}));
    record.add_building_material_to_inventory("Wood", 2, "Building Material", true);
    EXPECT_EQ(record.check_item_quantity("Wood"), 5);
    EXPECT_EQ(notifier.toasts, (std::vector{toast("Wood", 3), toast("Wood", 2)}));

    record.add_building_material_to_inventory("Wood", 1, "Building Material");
    EXPECT_EQ(record.check_item_quantity("Wood"), 6);
    EXPECT_EQ(notifier.toasts.size(), 2u);  // notify defaults to false
    EXPECT_EQ(record.inventory.size(), 1u);
}

// No notifier is attached, yet a toast is requested; the item must be stored all the same.
TEST(PlayerStorageTest, AddingWithoutANotifierStillStores) {
    PlayerData record;
    record.add_key_item_to_inventory("Ancient Key", 1, "Key Item", true);
    EXPECT_EQ(record.inventory.at("Ancient Key"),
              ItemRecord(KeyItem{"Ancient Key", 1, "Key Item"}));
}

// The potion adder takes the effect power before the quantity, so 1, 5 stores five units of power
// 1, and its toast shows 5. Toasts must come in the order of the calls.
TEST(PlayerStorageTest, EachAdderStoresItsOwnRecordType) {
    PlayerData record;
    RecordingNotifier notifier(record);
    record.add_building_material_to_inventory("Stone", 2, "Building Material", true);
    record.add_gleamore_to_inventory("Gleamore Chunk", "Medium", 3, "Gleamore", true);
    record.add_ingredient_to_inventory("Bamboo", 4, "Ingredient", true);
    record.add_potion_to_inventory("Luck Potion", 1, 5, "Potion", true);
    record.add_key_item_to_inventory("Sun Fragment", 1, "Key Item", true);

    const ItemStorage expected = {
        {"Stone", BuildingMaterial{"Stone", 2, "Building Material"}},
        {"Gleamore Chunk", Gleamore{"Gleamore Chunk", "Medium", 3, "Gleamore"}},
        {"Bamboo", PotionIngredient{"Bamboo", 4, "Ingredient"}},
        {"Luck Potion", Potion{"Luck Potion", 1, 5, "Potion"}},
        {"Sun Fragment", KeyItem{"Sun Fragment", 1, "Key Item"}},
    };
    EXPECT_EQ(record.inventory, expected);
    EXPECT_EQ(notifier.toasts,
              (std::vector{toast("Stone", 2), toast("Gleamore Chunk", 3), toast("Bamboo", 4),
                           toast("Luck Potion", 5), toast("Sun Fragment", 1)}));
}

// The map has one entry per name, so a later add under another type only raises the quantity: 2
// plus 3 is 5. The entry stays an ingredient, and the effect power 7 is not kept.
TEST(PlayerStorageTest, TheFirstRecordOfANameKeepsItsTypeAndKind) {
    PlayerData record;
    record.add_ingredient_to_inventory("Heart Leaf", 2, "Ingredient");
    record.add_potion_to_inventory("Heart Leaf", 7, 3, "Potion");
    EXPECT_EQ(record.inventory.at("Heart Leaf"),
              ItemRecord(PotionIngredient{"Heart Leaf", 5, "Ingredient"}));
}

// One unit is stocked, so the move empties the source and its entry must be erased, not left at
// zero. The way back repeats this from the backpack.
TEST(PlayerStorageTest, MovingTheLastPotionCarriesItsEffectPowerAcross) {
    PlayerData record;
    stock_potions(record.inventory, "Luck Potion", 1, 2);
    const std::string console =
        console_of([&] { record.move_potion_to_backpack("Luck Potion", 2, 1, "Potion"); });
    EXPECT_FALSE(record.inventory.contains("Luck Potion"));
    EXPECT_EQ(record.backpack.at("Luck Potion"), ItemRecord(Potion{"Luck Potion", 2, 1, "Potion"}));
    EXPECT_EQ(console, "Luck Potion removed from storage.\n");

    record.move_potion_to_inventory("Luck Potion", 2, 1, "Potion");
    EXPECT_TRUE(record.backpack.empty());
    EXPECT_EQ(record.inventory.at("Luck Potion"),
              ItemRecord(Potion{"Luck Potion", 2, 1, "Potion"}));
}

// The 99 must have no effect: the inventory goes from 4 to 3 and the backpack from 1 to 2.
// count_endurance_potions counts whatever name it is given in whatever map it is given, so it
// serves here for Power Potion.
TEST(PlayerStorageTest, AMoveCarriesOneUnitWhateverQuantityIsPassed) {
    PlayerData record;
    stock_potions(record.inventory, "Power Potion", 4);
    stock_potions(record.backpack, "Power Potion", 1);
    record.move_potion_to_backpack("Power Potion", 1, 99, "Potion");
    EXPECT_EQ(record.check_item_quantity("Power Potion"), 3);
    EXPECT_EQ(record.count_endurance_potions(record.backpack, "Power Potion"), 2);
    record.move_potion_to_inventory("Power Potion", 1, 99, "Potion");
    EXPECT_EQ(record.check_item_quantity("Power Potion"), 4);
    EXPECT_EQ(record.count_endurance_potions(record.backpack, "Power Potion"), 1);
}

// Taking more than is held empties the entry and never leaves a negative quantity, as with 5 taken
// from 3. The console line is the same whether units remain or not, and Wood shows that other
// entries are left alone.
TEST(PlayerStorageTest, RemovingTakesUnitsAwayAndDropsEmptiedEntries) {
    struct Case {
        const char* name;
        int64_t held;
        int64_t taken;  // 0: remove_item_from_storage, which takes one
        int64_t left;   // 0: the entry is gone
    };
    const std::vector<Case> cases = {
        {"one of two", 2, 0, 1}, {"the last one", 1, 0, 0},  {"two of three", 3, 2, 1},
        {"all three", 3, 3, 0},  {"five of three", 3, 5, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlayerData record;
        record.inventory.insert_or_assign("Stone",
                                          BuildingMaterial{"Stone", c.held, "Building Material"});
        record.inventory.insert_or_assign("Wood", BuildingMaterial{"Wood", 1, "Building Material"});
        const std::string console = console_of([&] {
            if (c.taken == 0) {
                record.remove_item_from_storage(record.inventory, "Stone");
            } else {
                record.remove_item_from_storage_in_qty(record.inventory, "Stone", c.taken);
            }
        });
        EXPECT_EQ(console, "Stone removed from storage.\n");
        EXPECT_EQ(record.inventory.contains("Stone"), c.left > 0);
        EXPECT_EQ(record.check_item_quantity("Stone"), c.left);
        EXPECT_EQ(record.check_item_quantity("Wood"), 1);
    }
}

// Wood is in the inventory but not in the backpack, so the second call must search only the map it
// was given.
TEST(PlayerStorageTest, RemovingAnAbsentNameChangesNothing) {
    PlayerData record;
    record.inventory.insert_or_assign("Wood", BuildingMaterial{"Wood", 2, "Building Material"});
    const PlayerData before = record;
    EXPECT_EQ(console_of([&] { record.remove_item_from_storage(record.inventory, "Stone"); }),
              "Stone not in storage.\n");
    EXPECT_EQ(
        console_of([&] { record.remove_item_from_storage_in_qty(record.backpack, "Wood", 1); }),
        "Wood not in storage.\n");
    EXPECT_EQ(record, before);
}

TEST(PlayerStorageTest, CountsAndTests) {
    PlayerData record;
    EXPECT_EQ(record.check_size(record.inventory), 0);
    record.inventory.insert_or_assign("Wood", BuildingMaterial{"Wood", 2, "Building Material"});
    record.inventory.insert_or_assign("Orc Totem", KeyItem{"Orc Totem", 1, "Key Item"});
    stock_potions(record.inventory, "Health Potion", 4);
    // The size adds up units, not names: 2 plus 1 plus 4 is 7 from three entries.
    EXPECT_EQ(record.check_size(record.inventory), 7);

    EXPECT_TRUE(record.check_quantity(record.inventory, "Orc Totem"));
    EXPECT_FALSE(record.check_quantity(record.inventory, "Slime Orb"));
    EXPECT_FALSE(record.check_quantity(record.backpack, "Wood"));
    // An entry left at zero by a direct change does not count as held.
    record.inventory.insert_or_assign("Stone", BuildingMaterial{"Stone", 0, "Building Material"});
    EXPECT_FALSE(record.check_quantity(record.inventory, "Stone"));

    EXPECT_EQ(record.check_item_quantity("Health Potion"), 4);
    EXPECT_EQ(record.check_item_quantity("Luck Potion"), 0);
    EXPECT_EQ(record.count_endurance_potions(record.backpack, "Endurance Potion"), 0);
    stock_potions(record.backpack, "Endurance Potion", 2);
    EXPECT_EQ(record.count_endurance_potions(record.backpack, "Endurance Potion"), 2);
}

// The backpack has room while its units number fewer than its space. Two packed of three leaves
// room for one more, and the third fills it, so the next send is refused and the record stays as
// it was.
TEST(PlayerStorageTest, BackpackRoomCountsUnitsOfAnyKind) {
    PlayerData record;
    record.backpack_space = 3;
    stock_potions(record.backpack, "Power Potion", 2);
    stock_potions(record.inventory, "Health Potion", 2);
    EXPECT_TRUE(record.check_backpack_availability());

    EXPECT_EQ(record.send_potion_to_backpack("Health Potion"), PotionTransfer::moved);
    EXPECT_FALSE(record.check_backpack_availability());
    const PlayerData full = record;
    std::string console;
    console = console_of([&] {
        EXPECT_EQ(record.send_potion_to_backpack("Health Potion"), PotionTransfer::no_room);
    });
    EXPECT_EQ(console, "Backpack is full!\n");
    EXPECT_EQ(record, full);
}

struct EnduranceCase {
    int64_t endurance;
    int64_t packed;
    PotionTransfer expected;
};

// Each packed potion counts as one future point of endurance, and another may be packed only while
// endurance plus packed is below 60. With 58 and 1 the sum is 59, so one more fits; with 58 and 2
// it is already 60 and the potion is refused with a toast.
TEST(PlayerStorageTest, EndurancePotionsMayNotLiftEnduranceAboveTheTop) {
    const std::vector<EnduranceCase> cases = {
        {58, 2, PotionTransfer::endurance_capped},
        {58, 1, PotionTransfer::moved},
        {60, 0, PotionTransfer::endurance_capped},
        {59, 0, PotionTransfer::moved},
        {1, 58, PotionTransfer::moved},
        {1, 59, PotionTransfer::endurance_capped},
    };
    for (const EnduranceCase& c : cases) {
        SCOPED_TRACE("endurance " + std::to_string(c.endurance) + ", packed " +
                     std::to_string(c.packed));
        PlayerData record;
        RecordingNotifier notifier(record);
        record.endurance = c.endurance;
        // Large enough for the 59 potions packed in the last row, so only the endurance rule can
        // refuse.
        record.backpack_space = 100;
        stock_potions(record.inventory, "Endurance Potion", 3);
        if (c.packed > 0) {
            stock_potions(record.backpack, "Endurance Potion", c.packed);
        }
        const PlayerData before = record;
        EXPECT_EQ(record.send_potion_to_backpack("Endurance Potion"), c.expected);
        if (c.expected == PotionTransfer::endurance_capped) {
            EXPECT_EQ(record, before);
            EXPECT_EQ(notifier.toasts, std::vector{toast("Can't Exceed Max Endurance.", 0)});
        } else {
            EXPECT_EQ(record.count_endurance_potions(record.backpack, "Endurance Potion"),
                      c.packed + 1);
            EXPECT_TRUE(notifier.toasts.empty());
        }
    }
}

TEST(PlayerStorageTest, OtherPotionsIgnoreTheEnduranceCap) {
    PlayerData record;
    RecordingNotifier notifier(record);
    record.endurance = 60;
    stock_potions(record.inventory, "Power Potion", 1);
    EXPECT_EQ(record.send_potion_to_backpack("Power Potion"), PotionTransfer::moved);
    EXPECT_TRUE(notifier.toasts.empty());
}

// The result source_empty means that the whole source map is empty, not just that the name is
// missing. Once the backpack holds another potion, unpacking an absent name gives not_held instead
// and prints nothing.
TEST(PlayerStorageTest, PackingRefusesWhatIsNotThere) {
    PlayerData record;
    RecordingNotifier notifier(record);
    std::string console = console_of([&] {
        EXPECT_EQ(record.send_potion_to_backpack("Luck Potion"), PotionTransfer::source_empty);
        EXPECT_EQ(record.send_potion_to_inventory("Luck Potion"), PotionTransfer::source_empty);
    });
    EXPECT_EQ(console,
              "No items in inventory to put in backpack\n"
              "No items in backpack to put in inventory\n");

    record.inventory.insert_or_assign("Wood", BuildingMaterial{"Wood", 1, "Building Material"});
    stock_potions(record.backpack, "Health Potion", 1);
    record.backpack_space = 5;
    const PlayerData before = record;
    console = console_of([&] {
        EXPECT_EQ(record.send_potion_to_backpack("Luck Potion"), PotionTransfer::no_room);
        EXPECT_EQ(record.send_potion_to_inventory("Luck Potion"), PotionTransfer::not_held);
    });
    EXPECT_EQ(console, "Backpack is full!\n");
    EXPECT_EQ(record, before);
    EXPECT_TRUE(notifier.toasts.empty());
}

TEST(PlayerStorageTest, UnpackingMovesOneUnitBack) {
    PlayerData record;
    stock_potions(record.backpack, "Health Potion", 2, 3);
    EXPECT_EQ(record.send_potion_to_inventory("Health Potion"), PotionTransfer::moved);
    EXPECT_EQ(record.count_endurance_potions(record.backpack, "Health Potion"), 1);
    EXPECT_EQ(record.inventory.at("Health Potion"),
              ItemRecord(Potion{"Health Potion", 3, 1, "Potion"}));
}

// The crown adds 1000 to health and takes the same 1000 off again, so 1 becomes 1001 and returns
// to 1. This bypasses the range of 1 to 60 that change_health keeps.
TEST(PlayerStorageTest, SlimeCrownStepsHealthPastTheLevelLimits) {
    PlayerData record;
    record.equip_slime_crown(true);
    EXPECT_EQ(record.health, 1001);
    EXPECT_TRUE(record.slime_crown_toggle);
    record.equip_slime_crown(false);
    EXPECT_EQ(record.health, 1);
    EXPECT_FALSE(record.slime_crown_toggle);
}

// The inventory counts as not full with 8 names and full with 9; for the backpack the step is from
// 4 to 5. Every name has one unit here, so the test does not tell names from units.
TEST(PlayerStorageTest, UnusedHelpersKeepTheirOldRules) {
    PlayerData record;
    for (int i = 0; i < 8; ++i) {
        record.add_ingredient_to_inventory("Herb " + std::to_string(i), 1, "Ingredient");
    }
    EXPECT_TRUE(record.check_not_full(record.inventory));
    record.add_ingredient_to_inventory("Herb 8", 1, "Ingredient");
    EXPECT_FALSE(record.check_not_full(record.inventory));
    for (int i = 0; i < 4; ++i) {
        stock_potions(record.backpack, "Potion " + std::to_string(i), 1);
    }
    EXPECT_TRUE(record.check_not_full(record.backpack));
    stock_potions(record.backpack, "Potion 4", 1);
    EXPECT_FALSE(record.check_not_full(record.backpack));
    const ItemStorage other;  // neither of the record's maps
    EXPECT_FALSE(record.check_not_full(other));
    // The map is recognised by identity, not by content: another record's inventory is empty, yet
    // the answer is false.
    EXPECT_FALSE(record.check_not_full(PlayerData{}.inventory));

    // check_is_empty answers true for a name the map holds and false for one it lacks.
    EXPECT_TRUE(record.check_is_empty(record.inventory, "Herb 3"));
    EXPECT_FALSE(record.check_is_empty(record.inventory, "Potion 3"));
}

// Each helper takes one unit from the other map and stores it as a BuildingMaterial with the
// default kind, so a potion moved this way does not arrive as a Potion. The second call takes the
// last unit, which erases the backpack entry and raises the inventory to 2.
TEST(PlayerStorageTest, AddItemHelpersMoveOneUnitAndStoreBuildingMaterials) {
    PlayerData record;
    stock_potions(record.backpack, "Luck Potion", 2);
    record.add_item_to_inventory("Luck Potion");
    EXPECT_EQ(record.count_endurance_potions(record.backpack, "Luck Potion"), 1);
    EXPECT_EQ(record.inventory.at("Luck Potion"), ItemRecord(BuildingMaterial{"Luck Potion", 1}));
    record.add_item_to_inventory("Luck Potion");
    EXPECT_FALSE(record.backpack.contains("Luck Potion"));
    EXPECT_EQ(record.check_item_quantity("Luck Potion"), 2);

    record.add_item_to_backpack("Luck Potion");
    EXPECT_EQ(record.check_item_quantity("Luck Potion"), 1);
    EXPECT_EQ(record.backpack.at("Luck Potion"), ItemRecord(BuildingMaterial{"Luck Potion", 1}));
}

}  // namespace
}  // namespace gleam
