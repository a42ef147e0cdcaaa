/*
 * Builds and fills the panel that reports how the last expedition went. setup() takes a copy of
 * the stored summary and keeps a pointer to the player's record, and it has to run before the
 * panel enters the tree. _ready() then calls build(), which creates named and mostly empty
 * widgets, and update_panel(), which looks those widgets up by name and writes the figures into
 * them. The names are therefore the link between the two methods, and renaming a widget in one
 * means renaming it in the other.
 */
#include "game/expedition/expedition_summary_v2.h"

#include <cmath>

#include "engine/ui/box_container.h"
#include "engine/ui/label.h"
#include "engine/ui/rich_text_label.h"
#include "engine/ui/scroll_container.h"
#include "engine/ui/texture_button.h"
#include "engine/ui/texture_rect.h"
#include "engine/world/world.h"
#include "game/art/palette.h"
#include "game/art/picture_button.h"
#include "game/core/master_node.h"
#include "game/core/services.h"
#include "game/core/sfx_manager.h"

namespace gleam {

namespace {

// The panel covers x 60 to 1020 and y 300 to 1620. Its children are placed relative to its own
// corner, which is why build() works only with the size.
constexpr Rect2 kPanelRect{{60.0, 300.0}, {960.0, 1320.0}};
constexpr int kIconSize = 150;
constexpr int kSummaryIconSize = 110;

// Puts an inline picture tag in front of a value: HEART_ICON at size 150 with the value 12 gives
// "[img=150]HEART_ICON[/img] : 12". Only the rich labels are given such text.
std::string icon_line(const char* icon, int size, const std::string& value) {
    return "[img=" + std::to_string(size) + "]" + icon + "[/img] : " + value;
}

}  // namespace

std::string summary_number(double amount, NumberNotation notation) {
    return numberize(amount, notation, 1);
}

ExpeditionSummaryV2::ExpeditionSummaryV2() : Panel("ExpeditionSummaryV2") {
    set_rect(kPanelRect);
    style().fill = pal::with_alpha(pal::UI_PANEL, 0.97f);
    style().border = pal::GOLD_DARK;
    style().highlight = pal::with_alpha(pal::GOLD_LIGHT, 0.3f);
    style().border_width = 6.0;
}

// The summary is copied, so later changes to the stored one don't reach an open panel, while the
// record is only pointed to and must outlive the panel. A player without a previous expedition
// gets a default-constructed summary.
void ExpeditionSummaryV2::setup(MasterNode* parent) {
    record = &parent->player_data;
    summary_data = parent->player_data.previous_expedition_summary.value_or(ExpeditionSummary{});
}

// The label starts without text; update_panel() finds it again by the name given here.
RichTextLabel* ExpeditionSummaryV2::add_rich(const std::string& name, Rect2 rect) {
    auto* label = make_child<RichTextLabel>(name);
    label->set_rect(rect);
    label->set_font_size(52);
    label->set_color(pal::WHITE);
    return label;
}

Label* ExpeditionSummaryV2::add_plain(const std::string& name, Rect2 rect, int font_size) {
    auto* label = make_child<Label>(name);
    label->set_rect(rect);
    label->set_font_size(font_size);
    label->set_color(pal::WHITE);
    return label;
}

void ExpeditionSummaryV2::build() {
    auto* title = add_plain("TitleLabel", {{0.0, 24.0}, {kPanelRect.size.x, 72.0}}, 56);
    title->set_text("Previous Expedition");
    title->set_bold(true);
    title->set_color(pal::GOLD_LIGHT);
    title->set_align(HAlign::Center);

    World& w = world();
    // Both result icons occupy the same rectangle, so just one may be visible. The panel starts
    // out as passed, and update_panel() swaps them after a defeat.
    auto* passed = make_child<TextureRect>("PassedIcon", w.image("PASSED_ICON"));
    passed->set_rect({{40.0, 16.0}, {96.0, 96.0}});
    auto* failed = make_child<TextureRect>("FailedIcon", w.image("FAILED_ICON"));
    failed->set_rect({{40.0, 16.0}, {96.0, 96.0}});
    failed->hide();

    auto* close = add_picture_button(*this, "CloseButton", "X_30_BUTTON",
                                     {{kPanelRect.size.x - 150.0, 8.0}, {132.0, 144.0}});
    // The sound is requested first, because the lookup goes through this panel and exit_button()
    // gives the panel up.
    close->pressed.connect(this, [this, close] {
        sfx_of(*this).play_button_pressed(close);
        exit_button();
    });
    close->close_on_escape();

    // Half the panel width, 480. Left cells run from x 40 to 480 and right cells from 480 to 920,
    // which leaves 40 free at either edge.
    const double col = kPanelRect.size.x / 2.0;
    add_rich("HealthLabel", {{40.0, 150.0}, {col - 40.0, 160.0}});
    add_rich("EnduranceLabel", {{col, 150.0}, {col - 40.0, 160.0}});
    add_rich("PowerLabel", {{40.0, 320.0}, {col - 40.0, 160.0}});
    add_rich("LuckLabel", {{col, 320.0}, {col - 40.0, 160.0}});
    add_rich("GateLabel", {{40.0, 490.0}, {col - 40.0, 160.0}});
    // Stays hidden, as GateLabel shows the same number with its icon, but it must exist because
    // update_panel() writes to it too.
    add_plain("KeyItemLabel", {{col, 490.0}, {col - 40.0, 160.0}}, 48)->hide();

    add_rich("GoldLabel", {{40.0, 660.0}, {col - 40.0, 120.0}});
    add_rich("ExperienceLabel", {{col, 660.0}, {col - 40.0, 120.0}});
    add_rich("InsightLabel", {{40.0, 790.0}, {col - 40.0, 120.0}});
    // Hidden text-only twins of the three currency labels. Their tiny rectangle doesn't matter
    // while they are hidden, but update_panel() looks each of them up.
    for (const char* name : {"GoldAmountLabel", "ExperienceAmountLabel", "InsightAmountLabel"}) {
        add_plain(name, {{0.0, 0.0}, {10.0, 10.0}}, 40)->hide();
    }
    add_plain("MobsLabel", {{col, 790.0}, {col - 40.0, 60.0}}, 44);
    add_plain("BossesLabel", {{col, 850.0}, {col - 40.0, 60.0}}, 44);

    auto* heading =
        add_plain("ItemsHeading", {{40.0, 930.0}, {kPanelRect.size.x - 80.0, 60.0}}, 44);
    heading->set_text("Items found:");
    heading->set_color(pal::GOLD_LIGHT);
    auto* scroll = make_child<ScrollContainer>("ItemScroll");
    scroll->set_rect({{40.0, 995.0}, {kPanelRect.size.x - 80.0, 295.0}});
    auto* list = scroll->make_child<VBoxContainer>("ItemList");
    list->set_size({kPanelRect.size.x - 80.0, 0.0});
    list->set_separation(6.0);
}

void ExpeditionSummaryV2::_ready() {
    // The widgets have to exist before update_panel() searches for them.
    build();
    update_panel();
}

void ExpeditionSummaryV2::update_panel() {
    auto rich = [this](const char* name) { return find_as<RichTextLabel>(name); };
    auto plain = [this](const char* name) { return find_as<Label>(name); };
    const auto n = [](int64_t v) { return std::to_string(v); };

    rich("HealthLabel")
        ->set_text(icon_line("HEART_ICON", kIconSize, n(summary_data.expedition_health)));
    rich("EnduranceLabel")
        ->set_text(icon_line("ENDURANCE_ICON", kIconSize, n(summary_data.expedition_endurance)));
    rich("PowerLabel")
        ->set_text(icon_line("POWER_ICON", kIconSize, n(summary_data.expedition_power)));
    rich("LuckLabel")->set_text(icon_line("LUCK_ICON", kIconSize, n(summary_data.expedition_luck)));

    // The gate number comes from the live record and not from the copied summary, so it is the
    // player's current value even if it changed after that expedition.
    const std::string gates = n(record ? record->latest_gate_opened : 0);
    plain("KeyItemLabel")->set_text(" : " + gates);
    rich("GateLabel")->set_text(icon_line("KEY_ITEMS_ICON", kIconSize, gates));

    plain("MobsLabel")->set_text("Mobs defeated: " + n(summary_data.monsters_defeated));
    plain("BossesLabel")->set_text("Bosses defeated: " + n(summary_data.bosses_defeated));

    struct Currency {
        const char* rich;
        const char* plain;
        const char* icon;
        int64_t amount;
    };
    // Each row ties a visible label, its hidden twin and an icon to one amount. A further currency
    // needs a row here and both labels in build().
    const Currency currencies[] = {
        {"GoldLabel", "GoldAmountLabel", "CURRENCY_GOLD_ICON", summary_data.gained_gold},
        {"ExperienceLabel", "ExperienceAmountLabel", "CURRENCY_XP_ICON",
         summary_data.gained_experience},
        {"InsightLabel", "InsightAmountLabel", "CURRENCY_INSIGHT_ICON",
         summary_data.gained_insight},
    };
    for (const Currency& c : currencies) {
        // Formatted once so that both labels agree, in the notation the player's record asks for.
        // This reads through the record, which setup() must have set.
        const std::string amount =
            summary_number(static_cast<double>(c.amount), number_notation_of(*record));
        plain(c.plain)->set_text(" : " + amount);
        rich(c.rich)->set_text(icon_line(c.icon, kSummaryIconSize, amount));
    }

    // An empty defeated_by means the expedition was survived, and the icons then stay as build()
    // left them.
    if (!summary_data.defeated_by.empty()) {
        find_as<TextureRect>("PassedIcon")->hide();
        find_as<TextureRect>("FailedIcon")->show();
    }

    Node* list = find("ItemScroll/ItemList");
    for (const auto& [key, item] : summary_data.items_found) {
        // A find of three Wood becomes the row "   - Wood x3". With nothing found the loop adds no
        // rows and the heading stands over an empty list.
        auto* row = list->make_child<Label>(
            "ItemRow", "   - " + key + " x" + std::to_string(item_quantity(item)) + "\n");
        row->set_font_size(40);
        row->set_color(pal::WHITE);
        // Only the height is fixed. Five rows of 52 with four gaps of 6 need 284 of the scroll
        // area's 295, so longer lists have to be scrolled.
        row->set_custom_minimum_size({0.0, 52.0});
    }
}

void ExpeditionSummaryV2::exit_button() {
    queue_free();
}

}  // namespace gleam
