/*
 * Lays out the expedition screen and takes an expedition from the press of Start, through its
 * countdown and log, to the payout. The controls are built first, because later steps reach them
 * through member pointers or by node path. The player record held by the master node is the shared
 * state: starting an expedition simulates all of it at once and writes the result there, and
 * labels, rows and payout are then read back from it. The timer decides how much of that finished
 * story is on show. On entry the screen works out from the record whether to resume, settle or
 * wait.
 */
#include "game/expedition/expedition_menu.h"

#include <iostream>
#include <memory>

#include "engine/scene_tree.h"
#include "engine/ui/box_container.h"
#include "engine/ui/builders.h"

#include "engine/ui/panel.h"
#include "engine/ui/rich_text_label.h"
#include "engine/ui/scroll_container.h"
#include "engine/ui/texture_button.h"
#include "engine/ui/texture_rect.h"
#include "engine/world/world.h"
#include "game/art/palette.h"
#include "game/art/picture_button.h"
#include "game/core/list_rows.h"
#include "game/core/master_node.h"
#include "game/core/master_timer.h"
#include "game/core/services.h"
#include "game/core/sfx_manager.h"
#include "game/core/unlock_date.h"
#include "game/core/utils.h"
#include "game/data/player_data.h"
#include "game/expedition/expedition_layout.h"
#include "game/expedition/expedition_manager.h"
#include "game/expedition/expedition_random.h"
#include "game/expedition/expedition_rules.h"
#include "game/expedition/expedition_summary_v2.h"

