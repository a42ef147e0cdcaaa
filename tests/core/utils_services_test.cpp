/*
 * Checks how nodes find the shared services, how Utils acts on the record and the platform, and
 * what the fixed game tables hold. The install tests build a bare harness of their own, since the
 * fixture would already have installed the services. The other service tests change the fixture's
 * record or world and then ask Utils, while the table tests need no tree at all.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/os/recording_os.h"
#include "engine/world/world.h"
#include "game/core/music_manager.h"
#include "game/core/sfx_manager.h"
#include "game/data/item_records.h"
#include "tests/core/utils_fixture.h"

namespace gleam {
namespace {

using UtilsServices = testing::UtilsFixture;

TEST(UtilsInstallTest, ServicesAreChildrenOfTheTreeRootInOrder) {
    Harness h;
    install_services(h.root());
    std::vector<std::string> names;
    for (Node* n : h.root().children()) {
        names.push_back(n->name());
    }
    // Comparing the whole list fixes the order and also proves that nothing else sits directly
    // under the root.
    EXPECT_EQ(names, (std::vector<std::string>{"Utils", "MusicManager", "SfxManager"}));
    // The lookup starts from a grandchild of the root, so it has to work from any depth and not
    // just from direct children.
    Node* deep = h.add(std::make_unique<Node>("A"))->make_child<Node>("B");
    EXPECT_EQ(&utils_of(*deep), h.root().find("/root/Utils"));
    EXPECT_EQ(&music_of(*deep), h.root().find("/root/MusicManager"));
    EXPECT_EQ(&sfx_of(*deep), h.root().find("/root/SfxManager"));
}

TEST(UtilsInstallTest, AMissingServiceIsAClearError) {
    Harness h;
    Node* n = h.add(std::make_unique<Node>("Lonely"));
    EXPECT_THROW(utils_of(*n), std::logic_error);
    EXPECT_THROW(music_of(*n), std::logic_error);
    // This node was never added to a tree, unlike the one above, which sits in a tree without
    // services. Both cases must end in the same exception type.
    Node outside("Outside");
    EXPECT_THROW(sfx_of(outside), std::logic_error);
    try {
        utils_of(*n);
    } catch (const std::logic_error& e) {
        // The message has to name the call that was left out, so that whoever hits the error knows
        // what to do.
        EXPECT_NE(std::string(e.what()).find("install_services"), std::string::npos) << e.what();
    }
}

TEST_F(UtilsServices, RestockFillsEveryOreBackToItsMaximum) {
    // The three ores start in different states: empty, above the maximum and absent. Restocking
    // sets the amount instead of adding to it, so 11 chunks drop to 6 and the erased slab entry
    // comes back with 4.
    record().gleamore_stock.insert_or_assign("Gleamore Shard", 0);
    record().gleamore_stock.insert_or_assign("Gleamore Chunk", 11);
    record().gleamore_stock.erase(std::string("Gleamore Slab"));
    utils_->restock_merchants_gleamore_supply();
    EXPECT_EQ(record().gleamore_stock,
              (GleamoreStock{{"Gleamore Shard", 8}, {"Gleamore Chunk", 6}, {"Gleamore Slab", 4}}));
}

TEST_F(UtilsServices, KeyItemTestsLookForTheirOwnItemOnly) {
    EXPECT_FALSE(utils_->has_second_upgrades_set_key_item());
    EXPECT_FALSE(utils_->has_third_upgrades_set_key_item());
    record().inventory.insert_or_assign("Sun Fragment", KeyItem{"Sun Fragment", 1, "Key Item"});
    EXPECT_TRUE(utils_->has_second_upgrades_set_key_item());
    EXPECT_FALSE(utils_->has_third_upgrades_set_key_item());
    record().inventory.insert_or_assign("Evil Effigy", KeyItem{"Evil Effigy", 1, "Key Item"});
    EXPECT_TRUE(utils_->has_third_upgrades_set_key_item());
}

TEST_F(UtilsServices, OnlyAndroidAndIosAreMobile) {
    struct Case {
        const char* platform;
        bool mobile;
    };
    for (Case c : std::vector<Case>{{"Android", true},
                                    {"iOS", true},
                                    {"Windows", false},
                                    {"Linux", false},
                                    {"android", false}}) {
        // The platform is swapped on each pass while utils_ stays the same, so the answer must
        // come from the current one and not from a remembered value. The match is case-sensitive,
        // as the lower-case android row shows.
        h_.world().set_os(std::make_unique<RecordingOs>(c.platform));
        EXPECT_EQ(utils_->is_os_mobile(), c.mobile) << c.platform;
    }
}

TEST_F(UtilsServices, ConstantsAsTheGameExpects) {
    EXPECT_EQ(Utils::SECOND_SET_LEVEL_RESTRICTION, 4);
    EXPECT_EQ(Utils::THIRD_SET_LEVEL_RESTRICTION, 7);
    EXPECT_EQ(Utils::green_color, (Color{0.35f, 0.9f, 0.4f, 1.0f}));
    EXPECT_EQ(Utils::red_color, (Color{0.66f, 0.13f, 0.0f, 1.0f}));
    EXPECT_EQ(utils_->numberize(1234.0), "1.23K");
}

TEST(UtilsTablesTest, ToolRecipesGrowWithTheLevelAndNameTheirPictureFrames) {
    const FormulaTable& recipes = tool_formula_table();
    ASSERT_EQ(recipes.size(), 10u);
    std::vector<std::string> frame_names{"Gleamore Shard", "Gleamore Chunk", "Gleamore Slab"};
    for (int level = 1; level <= 10; ++level) {
        // Recipe keys are strings counted from zero: level 1 is under "0" and level 10 under "9".
        const ToolRecipe& r = recipes.at(std::to_string(level - 1));
        ASSERT_FALSE(r.ingredients.empty());
        for (size_t i = 0; i < r.ingredients.size(); ++i) {
            // An ingredient's index is its place in the list as well as its picture frame. A
            // recipe therefore starts with shards and adds chunks, then slabs, without skipping a
            // kind.
            EXPECT_EQ(r.ingredients[i].index, static_cast<int64_t>(i)) << "level " << level;
            EXPECT_EQ(r.ingredients[i].name, frame_names[i]) << "level " << level;
        }
    }
    EXPECT_EQ(recipes.at("0").ingredients.size(), 1u);
    EXPECT_EQ(recipes.at("0").ingredients[0].quantity, 3);
    const ToolRecipe& to_five = recipes.at("3");
    ASSERT_EQ(to_five.ingredients.size(), 2u);
    EXPECT_EQ(to_five.ingredients[0].quantity, 10);
    EXPECT_EQ(to_five.ingredients[1].quantity, 4);
    const ToolRecipe& last = recipes.at("9");
    ASSERT_EQ(last.ingredients.size(), 3u);
    EXPECT_EQ(last.ingredients[2].quantity, 20);
}

TEST(UtilsTablesTest, RentalTiersAndChallengeLoot) {
    const BreakableTierTable& tiers = breakable_tier_table();
    ASSERT_EQ(tiers.size(), 6u);
    // Tier keys also count from zero, so key "2" holds tier 3.
    const BreakableTier& third = tiers.at("2");
    EXPECT_EQ(third.tier, 3);
    EXPECT_DOUBLE_EQ(third.xpMultiplier, 2.95);
    EXPECT_DOUBLE_EQ(third.hpMultiplier, 2.55);
    EXPECT_EQ(third.cost.wood, 35);
    EXPECT_EQ(third.upgradeReq, 8);
    EXPECT_EQ(third.powerAttributeReq, 30);
    EXPECT_EQ(third.sceneExtension, "_t4");
    // Scene endings stop growing here: tier 3 already uses _t4, and the last three tiers share
    // _t5.
    for (const char* shared : {"3", "4", "5"}) {
        EXPECT_EQ(tiers.at(shared).sceneExtension, "_t5") << shared;
    }

    const ChallengeLootTable& loot = challenge_loot_table();
    const LootByBoss& ore = loot.at("Gleamore");
    const LootByBoss& materials = loot.at("Building Material");
    ASSERT_EQ(ore.size(), 9u);
    ASSERT_EQ(materials.size(), 9u);
    // Loot is keyed by integers, not strings. Nine entries that include key 9 cannot run from 0 to
    // 8, so do not shift the number as for the tiers.
    const auto& fifth = ore.at(5);
    ASSERT_EQ(fifth.size(), 3u);
    EXPECT_EQ(fifth[0].type, "Gleamore Shard");
    EXPECT_EQ(fifth[0].size, "Small");
    EXPECT_EQ(fifth[2].type, "Gleamore Slab");
    EXPECT_EQ(fifth[2].size, "Big");
    EXPECT_EQ(fifth[2].qty, 1);
    // In a loot entry, name repeats the outer table key, while type says which item it is.
    EXPECT_EQ(fifth[2].name, "Gleamore");
    const auto& ninth = materials.at(9);
    ASSERT_EQ(ninth.size(), 2u);
    EXPECT_EQ(ninth[0].type, "Wood");
    EXPECT_EQ(ninth[1].type, "Stone");
    EXPECT_EQ(ninth[1].qty, 16);
    EXPECT_EQ(ninth[1].name, "Building Material");
}

}  // namespace
}  // namespace gleam
