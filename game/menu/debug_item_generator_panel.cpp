/*
 * Sets up the debug sheet that hands out items and empties the storage. The base class receives
 * the tab table, and the constructor adds a switch to the stats sheet and the clearing action.
 * After a change, after_change() brings the tab's labels and the storage display up to date
 * through the hooks.
 */
#include "game/menu/debug_item_generator_panel.h"

#include "engine/ui/button.h"
#include "game/data/player_data.h"

namespace gleam {

namespace {

std::vector<DebugSheet::Tab> item_tabs() {
    return {
        {DebugTab::building, "BuildingButton", "Building", "BuildingPanel", 2, 2},
        {DebugTab::gleamore, "GleamoreButton", "Gleamore", "GleamorePanel", 2, 2},
        {DebugTab::ingredients, "IngredientButton", "Ingredients", "IngredientPanel", 2, 3},
        {DebugTab::potions, "PotionButton", "Potions", "PotionPanel", 2, 2},
        {DebugTab::key_items, "KeyItemButton", "Key Items", "KeyItemPanel", 3, 3},
    };
}

}  // namespace

DebugItemGeneratorPanel::DebugItemGeneratorPanel()
    : DebugSheet("DebugItemGeneratorPanel", "Item Generator", item_tabs()) {
    add_tab_row_button("StatsButton", "Stats")->pressed.connect(this, [this] {
        // This hook may be left unset, and the button then does nothing. The save and refresh
        // hooks are called without such a test and must be set.
        if (hooks().show_stats_debug) {
            hooks().show_stats_debug();
        }
    });
    add_action("ClearInventoryButton", "Clear Storage")->pressed.connect(this, [this] {
        _on_clear_inventory_button_pressed();
    });
}

void DebugItemGeneratorPanel::update_all_labels() {
    // Has to name the same tabs as item_tabs(), or a tab would keep old labels.
    for (DebugTab tab : {DebugTab::building, DebugTab::gleamore, DebugTab::ingredients,
                         DebugTab::potions, DebugTab::key_items}) {
        update_labels(tab);
    }
}

void DebugItemGeneratorPanel::after_change(DebugTab tab) {
    update_labels(tab);
    hooks().refresh_storage();
}

void DebugItemGeneratorPanel::_on_clear_inventory_button_pressed() {
    // The record is emptied first so that the save, the storage display and the labels all see the
    // cleared state. The backpack is emptied along with the inventory.
    clear_storage(record());
    hooks().save();
    hooks().refresh_storage();
    update_all_labels();
}

}  // namespace gleam
