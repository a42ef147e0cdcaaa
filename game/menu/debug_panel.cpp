/*
 * Sets up the debug sheet for stats, tools, wallet and offline time, together with actions on the
 * whole record. The constructor gives the base class its tabs and connects the extra buttons. Two
 * counters hold the chosen wallet step and number of hours; their buttons advance them and rewrite
 * the captions that depend on them. Changes go to the record through the functions of debug_rules,
 * after which the affected displays are refreshed through hooks.
 */
#include "game/menu/debug_panel.h"

#include <iostream>
#include <string>

#include "engine/ui/button.h"
#include "engine/ui/control.h"
#include "engine/world/world.h"
#include "game/data/player_data.h"

namespace gleam {

namespace {

std::vector<DebugSheet::Tab> stats_tabs() {
    return {
        {DebugTab::attributes, "AttributesButton", "Attributes", "AttributesPanel", 2, 3},
        {DebugTab::traits, "TraitsButton", "Traits", "TraitsPanel", 2, 2},
        {DebugTab::tools, "ToolsButton", "Tools", "ToolsPanel", 2, 4},
        {DebugTab::wallet, "WalletButton", "Wallet", "WalletPanel", 2, 3, 0.64},
        {DebugTab::offline, "OfflineButton", "Offline", "OfflinePanel", 2, 4, 0.6},
    };
}

// The first letter tells the sign: names starting with "P" get a plus caption and the others a
// minus. A name added here has to follow that pattern and exist on the wallet tab.
constexpr const char* kWalletButtons[] = {"PlusExperienceButton", "minusExperienceButton",
                                          "PlusGoldButton",       "minusGoldButton",
                                          "PlusInsightButton",    "minusInsightButton"};

}  // namespace

DebugPanel::DebugPanel() : DebugSheet("DebugPanel", "Debug", stats_tabs()) {
    add_tab_row_button("InventoryButton", "Items")->pressed.connect(this, [this] {
        // The switch to the item sheet is optional; without the hook the press has no effect.
        if (hooks().show_item_generator) {
            hooks().show_item_generator();
        }
    });
    add_cell_button(DebugTab::wallet, "MultiplierButton", "x1")->pressed.connect(this, [this] {
        _on_multiplier_button_pressed();
    });
    add_cell_button(DebugTab::wallet, "EmptyWalletButton", "Empty Wallet")
        ->pressed.connect(this, [this] { _on_empty_wallet_button_pressed(); });
    add_cell_button(DebugTab::offline, "ChangeTimeButton", "1 hours")
        ->pressed.connect(this, [this] { _on_change_time_button_pressed(); });
    add_cell_button(DebugTab::offline, "PlusMinuteButton", "+60M")->pressed.connect(this, [this] {
        _on_plus_minute_button_pressed();
    });
    add_cell_button(DebugTab::offline, "DebugOnButton", "Time Debug On")
        ->pressed.connect(this, [this] { _on_debug_on_button_pressed(); });
    add_cell_button(DebugTab::offline, "DebugOffButton", "Time Debug Off")
        ->pressed.connect(this, [this] { _on_debug_off_button_pressed(); });

    add_action("SaveDataButton", "Save")->pressed.connect(this, [this] {
        _on_save_data_button_pressed();
    });
    add_action("ResetPricesButton", "Reset Prices")->pressed.connect(this, [this] {
        _on_reset_prices_button_pressed();
    });
    add_action("OpenGatesButton", "Open Gates")->pressed.connect(this, [this] {
        _on_open_gates_button_pressed();
    });
    add_action("UnlockTrophiesButton", "Unlock Trophies")->pressed.connect(this, [this] {
        _on_unlock_trophies_button_pressed();
    });
}

void DebugPanel::update_all_labels() {
    for (DebugTab tab : {DebugTab::attributes, DebugTab::traits, DebugTab::tools, DebugTab::offline,
                         DebugTab::wallet}) {
        update_labels(tab);
    }
}

// Only the wallet uses the chosen multiplier. Levels, tools and offline values move by 1 whatever
// the multiplier says.
int64_t DebugPanel::step_of(const DebugStepper& stepper) const {
    return stepper.tab == DebugTab::wallet ? wallet_step(multiplier_counter) : 1;
}

// Repaints both stat groups on the main menu and then the attributes tab, which also holds the
// latest gate.
void DebugPanel::refresh_stat_panels() {
    hooks().refresh_attributes();
    hooks().refresh_traits();
    update_labels(DebugTab::attributes);
}

// Attributes, traits and the wallet are also shown outside this sheet, so their hooks run as well.
// The tools and offline tabs need only their own labels.
void DebugPanel::after_change(DebugTab tab) {
    if (tab == DebugTab::attributes) {
        hooks().refresh_attributes();
    } else if (tab == DebugTab::traits) {
        hooks().refresh_traits();
    } else if (tab == DebugTab::wallet) {
        hooks().refresh_wallet_bar();
    }
    update_labels(tab);
}

void DebugPanel::on_tab_pressed(DebugTab tab) {
    // The base class handles the press first; the wallet tab then also refreshes the wallet bar.
    DebugSheet::on_tab_pressed(tab);
    if (tab == DebugTab::wallet) {
        hooks().refresh_wallet_bar();
    }
}

void DebugPanel::_on_multiplier_button_pressed() {
    // The counter has to advance before the captions are built, because they show the step that
    // the next press will use. A step of 100 gives "x100" on this button and "+100" or "-100" on
    // the six others.
    multiplier_counter = next_multiplier_counter(multiplier_counter);
    const std::string step = std::to_string(wallet_step(multiplier_counter));
    Control* wallet = sub_panel(DebugTab::wallet);
    wallet->find_as<Button>("MultiplierButton")->set_text(std::string("x").append(step));
    for (const char* node : kWalletButtons) {
        std::string text(node[0] == 'P' ? "+" : "-");
        text += step;
        wallet->find_as<Button>(node)->set_text(text);
    }
}

void DebugPanel::_on_change_time_button_pressed() {
    // Both captions follow the new counter: at 2 they read "2 hours" and "+120M".
    hours_counter = next_hours_counter(hours_counter);
    Control* offline = sub_panel(DebugTab::offline);
    offline->find_as<Button>("ChangeTimeButton")
        ->set_text(std::to_string(hours_counter) + " hours");
    std::string minutes("+");
    minutes += std::to_string(hours_counter * 60);
    minutes += "M";
    offline->find_as<Button>("PlusMinuteButton")->set_text(minutes);
}

void DebugPanel::_on_plus_minute_button_pressed() {
    // Hours become seconds, so a counter of 2 moves the last visit back by 7200. That makes the
    // absence look longer; the clock itself isn't touched.
    move_last_seen_back(record(), world().now(), hours_counter * 3600.0);
    update_labels(DebugTab::offline);
}

// Shared by the on and off buttons. The flag is set before saving so that the saved record
// contains it, and the new state is printed to the console.
void DebugPanel::switch_time_debug(bool on) {
    record().time_debug_flag = on;
    hooks().save();
    std::cout << (on ? "DEBUG FLAG: ON" : "DEBUG FLAG: OFF") << "\n";
}

void DebugPanel::_on_debug_on_button_pressed() {
    switch_time_debug(true);
}

void DebugPanel::_on_debug_off_button_pressed() {
    switch_time_debug(false);
}

void DebugPanel::_on_save_data_button_pressed() {
    hooks().save();
}

void DebugPanel::_on_reset_prices_button_pressed() {
    // Reset before saving and repainting, so that both work with the new values. The wallet keeps
    // its contents, as reset_progression() leaves it alone.
    reset_progression(record());
    hooks().save();
    refresh_stat_panels();
}

void DebugPanel::_on_open_gates_button_pressed() {
    // Changes the record in memory and repaints; unlike the price reset it doesn't call the save
    // hook.
    open_all_gates(record());
    refresh_stat_panels();
}

void DebugPanel::_on_unlock_trophies_button_pressed() {
    // The date comes from a hook and is handed to the record with the unlock.
    record().unlock_all_achievemnts(hooks().today());
}

void DebugPanel::_on_empty_wallet_button_pressed() {
    // The bar and the tab both read the record, so it is emptied before either is refreshed.
    empty_wallet(record());
    hooks().refresh_wallet_bar();
    update_labels(DebugTab::wallet);
}

}  // namespace gleam
