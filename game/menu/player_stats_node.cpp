/*
 * Builds the statistics list once and afterwards rewrites only its texts. The constructor asks
 * player_stats_rows for the rows of a fresh record to learn their names and order, and
 * update_stats_panel matches labels to new rows by those same names. The panel starts hidden, and
 * its labels stay blank until the first update.
 */
#include "game/menu/player_stats_node.h"

#include "engine/ui/box_container.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_container.h"
#include "game/art/palette.h"
#include "game/data/player_data.h"
#include "game/menu/menu_layout.h"
#include "game/menu/menu_panel_frame.h"
#include "game/menu/player_stats_rules.h"

namespace gleam {

namespace {

constexpr double kListTop = 88.0;
constexpr double kSideMargin = 40.0;
constexpr Vec2 kRowSize{1000.0 - 2.0 * kSideMargin, 58.0};

}  // namespace

PlayerStatsNode::PlayerStatsNode() : Panel("PlayerStatsNode") {
    dress_as_menu_panel(*this, menu_layout::kUpperArea, "Player Statistics");
    auto* frame = make_child<Panel>("PlayerStatsPanel");
    // On the 1080 x 814 area this comes to 1000 x 698: 40 at each side, 88 above for the title and
    // 28 below.
    frame->set_rect(
        {{kSideMargin, kListTop}, {size().x - 2.0 * kSideMargin, size().y - kListTop - 28.0}});
    frame->style().fill = pal::with_alpha(pal::UI_PANEL_DARK, 0.6f);
    frame->style().border = pal::OUTLINE;
    frame->style().border_width = 4.0;
    frame->set_mouse_filter(MouseFilter::Pass);

    auto* scroll = frame->make_child<ScrollContainer>("PlayerStatsScrollContainer");
    scroll->set_rect({{20.0, 12.0}, {frame->size().x - 40.0, frame->size().y - 24.0}});
    list_ = scroll->make_child<VBoxContainer>("PlayerStatsListContainer");
    list_->set_size({scroll->size().x, 0.0});
    list_->set_separation(4.0);
    // The rows are made once, with their final names; a refresh only rewrites their texts.
    PlayerData fresh;
    for (const PlayerStatsRow& row : player_stats_rows(fresh)) {
        auto* label = list_->make_child<Label>(std::string(row.node));
        label->set_custom_minimum_size({scroll->size().x, kRowSize.y});
        label->set_font_size(38);
        label->set_color(pal::WHITE);
        // Lets a drag that begins on a row scroll the list.
        label->set_mouse_filter(MouseFilter::Pass);
    }
    hide();
}

void PlayerStatsNode::update_stats_panel(const PlayerData& record) {
    for (const PlayerStatsRow& row : player_stats_rows(record)) {
        // Found by name, not by position; a row without a label of its name is skipped.
        if (auto* label = list_->find_as<Label>(std::string(row.node))) {
            label->set_text(row.text);
        }
    }
}

}  // namespace gleam
