/*
 * Arranges one stat panel per stat in two columns and repaints them from the player's record. The
 * constructor creates the panels and stores each under its stat's numeric value, and the refresh
 * methods use that index to hand every panel a freshly computed look. Nothing is cached from the
 * record, so a change shows only after a refresh.
 */
#include "game/menu/attributes_and_traits_node.h"

#include "game/menu/menu_layout.h"
#include "game/menu/stat_panel.h"
#include "game/menu/stat_panel_rules.h"

namespace gleam {

namespace {

constexpr double kColumnGap = 12.0;
constexpr double kRowGap = 10.0;

}  // namespace

AttributesAndTraitsNode::AttributesAndTraitsNode() : Group("AttributesAndTraitsNode") {
    set_rect(menu_layout::kUpperArea);
    // Centres the pair of columns: what the two panels and the gap leave over is split evenly.
    const double left = (size().x - 2.0 * StatPanel::kSize.x - kColumnGap) / 2.0;
    int attribute_row = 0;
    int trait_row = 0;
    for (Stat stat : kAllStats) {
        const bool attribute = is_attribute(stat);
        // Each column counts its own rows, so the stats of the two groups may be mixed in
        // kAllStats. Only the order within a group decides the row.
        const int row = attribute ? attribute_row++ : trait_row++;
        auto* panel = make_child<StatPanel>(stat);
        panel->set_position({left + (attribute ? 0.0 : StatPanel::kSize.x + kColumnGap),
                             row * (StatPanel::kSize.y + kRowGap)});
        // Stat values must stay within 0 to kAllStats.size() - 1, as they index the array
        // directly.
        panels_[static_cast<size_t>(stat)] = panel;
    }
}

void AttributesAndTraitsNode::refresh_all(const PlayerData& record) {
    refresh_attributes(record);
    refresh_traits(record);
}

void AttributesAndTraitsNode::refresh_attributes(const PlayerData& record) {
    for (Stat stat : kAllStats) {
        if (is_attribute(stat)) {
            panel(stat)->show_look(stat_panel_look(record, stat));
        }
    }
}

void AttributesAndTraitsNode::refresh_traits(const PlayerData& record) {
    for (Stat stat : kAllStats) {
        if (!is_attribute(stat)) {
            panel(stat)->show_look(stat_panel_look(record, stat));
        }
    }
}

}  // namespace gleam
