#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/ui/panel.h"
#include "game/menu/debug_rules.h"

namespace gleam {

class Button;
class Control;
class HBoxContainer;
struct PlayerData;

// What the debug panels ask of the screen that holds them after changing the record.
struct DebugHooks {
    std::function<void()> refresh_attributes;
    std::function<void()> refresh_traits;
    std::function<void()> refresh_wallet_bar;
    std::function<void()> refresh_storage;
    std::function<void()> save;
    std::function<std::string()> today;  // MM/DD/YYYY, the date achievements are unlocked on
    // The item generator and the stats debug panel take each other's place.
    std::function<void()> show_item_generator;
    std::function<void()> show_stats_debug;
};

// The frame both debug panels share: a row of tab buttons, one sub-panel per tab with a label
// and a minus and plus pair for every value it changes, and a row of actions along the bottom.
class DebugSheet : public Panel {
  public:
    struct Tab {
        DebugTab tab;
        std::string button_node;
        std::string button_text;
        std::string panel_node;
        int columns;
        int rows_per_column;
        // Share of the width the first column takes, for long numbers; 0 splits it evenly.
        double first_column_share = 0.0;
    };

    DebugSheet(std::string name, const std::string& title, std::vector<Tab> tabs);

    void setup(PlayerData* record, DebugHooks hooks);

    // Shows the tab's sub-panel and hides the others.
    void show_tab(DebugTab tab);
    void update_labels(DebugTab tab);
    Control* sub_panel(DebugTab tab) const;
    // A press on a plus (+1) or minus (-1) button.
    void press_stepper(const DebugStepper& stepper, int sign);

  protected:
    // A text button with the panels' look over `rect`.
    static Button* add_button(Control& parent, const std::string& node, const std::string& text,
                              Rect2 rect);
    // A button in the tab row after the tabs.
    Button* add_tab_row_button(const std::string& node, const std::string& text);
    // A button in the grid cell after the tab's rows.
    Button* add_cell_button(DebugTab tab, const std::string& node, const std::string& text);
    Button* add_action(const std::string& node, const std::string& text);
    // How far a plus or minus moves the value; the wallet's own step overrides this.
    virtual int64_t step_of(const DebugStepper&) const { return 1; }
    // After a stepper changed the record: what its tab shows elsewhere.
    virtual void after_change(DebugTab tab);
    // Shows the tab with what the record holds now: the record also changes outside the panel.
    virtual void on_tab_pressed(DebugTab tab);

    PlayerData& record() const { return *record_; }
    const DebugHooks& hooks() const { return hooks_; }

  private:
    struct Sheet {
        Control* panel = nullptr;
        int columns = 2;
        int rows_per_column = 4;
        double first_column_share = 0.0;
        int cells = 0;
    };
    Rect2 next_cell(Sheet& sheet);
    void build_tab(const Tab& tab);

    std::map<DebugTab, Sheet> sheets_;
    int tab_row_buttons_ = 0;
    HBoxContainer* actions_ = nullptr;
    PlayerData* record_ = nullptr;
    DebugHooks hooks_;
};

}  // namespace gleam
