/*
 * Plays the shop through its real controls: each test opens it from the camp on a prepared record,
 * presses buttons by path, and then reads labels, the spoken line, the live record and the saved
 * file. The fixture's press also waits until the shopkeeper's line has been revealed, so spoken
 * can be compared right after it. Several tests start with exact amounts of gold and ore, so that
 * a wrong price or a second payment shows in the final balance.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "engine/canvas/sprite.h"
#include "engine/ui/base_button.h"
#include "engine/ui/texture_rect.h"
#include "game/camp/tween_label.h"
#include "game/core/utils.h"
#include "game/core/wallet_panel.h"
#include "game/shops/shop_layout.h"
#include "game/shops/shop_locked_panel.h"
#include "game/shops/shopkeeper_lines.h"
#include "tests/shops/shop_fixture.h"

namespace gleam::testing {
namespace {

class ShopPanelTest : public ShopFixture {
  protected:
    // Greetings are drawn at random, so a test can only ask whether the spoken line is among those
    // of the given shopkeeper.
    bool says_one_of(NPCS npc) const {
        for (size_t i = 0; i < kGreetingsPerShopkeeper; ++i) {
            if (spoken() == greeting(npc, i)) {
                return true;
            }
        }
        return false;
    }
    // Wood and stone go in as building materials, and any other name is stored as gleamore.
    static void give(PlayerData& r, const std::string& name, int64_t qty) {
        if (name == "Wood" || name == "Stone") {
            r.add_building_material_to_inventory(name, qty, "Building Material");
        } else {
            r.add_gleamore_to_inventory(name, "Small", qty, "Gleamore");
        }
    }
    // The lookup itself expects the control to exist, so EXPECT_FALSE(visible(...)) still fails on
    // a wrong path. It tests for a control that is present but hidden; use find for one that
    // should be gone.
    bool visible(const std::string& path) const {
        Control* c = control(path);
        return c && c->is_visible_in_tree();
    }
};

TEST_F(ShopPanelTest, ANewPlayerMeetsTheBlacksmithAndTheFirstPrices) {
    open_shop();
    EXPECT_TRUE(says_one_of(NPCS::BLACKSMITH)) << spoken();
    EXPECT_EQ(text_of("UpgradeShopPanel/shopTitle/Label"), "Blacksmith");
    EXPECT_TRUE(tapper_->find_as<BaseButton>("ShopsButton")->is_disabled());
    EXPECT_TRUE(visible("HomeDisabledButton"));
    EXPECT_EQ(text_of(pickaxe("UpgradeRowTapBoost/Name")), "Pickaxe Upgrade | Lvl: 1");
    EXPECT_EQ(text_of(pickaxe("UpgradeRowTapBoost/Cost")), " : 200.00");
    EXPECT_EQ(text_of(pickaxe("ShopPanelTop/AutoTapRow/AutoTapLabel")), "Auto-tap boost | Lvl: 1");
    EXPECT_EQ(text_of(pickaxe("ShopPanelTop/AutoTapRow/Label")), "1x > 2x");
    EXPECT_EQ(text_of(pickaxe("ShopPanelTop/ComboFillRow/Label2")), "1.0x > 1.2x");
    EXPECT_EQ(text_of(pickaxe("ShopPanelTop/ComboMultiplierRow/Label3")), "1.0x > 1.2x");
    for (const char* cost :
         {"AutoTapRow/AutoTapButton/AutoTapCost", "ComboFillRow/ComboFillButton/ComboFillCost",
          "ComboMultiplierRow/ComboMultiplierButton/ComboMultiplierCost"}) {
        EXPECT_EQ(text_of(pickaxe(std::string("ShopPanelTop/") + cost)), " : 50.00");
    }
    // The label reads owned over needed. Level 1 takes three shards and nothing else, which is why
    // the second slot below is hidden.
    EXPECT_EQ(text_of(bottom("FormulaContainer/ToolFormula/First/Label")), "0/3");
    EXPECT_FALSE(visible(bottom("FormulaContainer/ToolFormula/Second")));
    EXPECT_FALSE(visible("UpgradeShopPanel/BlacksmithBuyPanels/BlacksmithSwordBuyPanel"));
}

TEST_F(ShopPanelTest, TwoLevelsAndABoostAreEachPaidSavedAndThanked) {
    open_shop([](PlayerData& r) {
        // The gold is 200 + 450 for two levels plus 50 for the boost, and the shards are 3 + 5, so
        // the three purchases must leave nothing.
        r.gold = 700.0;
        give(r, "Gleamore Shard", 8);
    });
    press(pickaxe("UpgradeRowTapBoost/UpgradeButton"));
    EXPECT_EQ(spoken(), shopkeeper_line(NPCS::BLACKSMITH, ShopLine::successful_purchase));
    // Three of the eight shards are spent, and the label has already moved on to the next recipe,
    // which needs five.
    EXPECT_EQ(text_of(bottom("FormulaContainer/ToolFormula/First/Label")), "5/5");
    press(pickaxe("UpgradeRowTapBoost/UpgradeButton"));
    press(pickaxe("ShopPanelTop/AutoTapRow/AutoTapButton"));

    const PlayerData& r = root_->player_data;
    EXPECT_EQ(r.pickaxe_level, 3);
    EXPECT_EQ(r.pickaxe_auto_tap, 2);
    EXPECT_EQ(r.blacksmith_purchases, 3);
    EXPECT_DOUBLE_EQ(r.gold, 0.0);
    EXPECT_FALSE(r.inventory.contains("Gleamore Shard"));
    EXPECT_EQ(text_of(pickaxe("UpgradeRowTapBoost/Name")), "Pickaxe Upgrade | Lvl: 3");
    EXPECT_EQ(text_of(pickaxe("ShopPanelTop/AutoTapRow/Label")), "2x > 3x");
    // The tapper works with the new tool.
    EXPECT_DOUBLE_EQ(tapper_->session().tap_multiplier(), 2.0);
    EXPECT_DOUBLE_EQ(tapper_->session().auto_tap_multiplier(), 2.0);
    // The shop is still open here, so the purchases reach the main file without waiting for it to
    // close.
    PlayerData saved = read_record(main_file());
    EXPECT_EQ(saved.pickaxe_level, 3);
    EXPECT_EQ(saved.pickaxe_auto_tap, 2);
    EXPECT_DOUBLE_EQ(saved.gold, 0.0);
}

// The window leaves out what the shop hides, but the auto-tapper under it pays on as ever, and its
// pop-ups still rise and go.
TEST_F(ShopPanelTest, TheAutoTapperUnderTheShopPaysEverySecond) {
    open_shop();
    // open_shop switched the auto-tapper off, so this press turns it on.
    tapper_->_on_toggle_auto_gain_pressed();
    ASSERT_TRUE(tapper_->session().autoToggled());
    const double before = root_->player_data.gold;
    size_t most_pop_ups = 0;
    // Five seconds at 60 frames each, plus one frame so that the fifth payout is not missed by
    // rounding.
    for (int frame = 0; frame < 5 * 60 + 1; ++frame) {
        h_.step();
        size_t pop_ups = 0;
        for (Node* n : tapper_->find_as<Control>("RewardProgressBar")->children()) {
            pop_ups += dynamic_cast<TweenLabel*>(n) != nullptr ? 1 : 0;
        }
        // Pop-ups remove themselves again, so the highest count seen is kept instead of the count
        // at the end.
        most_pop_ups = std::max(most_pop_ups, pop_ups);
    }
    // Five payouts of 0.15 to 0.5 gold each.
    EXPECT_GE(root_->player_data.gold - before, 5 * 0.15);
    // The upper bound allows a sixth payout at the edge of the time span: 6 * 0.5 = 3 gold.
    EXPECT_LE(root_->player_data.gold - before, 6 * 0.5);
    EXPECT_DOUBLE_EQ(root_->player_data.total_gold, root_->player_data.gold);
    EXPECT_GE(most_pop_ups, 1u);
    EXPECT_EQ(top_layer_child<UpgradeShopPanel>(), shop_);
}

// The shop spends what the tapper paid into the record, and the next payout adds to what is left.
TEST_F(ShopPanelTest, ThePurchaseSpendsTheTappersPayoutsAndStaysSpent) {
    // The ore is complete but the gold is 10 short, so the purchase depends on what the tapper
    // earns. Gold and total gold start equal, which makes later differences between them come from
    // spending.
    open_shop([](PlayerData& r) {
        give(r, "Gleamore Shard", 3);
        r.gold = 190.0;
        r.total_gold = 190.0;
    });
    tapper_->session().pin({.pup_odds = -1.0, .treasure_odds = -1.0});
    while (root_->player_data.gold < 200.0) {
        tapper_->tap();
    }
    const double earned = root_->player_data.total_gold;
    // If the taps stop at 200.5, for example, 0.5 is left after the purchase while the total
    // earned stays at 200.5.
    const double left = root_->player_data.gold - 200.0;
    const std::string shown_before = tapper_->wallet()->MidLabel->text();

    press(pickaxe("UpgradeRowTapBoost/UpgradeButton"));
    EXPECT_EQ(root_->player_data.pickaxe_level, 2);
    EXPECT_DOUBLE_EQ(root_->player_data.gold, left);
    EXPECT_DOUBLE_EQ(root_->player_data.total_gold, earned);
    EXPECT_NE(tapper_->wallet()->MidLabel->text(), shown_before) << "the wallet shows the spending";
    EXPECT_DOUBLE_EQ(read_record(main_file()).gold, left);
    tapper_->session().pin({.treasure_odds = -1.0});
    // A tap need not pay out, so tapping goes on until the balance moves.
    while (root_->player_data.gold == left) {
        tapper_->tap();
    }
    // Both must grow by the same amount. If the tapper kept its own balance and wrote it back, the
    // 200 gold would return here and the two differences would no longer agree.
    EXPECT_DOUBLE_EQ(root_->player_data.gold - left, root_->player_data.total_gold - earned);
}

TEST_F(ShopPanelTest, RefusedPurchasesChangeNothingAndSayWhy) {
    open_shop([](PlayerData& r) {
        // Enough for the level, which lacks one shard of eight, but below the 1350 for the combo
        // boost. One record thus gives both kinds of refusal.
        r.gold = 999.0;
        r.pickaxe_level = 3;
        give(r, "Gleamore Shard", 7);
        give(r, "Gleamore Chunk", 2);
        r.pickaxe_combo_ease = 3;  // 1350 gold
    });
    const PlayerData before = root_->player_data;
    press(pickaxe("UpgradeRowTapBoost/UpgradeButton"));
    EXPECT_EQ(spoken(), shopkeeper_line(NPCS::BLACKSMITH, ShopLine::not_enough_resources));
    EXPECT_EQ(text_of(bottom("FormulaContainer/ToolFormula/First/Label")), "7/8");
    EXPECT_EQ(control<Label>(bottom("FormulaContainer/ToolFormula/First/Label"))->color(),
              shop_layout::kShortColor);
    EXPECT_EQ(control<Label>(bottom("FormulaContainer/ToolFormula/Second/Label"))->color(),
              Utils::green_color);
    press(pickaxe("ShopPanelTop/ComboFillRow/ComboFillButton"));
    EXPECT_EQ(spoken(), shopkeeper_line(NPCS::BLACKSMITH, ShopLine::not_enough_gold));
    EXPECT_TRUE(root_->player_data == before);
}

TEST_F(ShopPanelTest, LevelFourAsksForTheSunFragment) {
    open_shop([](PlayerData& r) {
        r.pickaxe_level = 4;
        // More than the price of 2000, so only the restriction stands in the way.
        r.gold = 5000.0;
    });
    EXPECT_TRUE(visible(pickaxe("UpgradeRowTapBoost/UpgradeButton/LockSprite")));
    EXPECT_TRUE(visible(bottom("lockFormulaContainer/keyItemSepia")));
    EXPECT_FALSE(visible(bottom("lockFormulaContainer/keyItem")));
    EXPECT_FALSE(visible(bottom("FormulaContainer")));
    const PlayerData before = root_->player_data;
    // The locked button still takes the press, because the shopkeeper has to say what is missing.
    press(pickaxe("UpgradeRowTapBoost/UpgradeButton"));
    EXPECT_EQ(spoken(), shopkeeper_line(NPCS::BLACKSMITH, ShopLine::need_key_item));
    EXPECT_TRUE(root_->player_data == before);
}

TEST_F(ShopPanelTest, TheSunFragmentLiftsLevelFourForBothTools) {
    open_shop([](PlayerData& r) {
        r.pickaxe_level = 4;
        r.sword_level = 4;
        r.gold = 5000.0;
        r.add_key_item_to_inventory("Sun Fragment", 1, "Key Item");
        give(r, "Gleamore Shard", 10);
        give(r, "Gleamore Chunk", 4);
    });
    EXPECT_TRUE(visible(bottom("lockFormulaContainer/keyItem")));
    // This press only lifts the restriction. The level stays at 4 until the same button is pressed
    // again further down.
    press(pickaxe("UpgradeRowTapBoost/UpgradeButton"));
    EXPECT_EQ(spoken(), shopkeeper_line(NPCS::BLACKSMITH, ShopLine::first_restriction_removed));
    EXPECT_TRUE(root_->player_data.second_set_of_tool_upgrades_unlocked);
    EXPECT_TRUE(read_record(main_file()).second_set_of_tool_upgrades_unlocked);
    EXPECT_EQ(root_->player_data.pickaxe_level, 4);
    EXPECT_FALSE(visible(pickaxe("UpgradeRowTapBoost/UpgradeButton/LockSprite")));
    EXPECT_TRUE(visible(bottom("FormulaContainer")));

    // The sword panel has to be on screen first: while it is hidden, its lock would count as
    // invisible whatever its state.
    press("UpgradeShopPanel/BlacksmithBuyPanels/weaponsContainer/swordToggle");
    EXPECT_FALSE(
        visible("UpgradeShopPanel/BlacksmithBuyPanels/BlacksmithSwordBuyPanel/UpgradeRowTapBoost/"
                "TextureButton/LockSprite"));
    // Presses go to a position on the screen, so the pickaxe panel must be showing again before
    // its button can be hit.
    press("UpgradeShopPanel/BlacksmithBuyPanels/weaponsContainer/pickaxeToggle");
    press(pickaxe("UpgradeRowTapBoost/UpgradeButton"));
    EXPECT_EQ(root_->player_data.pickaxe_level, 5);
    // Only the second press costs anything: 5000 - 2000.
    EXPECT_DOUBLE_EQ(root_->player_data.gold, 3000.0);
    EXPECT_TRUE(root_->player_data.inventory.contains("Sun Fragment"));
}

TEST_F(ShopPanelTest, LevelTenIsMaxed) {
    open_shop([](PlayerData& r) {
        r.pickaxe_level = 10;
        // Both restrictions are lifted, so the disabled button comes from the level and not from a
        // lock. The price table still has a number for level 10, but the label must not show it.
        r.second_set_of_tool_upgrades_unlocked = true;
        r.third_set_of_tool_upgrades_unlocked = true;
    });
    EXPECT_EQ(text_of(pickaxe("UpgradeRowTapBoost/Cost")), "MAXED");
    EXPECT_TRUE(control(pickaxe("UpgradeRowTapBoost/UpgradeButton"))->is_disabled());
    EXPECT_FALSE(visible(bottom("FormulaContainer/ToolFormula")));
}

TEST_F(ShopPanelTest, ALevelPastTheTopShowsTheLastToolPicture) {
    // Neither restriction flag is set here, and the label says MAXED all the same.
    open_shop([](PlayerData& r) { r.pickaxe_level = 14; });
    EXPECT_EQ(control<Control>(pickaxe("UpgradeRowTapBoost/UpgradeButton"))
                  ->find_as<Sprite2D>("ToolIcon")
                  ->frame(),
              9);
    EXPECT_EQ(text_of(pickaxe("UpgradeRowTapBoost/Cost")), "MAXED");
}

TEST_F(ShopPanelTest, AShopOneStoneShortStaysLocked) {
    open_shop([](PlayerData& r) {
        // The wizard's shop takes two of each, so the wood is complete and one stone is missing.
        give(r, "Wood", 2);
        give(r, "Stone", 1);
    });
    press("UpgradeShopPanel/selectionPanel/WizardBtn");
    EXPECT_EQ(spoken(), shopkeeper_line(NPCS::WIZARD, ShopLine::locked_greeting));
    EXPECT_EQ(text_of("UpgradeShopPanel/ShopLockedPanel/panel/Wood/Wood"), "2/2");
    EXPECT_EQ(text_of("UpgradeShopPanel/ShopLockedPanel/panel/Stone/Stone"), "1/2");
    EXPECT_EQ(control<Label>("UpgradeShopPanel/ShopLockedPanel/panel/Wood/Wood")->color(),
              Utils::green_color);
    EXPECT_NE(control<Label>("UpgradeShopPanel/ShopLockedPanel/panel/Stone/Stone")->color(),
              Utils::green_color);
    EXPECT_TRUE(control("UpgradeShopPanel/ShopLockedPanel/panel/Button")->is_disabled());
    EXPECT_FALSE(visible("UpgradeShopPanel/BlacksmithBuyPanels"));
}

TEST_F(ShopPanelTest, BuildingWithExactlyEnoughOpensTheShopAtOnce) {
    open_shop([](PlayerData& r) {
        give(r, "Wood", 10);
        give(r, "Stone", 10);
    });
    press("UpgradeShopPanel/selectionPanel/ArchitectBtn");
    EXPECT_EQ(text_of("UpgradeShopPanel/ShopLockedPanel/panel/DescriptionLabel"),
              "The Architect Shop allows temporary upgradable dummies and rocks.");
    press("UpgradeShopPanel/ShopLockedPanel/panel/Button");
    EXPECT_FALSE(root_->player_data.architect_locked);
    // The entries are gone altogether, which shows that the whole ten of each were taken.
    EXPECT_FALSE(root_->player_data.inventory.contains("Wood"));
    EXPECT_FALSE(root_->player_data.inventory.contains("Stone"));
    EXPECT_FALSE(read_record(main_file()).architect_locked);
    EXPECT_TRUE(says_one_of(NPCS::ARCHITECT)) << spoken();
    EXPECT_TRUE(visible("UpgradeShopPanel/ArchitectPanel"));
    EXPECT_FALSE(visible("UpgradeShopPanel/selectionPanel/ArchitectBtn/Lock"));
    h_.step();
    // Uses find directly, because control would report the missing panel as a failure.
    EXPECT_EQ(shop_->find("UpgradeShopPanel/ShopLockedPanel"), nullptr);
}

TEST_F(ShopPanelTest, ClosingWritesTheBackupAndGivesTheShopButtonBack) {
    open_shop();
    settle_root();
    // Removing the earlier backup means that the file found below must have been written by
    // closing the shop.
    std::filesystem::remove(backup_file());
    press("UpgradeShopPanel/shopTitle/ExitButton");
    settle_root();
    EXPECT_TRUE(std::filesystem::exists(backup_file()));
    EXPECT_FALSE(tapper_->find_as<BaseButton>("ShopsButton")->is_disabled());
    // Both panels leave the top layer once the closing time has passed; top_layer_child also skips
    // nodes already queued for deletion.
    h_.run_for(UpgradeShopPanel::kCloseTime + 0.1);
    EXPECT_EQ(top_layer_child<UpgradeShopPanel>(), nullptr);
    EXPECT_EQ(top_layer_child<NpcDialogue>(), nullptr);
}

TEST_F(ShopPanelTest, TheArchitectsReasonsNeedTheArchitect) {
    open_shop();
    std::string before = spoken();
    // The blacksmith is speaking, so the call must leave the line as it is. The same call after
    // the switch to the architect is spoken.
    dialogue_->architect_error_dialogues(4);
    h_.run_for(1.0);
    EXPECT_EQ(spoken(), before);
    dialogue_->initialize_npc(NPCS::ARCHITECT);
    dialogue_->architect_error_dialogues(4);
    h_.run_for(1.0);
    EXPECT_EQ(spoken(), architect_error_line(4));
}

TEST_F(ShopPanelTest, AShopkeeperKeepsItsGreetingForTheOpeningAndDrawsAgainNextTime) {
    open_shop();
    std::string first = spoken();
    press("UpgradeShopPanel/selectionPanel/MerchantBtn");
    press("UpgradeShopPanel/selectionPanel/BlacksmithBtn");
    // Leaving for the merchant and coming back does not draw a new greeting while the shop stays
    // open.
    EXPECT_EQ(spoken(), first);
    std::set<std::string> heard{first};
    // A new draw may repeat the last greeting, so the test reopens the shop twelve times and asks
    // for just one that differs.
    for (int i = 0; i < 12; ++i) {
        press("UpgradeShopPanel/shopTitle/ExitButton");
        h_.run_for(0.5);
        // Uses tap with the tapper's own button, since press looks up its path inside the shop
        // that has just been closed.
        tap(tapper_->find_as<Control>("ShopsButton"));
        // Each opening creates a new panel and dialogue, and the fixture's helpers go through
        // these pointers, so they have to be fetched again.
        shop_ = top_layer_child<UpgradeShopPanel>();
        dialogue_ = top_layer_child<NpcDialogue>();
        ASSERT_NE(shop_, nullptr);
        ASSERT_NE(dialogue_, nullptr);
        h_.run_for(1.0);
        heard.insert(spoken());
    }
    EXPECT_GT(heard.size(), 1u);
}

}  // namespace
}  // namespace gleam::testing
