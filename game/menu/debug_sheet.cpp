/*
 * Lays out a panel of label rows with minus and plus buttons, and turns presses on them into
 * changes of a player record. The constructor places the tab buttons, builds one grid sub-panel
 * per tab and adds the row for actions; it needs no record. A stepper press passes a signed step
 * to the stepper's own change, then after_change rereads the record into the tab's labels. Tab and
 * stepper presses reach the record through a pointer that starts out null, so setup must come
 * before them.
 */
#include "game/menu/debug_sheet.h"

#include <utility>

#include "engine/ui/box_container.h"
#include "engine/ui/builders.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/art/palette.h"
#include "game/data/player_data.h"
#include "game/menu/menu_layout.h"
#include "game/menu/menu_panel_frame.h"

namespace gleam {

namespace {

constexpr double kLeft = 36.0;
constexpr double kWidth = 1008.0;
constexpr double kTabTop = 84.0;
constexpr Vec2 kTabSize{162.0, 64.0};
// Five tabs and the button to the other panel share the width.
constexpr double kTabGap = (kWidth - 6.0 * kTabSize.x) / 5.0;
// The height holds four rows: 4 * (64 + 8) = 288.
constexpr Rect2 kSheetRect{{kLeft, 160.0}, {kWidth, 288.0}};
constexpr double kCellHeight = 64.0;
constexpr double kCellGap = 8.0;
constexpr Vec2 kStepButtonSize{64.0, 60.0};
constexpr Rect2 kActionsRect{{kLeft, 462.0}, {kWidth, 84.0}};

}  // namespace

DebugSheet::DebugSheet(std::string name, const std::string& title, std::vector<Tab> tabs)
    : Panel(std::move(name)) {
    dress_as_menu_panel(*this, menu_layout::kLowerArea, title);
    for (const Tab& tab : tabs) {
        // The handler outlives `tabs`, so it captures a copy of the enum and not a reference into
        // the vector.
        DebugTab which = tab.tab;
        add_tab_row_button(tab.button_node, tab.button_text)->pressed.connect(this, [this, which] {
            on_tab_pressed(which);
        });
    }
    for (const Tab& tab : tabs) {
        build_tab(tab);
    }
    actions_ = make_child<HBoxContainer>("ActionsRow");
    actions_->set_rect(kActionsRect);
    actions_->set_separation(12.0);
    actions_->set_alignment(BoxContainer::Align::Center);
    // `tabs` must not be empty, or front() has nothing to return. on_tab_pressed would not do
    // here: it also reads the record, which is not set yet.
    show_tab(tabs.front().tab);
    hide();
}

void DebugSheet::setup(PlayerData* record, DebugHooks hooks) {
    record_ = record;
    hooks_ = std::move(hooks);
}

Button* DebugSheet::add_button(Control& parent, const std::string& node, const std::string& text,
                               Rect2 rect) {
    auto* button = parent.make_child<Button>(node, text);
    button->set_rect(rect);
    button->set_custom_minimum_size(rect.size);
    button->set_font_size(30);
    return button;
}

Button* DebugSheet::add_tab_row_button(const std::string& node, const std::string& text) {
    // The counter runs on past the constructor, so a later button lands after the tabs. With five
    // tabs the gap is 7.2 and the sixth button starts at 36 + 5 * 169.2 = 882, ending at 1044, the
    // right edge of the content.
    const double x = kLeft + tab_row_buttons_++ * (kTabSize.x + kTabGap);
    Button* button = add_button(*this, node, text, {{x, kTabTop}, kTabSize});
    button->set_font_size(28);
    return button;
}

Button* DebugSheet::add_action(const std::string& node, const std::string& text) {
    Button* button = add_button(*actions_, node, text, {{0.0, 0.0}, {232.0, kActionsRect.size.y}});
    button->set_font_size(28);
    return button;
}

// Fills a column downwards before moving right, and each call uses up one cell. With 2 even
// columns of 4 rows, index 5 is column 1, row 1: x 504, y 72, width 504 - 16 = 488.
// rows_per_column must not be 0.
Rect2 DebugSheet::next_cell(Sheet& sheet) {
    const int index = sheet.cells++;
    const int column = index / sheet.rows_per_column;
    const int row = index % sheet.rows_per_column;
    const double first =
        sheet.first_column_share > 0.0 ? kWidth * sheet.first_column_share : kWidth / sheet.columns;
    const double others = sheet.columns > 1 ? (kWidth - first) / (sheet.columns - 1) : 0.0;
    const double x = column == 0 ? 0.0 : first + (column - 1) * others;
    const double width = column == 0 ? first : others;
    return {{x, row * (kCellHeight + kCellGap)}, {width - 16.0, kCellHeight}};
}

Button* DebugSheet::add_cell_button(DebugTab tab, const std::string& node,
                                    const std::string& text) {
    Sheet& sheet = sheets_.at(tab);
    return add_button(*sheet.panel, node, text, next_cell(sheet));
}

void DebugSheet::build_tab(const Tab& tab) {
    Sheet& sheet = sheets_[tab.tab];
    sheet.columns = tab.columns;
    sheet.rows_per_column = tab.rows_per_column;
    sheet.first_column_share = tab.first_column_share;
    sheet.panel = add_group(*this, tab.panel_node, kSheetRect);

    std::vector<const DebugStepper*> steppers;
    // The button handlers keep these pointers, so the list debug_steppers() returns must stay
    // unchanged while the sheet lives.
    for (const DebugStepper& stepper : debug_steppers()) {
        if (stepper.tab == tab.tab) {
            steppers.push_back(&stepper);
        }
    }
    // The labels come in the steppers' order; a label without a stepper only shows.
    const std::vector<DebugLabel> labels = debug_labels(tab.tab, PlayerData{});
    for (size_t i = 0; i < labels.size(); ++i) {
        const Rect2 cell = next_cell(sheet);
        // Only the node name is taken from the default record's line; update_labels later finds
        // the label by it and sets the text.
        auto* label = sheet.panel->make_child<Label>(std::string(labels[i].node));
        // Room for both buttons, 8 between them and 8 before the minus: 2 * 64 + 16 = 144.
        const double buttons = i < steppers.size() ? 2.0 * kStepButtonSize.x + 16.0 : 0.0;
        label->set_rect({cell.position, {cell.size.x - buttons, cell.size.y}});
        label->set_font_size(32);
        label->set_color(pal::WHITE);
        if (i >= steppers.size()) {
            continue;
        }
        const DebugStepper* stepper = steppers[i];
        const std::string camel = camel_case(stepper->name);
        const double y = cell.position.y + (cell.size.y - kStepButtonSize.y) / 2.0;
        const double right = cell.position.x + cell.size.x;
        Button* minus = add_button(*sheet.panel, "minus" + camel + "Button", "-",
                                   {{right - 2.0 * kStepButtonSize.x - 8.0, y}, kStepButtonSize});
        Button* plus = add_button(*sheet.panel, "Plus" + camel + "Button", "+",
                                  {{right - kStepButtonSize.x, y}, kStepButtonSize});
        for (Button* b : {minus, plus}) {
            b->set_font_size(40);
        }
        minus->pressed.connect(this, [this, stepper] { press_stepper(*stepper, -1); });
        plus->pressed.connect(this, [this, stepper] { press_stepper(*stepper, 1); });
    }
}

void DebugSheet::show_tab(DebugTab tab) {
    for (auto& [which, sheet] : sheets_) {
        sheet.panel->set_visible(which == tab);
    }
}

void DebugSheet::on_tab_pressed(DebugTab tab) {
    show_tab(tab);
    update_labels(tab);
}

Control* DebugSheet::sub_panel(DebugTab tab) const {
    return sheets_.at(tab).panel;
}

void DebugSheet::update_labels(DebugTab tab) {
    Control* panel = sub_panel(tab);
    for (const DebugLabel& line : debug_labels(tab, record())) {
        // A line whose node is not in the panel is skipped.
        if (auto* label = panel->find_as<Label>(std::string(line.node))) {
            label->set_text(line.text);
        }
    }
}

void DebugSheet::press_stepper(const DebugStepper& stepper, int sign) {
    // A step of 1000 with sign -1 hands the change -1000; the default step hands it -1.
    stepper.change(record(), sign * step_of(stepper));
    after_change(stepper.tab);
}

void DebugSheet::after_change(DebugTab tab) {
    update_labels(tab);
}

}  // namespace gleam
