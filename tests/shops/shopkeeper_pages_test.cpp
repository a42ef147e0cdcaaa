/*
 * Drives the shop through its buttons and checks three results together: the labels on screen, the
 * live player record and the save files on disk. A case opens the shop with a prepared record,
 * chooses a shopkeeper's tab, presses controls by their node path and then compares what was
 * spoken, shown and stored. The rental cases go on past the shop, closing it and tapping in the
 * camp, because a rented rock or dummy takes effect only there. Several cases copy the record
 * before a press to show that a refusal leaves it untouched.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/ui/base_button.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_container.h"
#include "engine/ui/slider.h"
#include "game/camp/tap_breakable.h"
#include "game/core/utils.h"
#include "game/shops/alchemist_panel.h"
#include "game/shops/shop_layout.h"
#include "game/shops/shopkeeper_lines.h"
#include "tests/shops/shop_fixture.h"

namespace gleam::testing {
namespace {

constexpr const char* kMerchantRows =
    "UpgradeShopPanel/MerchantPanel/ConsumablesPanel/ScrollContainer/VBoxContainer/";
constexpr const char* kFormula =
    "UpgradeShopPanel/AlchemistPanel/FormulaPlaceholder/standardFormula/";
constexpr const char* kArchitectInfo = "UpgradeShopPanel/ArchitectPanel/InfoPanel/";

// The four shops built, and the shop opened on one of them.
class ShopkeeperPagesTest : public ShopFixture {
  protected:
    // Unlocks the four shops first and runs prepare afterwards, so a case can override those flags
    // as well as add gold or items. The tab is pressed last, once the shop exists with that
    // record.
    void open_at(const char* tab, const std::function<void(PlayerData&)>& prepare = {}) {
        open_shop([&prepare](PlayerData& r) {
            r.wizard_locked = false;
            r.merchant_locked = false;
            r.alchemist_locked = false;
            r.architect_locked = false;
            if (prepare) {
                prepare(r);
            }
        });
        press(std::string("UpgradeShopPanel/selectionPanel/") + tab);
    }
    // The end of the scroll range depends on where the rows lie, so the tree is laid out before
    // max_scroll() is read. The second layout moves the rows to the new offset, so that a press on
    // one of the last rows meets it where it is drawn.
    void show_merchant_list_end() {
        auto* scroll = control<ScrollContainer>(
            "UpgradeShopPanel/MerchantPanel/ConsumablesPanel/ScrollContainer");
        layout_tree(h_.tree().root(), text_);
        scroll->set_scroll(scroll->max_scroll());
        layout_tree(h_.tree().root(), text_);
    }
    std::string row(const std::string& rest) const { return kMerchantRows + rest; }
    // One health potion's recipe, and a luck that always draws the free second potion.
    void brew_with_a_doubling(double gold) {
        open_at("AlchemistBtn", [gold](PlayerData& r) {
            r.gold = gold;
            r.add_ingredient_to_inventory("Monster Blood", 3, "Ingredient");
            r.add_ingredient_to_inventory("Heart Leaf", 2, "Ingredient");
        });
        // The odds belong to the panel, which can be found only after open_at has opened the shop,
        // and they must be set before the craft button makes its draw.
        shop_->find_as<AlchemistPanel>("UpgradeShopPanel/AlchemistPanel")->doubling_odds = 100.0;
        press(std::string(kFormula) + "CraftButton");
    }
    // This is a reference to the live record, so a case that compares before and after has to copy
    // it into a PlayerData first.
    const PlayerData& record() const { return root_->player_data; }
    // Taps the rock or dummy on screen until it breaks; returns the one that follows it.
    TapBreakable* break_target() {
        TapBreakable* target = tapper_->tapper_target();
        // The limit of 5000 taps ends the loop if the target never breaks; the check below then
        // reports it instead of the test hanging.
        for (int i = 0; i < 5000 && tapper_->tapper_target() == target; ++i) {
            tapper_->tap();
        }
        EXPECT_NE(tapper_->tapper_target(), target);
        return tapper_->tapper_target();
    }
};

TEST_F(ShopkeeperPagesTest, TheShardStockSellsOutAndTheMerchantSaysSo) {
    // Eight shards at 500 each cost 4000, which leaves 6000 of the 10000 gold. The ninth press
    // could still be paid for, so its refusal can come only from the empty stock.
    open_at("MerchantBtn", [](PlayerData& r) { r.gold = 10000.0; });
    show_merchant_list_end();
    EXPECT_EQ(text_of(row("GleamoreShardRow/NameLabel")), "Gleamore Shard (x8)");
    for (int i = 0; i < 8; ++i) {
        press(row("GleamoreShardRow"));
    }
    EXPECT_EQ(text_of(row("GleamoreShardRow/NameLabel")), "Gleamore Shard (x0)");
    EXPECT_EQ(spoken(), shopkeeper_line(NPCS::MERCHANT, ShopLine::successful_purchase));
    const PlayerData before = record();
    press(row("GleamoreShardRow"));
    EXPECT_EQ(spoken(), shopkeeper_line(NPCS::MERCHANT, ShopLine::no_stock));
    EXPECT_EQ(text_of(row("GleamoreShardRow/NameLabel")), "Gleamore Shard (x0)");
    EXPECT_TRUE(record() == before);
    PlayerData saved = read_record(main_file());
    EXPECT_EQ(saved.check_item_quantity("Gleamore Shard"), 8);
    // The sold-out entry stays in the saved stock with a count of 0; at() would throw if it had
    // been removed.
    EXPECT_EQ(saved.gleamore_stock.at("Gleamore Shard"), 0);
    EXPECT_DOUBLE_EQ(saved.gold, 6000.0);
}

TEST_F(ShopkeeperPagesTest, WithoutGoldTheShardStaysInStock) {
    // One gold below the shard's price of 500.
    open_at("MerchantBtn", [](PlayerData& r) { r.gold = 499.0; });
    show_merchant_list_end();
    const PlayerData before = record();
    press(row("GleamoreShardRow"));
    EXPECT_EQ(spoken(), shopkeeper_line(NPCS::MERCHANT, ShopLine::not_enough_gold));
    EXPECT_EQ(text_of(row("GleamoreShardRow/NameLabel")), "Gleamore Shard (x8)");
    EXPECT_TRUE(record() == before);
}

TEST_F(ShopkeeperPagesTest, TheMerchantsListPricesAndOreFollowTheKeyItems) {
    open_at("MerchantBtn", [](PlayerData& r) {
        r.gold = 500.0;
        r.add_key_item_to_inventory("Evil Effigy", 1, "Key Item");
    });
    EXPECT_EQ(text_of(row("Button/PriceLabel")), ": 50");
    EXPECT_EQ(text_of(row("Button4/PriceLabel")), ": 40");
    EXPECT_EQ(text_of(row("MonsterBloodRow/PriceLabel")), ": 25.00");
    EXPECT_EQ(text_of(row("GleamoreSlabRow/PriceLabel")), ": 10.00K");
    // find() gives null for a row that is not in the list. With this key item the list has a row
    // for the shard but none for the chunk.
    EXPECT_NE(shop_->find(row("GleamoreShardRow")), nullptr);
    EXPECT_EQ(shop_->find(row("GleamoreChunkRow")), nullptr);

    const std::string backpack = "UpgradeShopPanel/MerchantPanel/upgradeBackpackBtn";
    EXPECT_EQ(text_of(backpack + "/priceLabel"), ": 50.00");
    // The backpack takes 50 of the 500 gold and the potion another 50, which gives the 400 checked
    // at the end. The price label must move on to the next level's price without the page being
    // reopened.
    press(backpack);
    EXPECT_EQ(record().backpack_space, 2);
    EXPECT_EQ(text_of(backpack + "/priceLabel"), ": 400.00");
    EXPECT_EQ(read_record(main_file()).backpack_space, 2);
    press(row("Button"));
    EXPECT_EQ(record().check_item_quantity("Health Potion"), 1);
    EXPECT_DOUBLE_EQ(record().gold, 400.0);
}

TEST_F(ShopkeeperPagesTest, BrewingUsesUpTheRecipeAndDisablesTheButton) {
    // The record holds exactly one recipe, 3 Monster Blood and 2 Heart Leaf, and the price of 10
    // leaves 5 of the 15 gold.
    open_at("AlchemistBtn", [](PlayerData& r) {
        r.gold = 15.0;
        r.add_ingredient_to_inventory("Monster Blood", 3, "Ingredient");
        r.add_ingredient_to_inventory("Heart Leaf", 2, "Ingredient");
    });
    EXPECT_EQ(text_of("UpgradeShopPanel/AlchemistPanel/LuckChanceLabel"),
              " : Double reward chance: 1.0%");
    const std::string potions =
        "UpgradeShopPanel/AlchemistPanel/ConsumablesPanel/ScrollContainer/VBoxContainer/";
    EXPECT_EQ(text_of(potions + "Button/PriceLabel"), ": 10.0");
    EXPECT_EQ(text_of(potions + "Button2/PriceLabel"), ": 8.0");
    EXPECT_EQ(shop_->find(potions + "MonsterBloodRow"), nullptr);
    EXPECT_EQ(text_of(std::string(kFormula) + "baseIngredientPanel/qtyReqLabel"), "3/3");
    EXPECT_EQ(text_of(std::string(kFormula) + "ingredientPanel/qtyReqLabel"), "2/2");
    // The label shows a 1% chance of a second potion. Setting the odds to zero makes the count of
    // one below certain instead of merely likely.
    shop_->find_as<AlchemistPanel>("UpgradeShopPanel/AlchemistPanel")->doubling_odds = 0.0;
    press(std::string(kFormula) + "CraftButton");
    EXPECT_EQ(record().check_item_quantity("Health Potion"), 1);
    EXPECT_DOUBLE_EQ(record().gold, 5.0);
    for (const char* slot : {"baseIngredientPanel", "ingredientPanel"}) {
        auto* qty = control<Label>(std::string(kFormula) + slot + "/qtyReqLabel");
        EXPECT_EQ(qty->color(), AlchemistPanel::kShortColor) << slot;
    }
    // The brew used up both ingredients, so the labels must show what is held now against what the
    // next brew needs.
    EXPECT_EQ(text_of(std::string(kFormula) + "baseIngredientPanel/qtyReqLabel"), "0/3");
    EXPECT_EQ(text_of(std::string(kFormula) + "ingredientPanel/qtyReqLabel"), "0/2");
    EXPECT_TRUE(control(std::string(kFormula) + "CraftButton")->is_disabled());
    EXPECT_EQ(read_record(main_file()).check_item_quantity("Health Potion"), 1);
}

TEST_F(ShopkeeperPagesTest, ADrawnDoublingWithGoldForOneGivesOnePotionAndSaysSo) {
    // Ten gold pays for the first potion and leaves nothing. The second was drawn, but it is
    // withheld, and the refusal is the line left showing even though one potion was made.
    brew_with_a_doubling(10.0);
    EXPECT_EQ(record().check_item_quantity("Health Potion"), 1);
    EXPECT_DOUBLE_EQ(record().gold, 0.0);
    EXPECT_EQ(spoken(), shopkeeper_line(NPCS::ALCHEMIST, ShopLine::not_enough_gold));
}

TEST_F(ShopkeeperPagesTest, ADrawnDoublingWithGoldForTwoGivesTwoPotionsForOnePrice) {
    // The second potion needs gold for two in hand, but only one price is taken: 20 less 10 leaves
    // 10. The ingredients are also used just once, so 3 Monster Blood and 2 Heart Leaf make both
    // potions.
    brew_with_a_doubling(20.0);
    EXPECT_EQ(record().check_item_quantity("Health Potion"), 2);
    EXPECT_DOUBLE_EQ(record().gold, 10.0);
    EXPECT_FALSE(record().inventory.contains("Monster Blood"));
    EXPECT_FALSE(record().inventory.contains("Heart Leaf"));
    EXPECT_EQ(spoken(), shopkeeper_line(NPCS::ALCHEMIST, ShopLine::successful_purchase));
    EXPECT_EQ(read_record(main_file()).check_item_quantity("Health Potion"), 2);
}

TEST_F(ShopkeeperPagesTest, ARockRentedInGoldModeComesAfterTheRockOnScreen) {
    // These values just meet the first tier: 15 power, a level 2 pickaxe and 20 of each material.
    // All the wood is used, so its entry is gone from the save.
    open_at("ArchitectBtn", [](PlayerData& r) {
        r.power = 15;
        r.pickaxe_level = 2;
        r.add_building_material_to_inventory("Wood", 20, "Building Material");
        r.add_building_material_to_inventory("Stone", 20, "Building Material");
    });
    // The pointer is kept to prove identity: after the rental the very same object must still be
    // the target, not an equal replacement.
    TapBreakable* on_screen = tapper_->tapper_target();
    press(std::string(kArchitectInfo) + "Material/MathBox/Button");
    EXPECT_EQ(spoken(), shopkeeper_line(NPCS::ARCHITECT, ShopLine::successful_purchase));
    PlayerData saved = read_record(main_file());
    EXPECT_EQ(saved.gleamore_tier, 1);
    EXPECT_EQ(saved.gleamore_rentals, 32);
    EXPECT_FALSE(saved.inventory.contains("Wood"));
    // The rock being tapped is neither replaced nor deleted.
    EXPECT_EQ(tapper_->tapper_target(), on_screen);
    EXPECT_FALSE(on_screen->is_queued_for_deletion());
    EXPECT_EQ(text_of(std::string(kArchitectInfo) + "RentedLabel"), "Rented now: T1, 32 left");

    press("UpgradeShopPanel/shopTitle/ExitButton");
    h_.run_for(0.5);
    // Taken after the rental and before the first break, so the later comparison sees only what
    // the old rock paid.
    double gold = record().gold;
    // Breaking the old rock brings up the first rented one, and the count is still 32. Breaking
    // that one lowers it to 31, so a rental is used up by the break and not by the rock's arrival.
    // The first tier appears in the session as "Gleamore_t2".
    break_target();
    EXPECT_EQ(tapper_->session().gleamore(), "Gleamore_t2");
    EXPECT_EQ(tapper_->qty_label()->text(), "32x");
    EXPECT_EQ(record().gleamore_rentals, 32);
    EXPECT_GT(record().gold, gold);  // the payout of the old rock is in the record
    break_target();
    EXPECT_EQ(tapper_->qty_label()->text(), "31x");
    EXPECT_EQ(record().gleamore_rentals, 31);
}

TEST_F(ShopkeeperPagesTest, LeavingTheCampBeforeTheRentedRockKeepsTheRental) {
    open_at("ArchitectBtn", [](PlayerData& r) {
        r.power = 15;
        r.pickaxe_level = 2;
        r.add_building_material_to_inventory("Wood", 20, "Building Material");
        r.add_building_material_to_inventory("Stone", 20, "Building Material");
    });
    press(std::string(kArchitectInfo) + "Material/MathBox/Button");
    press("UpgradeShopPanel/shopTitle/ExitButton");
    h_.run_for(0.5);
    // The camp is left while the old rock still stands, so no rented rock has appeared and all 32
    // must survive, in memory and on disk. The assertion below makes sure the camp really was
    // left.
    camp_->_on_menu_screen_button_pressed();
    h_.run_for(3.0);
    ASSERT_NE(root_->instancedMenu(), camp_);
    EXPECT_EQ(record().gleamore_rentals, 32);
    EXPECT_EQ(read_record(main_file()).gleamore_rentals, 32);
}

TEST_F(ShopkeeperPagesTest, ADummyRentedInGoldModeWaitsForExperienceMode) {
    // Power and sword level are left at their starting values, so the first press is refused
    // although the materials suffice.
    open_at("ArchitectBtn", [](PlayerData& r) {
        r.add_building_material_to_inventory("Wood", 20, "Building Material");
        r.add_building_material_to_inventory("Stone", 20, "Building Material");
    });
    press("UpgradeShopPanel/ArchitectPanel/DummySection/Tier1");
    EXPECT_EQ(text_of(std::string(kArchitectInfo) + "TitleLabel"), "Dummy T1");
    EXPECT_EQ(text_of(std::string(kArchitectInfo) + "Requirements/ToolLv"), "Sword Level: 2");
    TapBreakable* on_screen = tapper_->tapper_target();
    // Power 1 is below the tier's 15.
    press(std::string(kArchitectInfo) + "Material/MathBox/Button");
    EXPECT_EQ(spoken(), architect_error_line(1));
    // The live record is changed while the page stays open, so the second press succeeds only if
    // the requirements are read again at the press.
    root_->player_data.power = 15;
    root_->player_data.sword_level = 2;
    press(std::string(kArchitectInfo) + "Material/MathBox/Button");
    EXPECT_EQ(record().dummy_tier, 1);
    EXPECT_EQ(tapper_->tapper_target(), on_screen);
    EXPECT_EQ(read_record(main_file()).dummy_rentals, 32);
    press("UpgradeShopPanel/shopTitle/ExitButton");
    h_.run_for(0.5);
    // The switch saves the record with the gold the shop left.
    const double gold = record().gold;
    tapper_->_on_toggle_exp_button_pressed();
    EXPECT_EQ(tapper_->session().dummy(), "Dummy_t2");
    EXPECT_EQ(tapper_->qty_label()->text(), "32x");
    EXPECT_DOUBLE_EQ(read_record(main_file()).gold, gold);
}

TEST_F(ShopkeeperPagesTest, MaterialsAreShownAgainstTheTierAndWoodIsAskedAfterStone) {
    open_at("ArchitectBtn", [](PlayerData& r) {
        r.power = 15;
        r.pickaxe_level = 2;
        r.add_building_material_to_inventory("Wood", 19, "Building Material");
        r.add_building_material_to_inventory("Stone", 20, "Building Material");
    });
    const std::string math = std::string(kArchitectInfo) + "Material/MathBox/";
    EXPECT_EQ(text_of(math + "StoneReq/quantities"), "20/20");
    EXPECT_EQ(text_of(math + "WoodReq/quantities"), "19/20");
    EXPECT_EQ(control<Label>(math + "StoneReq/quantities")->color(), Utils::green_color);
    EXPECT_EQ(control<Label>(math + "WoodReq/quantities")->color(), shop_layout::kShortColor);
    EXPECT_EQ(text_of(std::string(kArchitectInfo) + "Stats/hp"), "HP: 1.3x");
    EXPECT_EQ(text_of(std::string(kArchitectInfo) + "BuildAndBonus/BuildQty"), "Build Qty: 30");
    const PlayerData before = record();
    press(math + "Button");
    EXPECT_EQ(spoken(), architect_error_line(4));
    EXPECT_TRUE(record() == before);
}

TEST_F(ShopkeeperPagesTest, AWizardLevelWritesBothSavesAndTheSliderSetsTheRatioAtOnce) {
    // The first level costs exactly 100, so the purchase leaves no gold and the second press, at
    // 205, must be refused.
    open_at("WizardBtn", [](PlayerData& r) { r.gold = 100.0; });
    const std::string collection = "UpgradeShopPanel/WizardPanel/UpgradeRowCollectionBoost/";
    EXPECT_EQ(text_of(collection + "Lv"), "Offline Collection | Level: 1");
    EXPECT_EQ(text_of(collection + "Button/Cost"), " : 100.00");
    EXPECT_EQ(text_of("UpgradeShopPanel/WizardPanel/UpgradeRowCapBoost/Next"), "750.0 -> 1500.0");
    // With both files deleted, the reads below can find only what the purchase itself wrote, not a
    // save left from opening the shop.
    std::filesystem::remove(main_file());
    std::filesystem::remove(backup_file());
    press(collection + "Button");
    EXPECT_EQ(text_of(collection + "Lv"), "Offline Collection | Level: 2");
    EXPECT_EQ(text_of(collection + "Button/Cost"), " : 205.00");
    EXPECT_EQ(read_record(main_file()).offline_collection_boost, 2);
    EXPECT_EQ(read_record(backup_file()).offline_collection_boost, 2);

    const PlayerData before = record();
    press(collection + "Button");
    EXPECT_EQ(spoken(), shopkeeper_line(NPCS::WIZARD, ShopLine::not_enough_gold));
    EXPECT_TRUE(record() == before);

    auto* slider = control<Slider>(
        "UpgradeShopPanel/WizardPanel/UpgradeRowTimeBoost/SliderControl/CurrencyRatioSlider");
    EXPECT_DOUBLE_EQ(slider->value(), 50.0);
    // Moving the slider is enough to change the record; no button is pressed. A value of 250 ends
    // as a ratio of 100.
    slider->set_value(70.0);
    EXPECT_EQ(record().offline_reward_ratio, 70);
    slider->set_value(250.0);
    EXPECT_EQ(record().offline_reward_ratio, 100);
}

}  // namespace
}  // namespace gleam::testing