namespace gleam {

namespace {

namespace layout = expedition_layout;

// The attribute icons are as tall as the 150-unit cells that build_attributes lays out, so a
// larger value here needs taller cells there.
constexpr int kAttributeIconSize = 150;
constexpr int kCurrencyIconSize = 125;

// Names for one attribute: two labels that share a cell, one for the normal value and one for the
// value under a potion, and the picture both of them show.
struct AttributeLabel {
    const char* plain;
    const char* bonus;
    const char* icon;
};
// The order is a contract. Entry i is paired with used[i] in set_potion_labels and values[i] in
// update_attributes_label, and it also fixes the cell in the grid. Moving an entry means moving it
// in those arrays as well.
constexpr AttributeLabel kAttributes[] = {
    {"HealthLabel", "BonusHealthLabel", "HEART_ICON"},
    {"EnduranceLabel", "BonusEnduranceLabel", "ENDURANCE_ICON"},
    {"PowerLabel", "BonusPowerLabel", "POWER_ICON"},
    {"LuckLabel", "BonusLuckLabel", "LUCK_ICON"},
};

// These are node names used for lookup later, in the order experience, gold, insight. kEarnedIcons
// and the amounts array in update_attributes_label follow the same order.
constexpr const char* kEarnedLabels[] = {"ExperienceEarnedLabel", "GoldEarnedLabel",
                                         "InsightEarnedLabel"};
constexpr const char* kEarnedIcons[] = {"CURRENCY_XP_ICON", "CURRENCY_GOLD_ICON",
                                        "CURRENCY_INSIGHT_ICON"};

// Returns picture markup for a rich text label; the number is the size and the name is that of the
// image, so HEART_ICON at 150 asks for that picture 150 units large.
std::string icon(const char* name, int size) {
    return "[img=" + std::to_string(size) + "]" + name + "[/img]";
}

// The panel becomes a child of the parent and the caller gets a plain pointer to it. The style is
// a starting point: the help panel and the artifact map replace the fill and border afterwards.
Panel* dressed_panel(Control& parent, const std::string& name, Rect2 rect) {
    auto* panel = parent.make_child<Panel>(name);
    panel->set_rect(rect);
    panel->style().fill = pal::with_alpha(pal::UI_PANEL_DARK, 0.88f);
    panel->style().border = pal::OUTLINE;
    panel->style().highlight = pal::with_alpha(pal::GOLD, 0.35f);
    panel->style().border_width = 6.0;
    return panel;
}

// The label spans the full width given, so centring works against the whole panel. It covers
// heights 6 to 58, which is why the lists in build_lists start at 60.
Label* heading(Control& parent, const std::string& text, double width) {
    return add_label(parent, "HeadingLabel", text, {{0.0, 6.0}, {width, 52.0}},
                     {.size = 38, .color = pal::GOLD_LIGHT, .align = HAlign::Center, .bold = true});
}

// Returns the inner list, not the scroll area around it. The list's width has to be set here,
// since add_row reads it as the width to wrap at; the height starts at zero because there are no
// rows yet.
VBoxContainer* scrolling_list(Control& parent, const std::string& name, Rect2 rect) {
    auto* scroll = parent.make_child<ScrollContainer>(name + "Scroll");
    scroll->set_rect(rect);
    auto* list = scroll->make_child<VBoxContainer>(name);
    list->set_size({rect.size.x, 0.0});
    list->set_separation(4.0);
    return list;
}

void add_row(VBoxContainer& list, const std::string& text) {
    auto* row = list.make_child<Label>("Row", text);
    row->set_font_size(38);
    row->set_color(pal::WHITE);
    row->set_autowrap(true);
    // The width comes from the list, so long text wraps inside it instead of widening the row, and
    // short rows still get a height of at least 48.
    row->set_custom_minimum_size({list.size().x, 48.0});
}

}  // namespace

ExpeditionMenu::ExpeditionMenu() : Screen("EXPEDITION_MENU") {}

// Gives a mutable reference even from a const method, so whatever is written through it changes
// the shared record that save_game is later called for.
PlayerData& ExpeditionMenu::record() const {
    return master_->player_data;
}

std::string ExpeditionMenu::today() const {
    return get_date_and_format(world());
}

void ExpeditionMenu::build_status_bar() {
    Panel* bar = dressed_panel(*this, "StatusPanel", layout::kStatusBar);
    auto* title = bar->make_child<Label>("TitleLabel", "Expedition");
    // Centred between the two buttons on the left and as much room on the right.
    constexpr double kButtonsRoom = 320.0;
    title->set_rect({{kButtonsRoom, 0.0},
                     {layout::kStatusBar.size.x - 2.0 * kButtonsRoom, layout::kStatusBar.size.y}});
    title->set_font_size(80);
    title->set_shrink_to_fit(true);
    title->set_bold(true);
    title->set_color(pal::GOLD_LIGHT);
    title->set_align(HAlign::Center);

    // A press area on the title with no look of its own: the way into the debug controls.
    auto* show_debug = bar->make_child<TextureButton>("ShowDebugButton");
    show_debug->set_rect({{340.0, 20.0}, {400.0, 120.0}});
    show_debug->pressed.connect(this, [this] { _on_show_debug_button_pressed(); });

    menu_button_ =
        add_picture_button(*bar, "MainMenuButton", "HOME_BUTTON", {{24.0, 8.0}, layout::kFaceSize});
    menu_button_->pressed.connect(this, [this] { _on_main_menu_button_pressed(); });
    camp_button_ =
        add_picture_button(*bar, "CampButton", "CAMP_BUTTON", {{172.0, 8.0}, layout::kFaceSize});
    camp_button_->pressed.connect(this, [this] { _on_camp_button_pressed(); });
    help_button_ =
        add_picture_button(*bar, "HelpButton", "HELP_BUTTON", {{924.0, 8.0}, layout::kFaceSize});
    help_button_->pressed.connect(this, [this] { _on_help_button_pressed(); });
}

void ExpeditionMenu::build_attributes() {
    headline_ = make_child<Label>("ExpeditionCountLabel");
    headline_->set_rect(layout::kHeadline);
    headline_->set_font_size(48);
    headline_->set_bold(true);
    headline_->set_color(pal::WHITE);
    headline_->set_shadow(true);
    headline_->set_align(HAlign::Center);

    Panel* panel = dressed_panel(*this, "AttributesPanel", layout::kAttributes);
    // Three columns share what is left after a margin of 20 on both sides.
    const double cell = (layout::kAttributes.size.x - 40.0) / 3.0;
    // Turns a running index into a grid position: the remainder by 3 is the column and the
    // quotient is the row. Index 4 gives column 1 and row 1, so its label sits at x = 20 + cell
    // and y = 12 + 160 = 172.
    auto place = [&](const char* name, int index) {
        auto* label = panel->make_child<RichTextLabel>(name);
        label->set_rect({{20.0 + cell * (index % 3), 12.0 + 160.0 * (index / 3)}, {cell, 150.0}});
        label->set_font_size(60);
        label->set_color(pal::WHITE);
        return label;
    };
    int index = 0;
    for (const AttributeLabel& a : kAttributes) {
        place(a.plain, index);
        // Built with the same index, so it lies exactly over the plain label. One of the two has
        // to be hidden at any time, which set_potion_labels takes over from here.
        place(a.bonus, index)->hide();
        ++index;
    }
    // The loop leaves index at 4, which puts the gate in the second row beside luck. It has no
    // bonus twin, so set_potion_labels does not touch it.
    place("GateLabel", index);

    timer_label_ = make_child<Label>("MasterTimerLabel");
    timer_label_->set_rect(layout::kTimer);
    timer_label_->set_font_size(64);
    timer_label_->set_bold(true);
    timer_label_->set_color(pal::GOLD_LIGHT);
    timer_label_->set_shadow(true);
    timer_label_->set_align(HAlign::Center);
    // The flavour lines before the first tick are longer than a countdown.
    timer_label_->set_shrink_to_fit(true);
}

void ExpeditionMenu::build_lists() {
    Panel* log = dressed_panel(*this, "LogPanel", layout::kLog);
    heading(*log, "Expedition Log", layout::kLog.size.x);
    // The list starts 60 down to clear the heading, and taking 76 off the height leaves 16 free at
    // the bottom. The battle list below uses the same margins.
    log_list_ =
        scrolling_list(*log, "LogBeatsContainer",
                       {{24.0, 60.0}, {layout::kLog.size.x - 48.0, layout::kLog.size.y - 76.0}});
    Panel* details = dressed_panel(*this, "EventDetailsPanel", layout::kDetails);
    heading(*details, "Battle Details", layout::kDetails.size.x);
    detail_list_ = scrolling_list(
        *details, "DetailList",
        {{24.0, 60.0}, {layout::kDetails.size.x - 48.0, layout::kDetails.size.y - 76.0}});
}

void ExpeditionMenu::build_results() {
    Panel* results = dressed_panel(*this, "ResultsNode", layout::kResults);
    results_ = results;
    const double cell = (layout::kResults.size.x - 40.0) / 3.0;
    for (int i = 0; i < 3; ++i) {
        auto* label = results->make_child<RichTextLabel>(kEarnedLabels[i]);
        label->set_rect({{20.0 + cell * i, 8.0}, {cell, layout::kResults.size.y - 16.0}});
        label->set_font_size(42);
        label->set_color(pal::WHITE);
        label->set_shrink_to_fit(true);
    }
    enable_debug_button_ = results->make_child<TextureButton>("EnableDebugButton");
    enable_debug_button_->set_texture_normal(world().image("DEBUG_BUTTON_DEFAULT"));
    enable_debug_button_->set_texture_pressed(world().image("DEBUG_BUTTON_PRESSED"));
    enable_debug_button_->set_ignore_texture_size(true);
    enable_debug_button_->set_rect({{layout::kResults.size.x - 100.0, 8.0}, {88.0, 96.0}});
    enable_debug_button_->hide();
    enable_debug_button_->pressed.connect(this, [this] { _on_enable_debug_button_pressed(); });

    // Takes the same rectangle as the results panel and starts hidden. The enable and disable
    // handlers swap the two, so they must be shown and hidden as a pair.
    Panel* debug = dressed_panel(*this, "DebugButtonsNode", layout::kResults);
    debug_buttons_ = debug;
    debug->hide();
    struct DebugControl {
        const char* name;
        const char* text;
        void (ExpeditionMenu::*handler)();
    };
    // Pairs a button with the member function it calls, so another debug control needs just a row
    // here and a handler with no arguments.
    const DebugControl controls[] = {
        {"StopExpeditionButton", "Stop", &ExpeditionMenu::_on_stop_expedition_button_pressed},
        {"TimeStatsButton", "Time stats", &ExpeditionMenu::_on_time_stats_button_pressed},
        {"DisableDebugButton", "Back", &ExpeditionMenu::_on_disable_debug_button_pressed},
    };
    // The buttons are 320 wide and 340 apart, so they start at 20, 360 and 700 and the last one
    // ends at 1020. A fourth would need room for another 340.
    double x = 20.0;
    for (const DebugControl& c : controls) {
        auto* button = debug->make_child<TextureButton>(c.name);
        button->set_texture_normal(world().image("BUTTON_NORMAL"));
        button->set_texture_pressed(world().image("BUTTON_PRESSED"));
        button->set_ignore_texture_size(true);
        button->set_rect({{x, 30.0}, {320.0, 110.0}});
        auto* text = button->make_child<Label>("Label", c.text);
        text->set_rect({{0.0, 0.0}, {320.0, 110.0}});
        text->set_font_size(44);
        text->set_color(pal::WHITE);
        text->set_align(HAlign::Center);
        // The handler is copied into the lambda because the controls array is local and gone once
        // this method returns; capturing c by reference would leave the button with a dangling
        // reference.
        button->pressed.connect(this, [this, handler = c.handler] { (this->*handler)(); });
        x += 340.0;
    }
}

void ExpeditionMenu::build_bottom_row() {
    map_button_ = add_picture_button(*this, "MapButton", "EXPEDITION_MAP_BUTTON",
                                     {layout::kMapButtonAt, layout::kFaceSize});
    map_button_->pressed.connect(this, [this] { _on_map_button_pressed(); });
    summary_button_ = add_picture_button(*this, "ExpeditionSummaryButton", "PLAYER_STATS_BUTTON",
                                         {layout::kSummaryButtonAt, layout::kFaceSize});
    summary_button_->set_texture_disabled(world().image("PLAYER_STATS_BUTTON_PRESSED"));
    summary_button_->pressed.connect(this, [this] { _on_expedition_summary_button_pressed(); });

    start_button_ = make_child<TextureButton>("StartExpeditionButton");
    start_button_->set_texture_normal(world().image("BUTTON_NORMAL"));
    start_button_->set_texture_pressed(world().image("BUTTON_PRESSED"));
    start_button_->set_texture_disabled(world().image("BUTTON_DISABLED"));
    start_button_->set_ignore_texture_size(true);
    start_button_->set_rect(layout::kStartButton);
    start_button_->pressed.connect(this, [this] { _on_start_expedition_button_pressed(); });
    start_label_ = start_button_->make_child<Label>("StartExpeditionLabel", "Start Expedition");
    start_label_->set_rect({{0.0, 0.0}, layout::kStartButton.size});
    start_label_->set_font_size(56);
    start_label_->set_bold(true);
    start_label_->set_align(HAlign::Center);
}

void ExpeditionMenu::build_help_panel() {
    Panel* panel = dressed_panel(*this, "HelpPanelNode", layout::kHelpPanel);
    help_panel_ = panel;
    panel->style().fill = pal::with_alpha(pal::UI_PANEL, 0.97f);
    panel->style().border = pal::GOLD_DARK;
    Label* title = heading(*panel, "How expeditions work", layout::kHelpPanel.size.x);
    title->set_font_size(52);
    // Clear of the close button in the corner, and as far from the other side.
    constexpr double kCloseRoom = 160.0;
    title->set_rect({{kCloseRoom, 40.0}, {layout::kHelpPanel.size.x - 2.0 * kCloseRoom, 80.0}});
    title->set_shrink_to_fit(true);
    auto* text = panel->make_child<Label>("InstructionsLabel");
    text->set_rect(
        {{48.0, 170.0}, {layout::kHelpPanel.size.x - 96.0, layout::kHelpPanel.size.y - 200.0}});
    text->set_font_size(42);
    text->set_color(pal::WHITE);
    text->set_autowrap(true);
    text->set_align(HAlign::Left, VAlign::Top);
    auto* close =
        add_picture_button(*panel, "ClosePanelButton", "X_30_BUTTON",
                           {{layout::kHelpPanel.size.x - 150.0, 12.0}, layout::kFaceSize});
    // The close button has no member of its own, so the lambda keeps its pointer for the sound.
    // The sound is played here and not in the handler, which just closes the panel.
    close->pressed.connect(this, [this, close] {
        sfx_of(*this).play_button_pressed(close);
        _on_close_panel_button_pressed();
    });
    close->close_on_escape();
    panel->hide();
}

void ExpeditionMenu::build_artifact_map() {
    Panel* node = dressed_panel(*this, "ArtifactNode", layout::kArtifactMap);
    artifact_node_ = node;
    node->style().fill = pal::with_alpha(pal::WOOD_DARK, 0.96f);
    node->style().border = pal::GOLD_DARK;
    heading(*node, "Artifact Map", layout::kArtifactMap.size.x)->set_font_size(52);
    auto* sheet = node->make_child<TextureRect>("Spritesheet", world().image("ARTIFACT_MAP"));
    sheet->set_rect({layout::kMapSheetAt, layout::kMapSheetSize});
    // Must hold an entry for each artifact spot, as the loop below indexes it without a check.
    const std::vector<bool> owned = expedition::owned_key_items(record());
    for (int i = 0; i < static_cast<int>(layout::kArtifactSpots.size()); ++i) {
        const Vec2 spot = layout::kMapSheetAt + layout::kArtifactSpots[static_cast<size_t>(i)];
        auto* artifact = node->make_child<TextureRect>(
            "Artifact" + std::to_string(i), world().image("KEY_ITEM_ICON_" + std::to_string(i)));
        artifact->set_rect({spot, layout::kArtifactSize});
        artifact->set_visible(owned[static_cast<size_t>(i)]);
        // Hint nodes count from 1 while their pictures count from 0: spot 0 is KeyItemSepia1 with
        // picture KEY_ITEM_SEPIA_0. This keeps 0 free in shown_hint_ to mean that no hint has been
        // chosen.
        auto* hint =
            node->make_child<TextureRect>("KeyItemSepia" + std::to_string(i + 1),
                                          world().image("KEY_ITEM_SEPIA_" + std::to_string(i)));
        hint->set_rect({spot, layout::kArtifactSize});
        hint->hide();
    }
    node->hide();
}

void ExpeditionMenu::build() {
    build_status_bar();
    build_attributes();
    build_lists();
    build_results();
    build_bottom_row();
    build_help_panel();
    build_artifact_map();
}

// The order matters: controls first, then the timer and the potion flags, then the labels that
// depend on them, and last the log and a payout that may still be due.
void ExpeditionMenu::_ready() {
    master_->toggle_cave_and_camp_bg(false);
    build();
    utils_of(*this).spawn_transition_screen(false);

    PlayerData& data = record();
    // A count of 1 with an empty log means no expedition has been logged yet, so the help opens by
    // itself, without the button sound since nobody pressed it.
    if (data.expedition_count == 1 && data.expedition_log.empty()) {
        _on_help_button_pressed(false);
    }
    summary_button_->set_disabled(!data.previous_expedition_summary.has_value());

    master_timer = master_->get_master_timer_ref();
    // There may be no timer, for instance when no expedition is running. The label then keeps what
    // update_attributes_label gives it.
    if (master_timer) {
        update_master_timer_label(master_timer->get_pretend_time());
    }
    if (data.active_expedition) {
        master_->set_expedition_ref_to_timer(this, this);
    }
    // The flags are derived from the bonuses in the record, so a potion still shows after leaving
    // and returning. They must be set before update_attributes_label, which picks the visible
    // labels from them.
    health_potion_used = data.bonus_health != 0;
    endurance_potion_used = data.bonus_endurance != 0;
    power_potion_used = data.bonus_power != 0;
    luck_potion_used = data.bonus_luck != 0;
    update_attributes_label();

    // Three cases restore the log. Active with a timer shows the rows reached so far. Active
    // without a timer is treated as run out, so it shows everything and settles. Completed does
    // the same. Checking rewarded keeps an expedition that was already paid from being settled
    // again on a later visit.
    if (data.active_expedition) {
        start_button_switch(false);
        if (master_timer) {
            prefill_log(master_timer->get_actual_time());
        } else {
            prefill_log_complete();
            if (!data.rewarded) {
                expedition_over();
            }
        }
    } else if (data.expedition_completed) {
        prefill_log_complete();
        master_->expedition_completed_while_offline = false;
        if (!data.rewarded) {
            expedition_over();
        }
    }
}

void ExpeditionMenu::set_potion_labels() {
    const bool used[] = {health_potion_used, endurance_potion_used, power_potion_used,
                         luck_potion_used};
    // The paths must match the names given in build_attributes, because the result of the lookup
    // is used without a null check.
    for (size_t i = 0; i < std::size(kAttributes); ++i) {
        find_as<RichTextLabel>("AttributesPanel/" + std::string(kAttributes[i].plain))
            ->set_visible(!used[i]);
        find_as<RichTextLabel>("AttributesPanel/" + std::string(kAttributes[i].bonus))
            ->set_visible(used[i]);
    }
}

void ExpeditionMenu::update_attributes_label() {
    PlayerData& data = record();
    auto label = [this](const char* name) {
        return find_as<RichTextLabel>("AttributesPanel/" + std::string(name));
    };
    // Before the first expedition there are no attributes of a past run to show, so the cells
    // carry a dash. Once it is active, the numbers appear although the count may still be 1.
    const bool before_first = data.expedition_count == 1 && !data.active_expedition;
    const int64_t values[] = {data.label_health, data.expedition_endurance, data.expedition_power,
                              data.expedition_luck};
    for (size_t i = 0; i < std::size(kAttributes); ++i) {
        const std::string picture = icon(kAttributes[i].icon, kAttributeIconSize);
        label(kAttributes[i].plain)
            ->set_text(picture + (before_first ? " : -" : " : " + std::to_string(values[i])));
        label(kAttributes[i].bonus)
            ->set_text(picture + "[color=#ffff00] : " + std::to_string(values[i]) + "[/color]");
    }
    label("GateLabel")
        ->set_text(icon("KEY_ITEMS_ICON", kAttributeIconSize) +
                   (before_first ? ": -" : ": " + std::to_string(data.latest_gate_opened)));
    set_potion_labels();

    if (!data.active_expedition && data.expedition_completed) {
        timer_label_->set_text("00m:00s");
    }
    const int64_t amounts[] = {data.expected_experience, data.expected_gold, data.expected_insight};
    for (int i = 0; i < 3; ++i) {
        std::string value;
        // Completed is tested before active, here and for the headline below, so a record with
        // both flags set reads as finished. While an expedition runs the amounts stay hidden,
        // although they were decided at its start.
        if (data.expedition_completed) {
            value = " Earned: " + std::to_string(amounts[i]) + " ";
        } else if (data.active_expedition) {
            value = " Earned: ... ";
        } else {
            value = " Earned: - ";
        }
        find_as<RichTextLabel>("ResultsNode/" + std::string(kEarnedLabels[i]))
            ->set_text("[center]" + icon(kEarnedIcons[i], kCurrencyIconSize) + "\n" + value +
                       "[/center]");
    }
    if (data.expedition_completed) {
        // The record keeps two headlines, entry 0 for a running expedition and entry 1 for a
        // finished one. Both must be filled before the matching flag brings the code here.
        headline_->set_text(data.expedition_count_string[1]);
    } else if (data.active_expedition) {
        headline_->set_text(data.expedition_count_string[0]);
    } else {
        headline_->set_text("Preparing for next expedition.");
        // Overwrites the timer text as well, so callers must have set active or completed first if
        // a countdown or starting line is to survive this method.
        timer_label_->set_text("Timer will be set once we set sail.");
    }
}

// Receives the pretend time, whereas prefill_log works with the actual time. Swapping them would
// make the countdown and the log disagree with what each is meant to follow.
void ExpeditionMenu::update_master_timer_label(int64_t t) {
    timer_label_->set_text(expedition::countdown_text(t, record().active_expedition));
}

// Changes the button's look and whether it can be pressed, but not the record, so callers update
// the record themselves.
void ExpeditionMenu::start_button_switch(bool on) {
    start_button_->set_disabled(!on);
    start_label_->set_text(on ? "Start Expedition" : "In Progress");
    start_label_->set_color(on ? pal::WHITE : pal::with_alpha(pal::STONE_LIGHT, 0.8f));
}

void ExpeditionMenu::show_rows(const std::vector<std::string>& log,
                               const std::vector<std::string>& battles) {
    // Both lists are emptied first, so calling this again replaces the rows instead of doubling
    // them.
    clear_rows(*log_list_);
    clear_rows(*detail_list_);
    for (const std::string& row : log) {
        add_row(*log_list_, row);
    }
    for (const std::string& row : battles) {
        add_row(*detail_list_, row);
    }
}

void ExpeditionMenu::prefill_log(int64_t t) {
    const expedition::Rows rows = expedition::rows_at(record(), t);
    show_rows(rows.log, rows.battles);
}

void ExpeditionMenu::prefill_log_complete() {
    const expedition::Rows rows = expedition::complete_rows(record());
    show_rows(rows.log, rows.battles);
}

void ExpeditionMenu::_on_start_expedition_button_pressed() {
    PlayerData& data = record();
    // Guards the record and not just the button: a second start would overwrite an expedition that
    // is under way.
    if (data.active_expedition) {
        return;
    }
    sfx_of(*this).play_button_pressed(start_button_);
    timer_label_->set_text(world().random().pick(expedition::starting_lines()));

    // One "now" for the whole start, so the actual end can never fall after the pretend end.
    const double now = world().now();
    // Has to come before the flags below, which read the bonuses as they stand once the expedition
    // has begun.
    data.begin_expedition(now);
    health_potion_used = data.bonus_health != 0;
    endurance_potion_used = data.bonus_endurance != 0;
    power_potion_used = data.bonus_power != 0;
    luck_potion_used = data.bonus_luck != 0;
    set_potion_labels();
    clear_rows(*log_list_);
    clear_rows(*detail_list_);
    start_button_switch(false);
    // The map handler is a toggle, so it is called just when the map is open; otherwise it would
    // open it.
    if (artifact_panel_visible) {
        _on_map_button_pressed();
    }

    WorldExpeditionRandom random(world().random());
    // The returned outcome is dropped because the screen works from what the run wrote into the
    // record. The steps after it rely on that: a defeat can end the log early, so the actual end
    // is set after the run, and the timer is created last with both lengths.
    ExpeditionManager(random).run(data);
    data.set_expedition_actual_end(now);
    expedition::clean_battle_log(data.battle_log);
    master_timer = master_->spawn_master_timer(data.actual_time_left, data.time_left, this, this);
    update_attributes_label();
    // The whole start reaches the main file in one write: a crash before it leaves the previous
    // state untouched, after it the new expedition.
    master_->save_game();
    master_->save_backup_game();
}

void ExpeditionMenu::expedition_over() {
    PlayerData& data = record();
    const ExpeditionPayout payout = data.pay_out_expedition(today());
    // Nothing was paid, so the labels, the button and the save files are left alone. This makes a
    // repeated call harmless.
    if (!payout.paid) {
        return;
    }
    health_potion_used = endurance_potion_used = power_potion_used = luck_potion_used = false;
    update_attributes_label();
    start_button_switch(true);
    // The restock comes before the save, so payout and new supply are stored together.
    if (payout.restock_due) {
        utils_of(*this).restock_merchants_gleamore_supply();
    }
    master_->save_game();
    master_->save_backup_game();
}

void ExpeditionMenu::_on_stop_expedition_button_pressed() {
    PlayerData& data = record();
    // Runs before stop_expedition, while the record still describes the expedition whose items are
    // being released.
    expedition::release_unpaid_key_items(data);
    data.stop_expedition();
    master_->stop_master_timer();
    // The pointer must not outlive the stopped timer. Other methods test it for null and then
    // manage without a timer.
    master_timer = nullptr;
    master_->save_game();
    health_potion_used = endurance_potion_used = power_potion_used = luck_potion_used = false;
    update_attributes_label();
    start_button_switch(true);
}

void ExpeditionMenu::_on_main_menu_button_pressed() {
    leave_for(ScreenId::main_menu, menu_button_);
}

void ExpeditionMenu::_on_camp_button_pressed() {
    leave_for(ScreenId::camp, camp_button_);
}

void ExpeditionMenu::_on_help_button_pressed(bool soundOn) {
    find_as<Label>("HelpPanelNode/InstructionsLabel")
        ->set_text(
            "- Press \"Start Expedition\" to set out. The hero packs the potions from the "
            "backpack, and they raise the attributes for this expedition.\n\n"
            "- The attributes shown here are the ones the last expedition was run with, not "
            "your current ones.\n\n"
            "- The timer follows endurance: one real minute per point, so five endurance means "
            "a five-minute expedition. It keeps going while you are in the Camp or away.\n\n"
            "- Attributes are locked while an expedition runs: upgrades bought in the Main Menu "
            "meanwhile count from the next expedition on.");
    if (soundOn) {
        sfx_of(*this).play_button_pressed(help_button_);
    }
    help_panel_->show();
    // While the help is open these three buttons are locked. _on_close_panel_button_pressed
    // unlocks the same three, so both lists must change together.
    for (TextureButton* b : {help_button_, menu_button_, camp_button_}) {
        b->set_disabled(true);
    }
}

void ExpeditionMenu::_on_close_panel_button_pressed() {
    help_panel_->hide();
    for (TextureButton* b : {help_button_, menu_button_, camp_button_}) {
        b->set_disabled(false);
    }
}

void ExpeditionMenu::_on_map_button_pressed() {
    sfx_of(*this).play_button_pressed(map_button_);
    if (artifact_panel_visible) {
        wear_looks(*map_button_, "EXPEDITION_MAP_BUTTON");
        artifact_node_->hide();
        artifact_panel_visible = false;
        return;
    }
    artifact_node_->show();
    artifact_panel_visible = true;
    wear_looks(*map_button_, "X_30_BUTTON");
    // The hint is chosen at the first opening that yields one and then kept, so reopening the map
    // on this screen shows the same one. A result of 0 means there is none, and the next opening
    // asks again.
    if (shown_hint_ == 0) {
        shown_hint_ = expedition::artifact_hint(record());
        if (shown_hint_ != 0) {
            find_as<TextureRect>("ArtifactNode/KeyItemSepia" + std::to_string(shown_hint_))->show();
        }
    }
}

void ExpeditionMenu::_on_expedition_summary_button_pressed() {
    sfx_of(*this).play_button_pressed(summary_button_);
    auto panel = std::make_unique<ExpeditionSummaryV2>();
    // Setup needs the panel while this method still owns it; after the move the local pointer is
    // empty.
    panel->setup(master_);
    master_->spawn_to_top_ui_layer(std::move(panel));
}

void ExpeditionMenu::_on_show_debug_button_pressed() {
    // The count stops at the limit, so further presses do nothing. The press that reaches the
    // limit reveals the debug button, which stays revealed for as long as this screen exists.
    if (show_debug_button_press_count >= kShowDebugPresses) {
        return;
    }
    if (++show_debug_button_press_count == kShowDebugPresses) {
        enable_debug_button_->show();
    }
}

void ExpeditionMenu::_on_enable_debug_button_pressed() {
    sfx_of(*this).play_button_pressed(enable_debug_button_);
    results_->hide();
    debug_buttons_->show();
}

void ExpeditionMenu::_on_disable_debug_button_pressed() {
    debug_buttons_->hide();
    results_->show();
}

void ExpeditionMenu::_on_time_stats_button_pressed() {
    const PlayerData& data = record();
    const int64_t left = master_timer ? master_timer->get_actual_time() : 0;
    // Minutes are whole and rounded down: with 600 seconds in total and 250 left, 350 / 60 gives
    // 5. Without a timer the time left counts as 0, so the full length is reported as passed.
    std::cout << "Expedition seconds left: " << left
              << ", minutes passed: " << (data.actual_time_left - left) / 60 << std::endl;
}

}  // namespace gleam
