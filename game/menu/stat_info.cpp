/*
 * Builds the pop-up that explains one stat. The constructor makes the title, body text and close
 * button once and leaves the panel hidden; show_stat then rewrites both texts from the record and
 * shows it. The general sentence comes from stat_purpose, while the figures come from the effects
 * function the caller passes in, so no game formula is worked out here.
 */
#include "game/menu/stat_info.h"

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/art/palette.h"
#include "game/data/player_data.h"
#include "game/menu/menu_layout.h"
#include "game/menu/stat_panel_rules.h"

namespace gleam {

namespace {

constexpr Rect2 kPanelRect{{50.0, 420.0}, {980.0, 640.0}};
constexpr double kPad = 36.0;
constexpr Vec2 kInfoCloseSize{220.0, 84.0};

}  // namespace

// The switch has no default, so a value outside the enumerators falls through to the empty text at
// the end.
std::string_view stat_purpose(Stat stat) {
    switch (stat) {
        case Stat::health:
            return "Hit points on an expedition: every battle that goes badly takes some.";
        case Stat::endurance:
            return "How long an expedition lasts, one minute a point, and how long a challenge "
                   "run lasts.";
        case Stat::power:
            return "Strength in an expedition's battles, and the strength of a caught power-up.";
        case Stat::luck:
            return "The odds of power-ups and treasure chests in the Camp, and of finds on an "
                   "expedition.";
        case Stat::avarice:
            return "More gold: on expeditions, in chests, and in the reward for time away.";
        case Stat::awareness:
            return "The experience an expedition pays.";
        case Stat::collector:
            return "More items: on expeditions, in chests, and more targets to a rental.";
        case Stat::perception:
            return "The insight an expedition pays, and how long a caught power-up runs.";
    }
    return "";
}

StatInfoPanel::StatInfoPanel() : Panel("StatInfoPanel") {
    set_rect(kPanelRect);
    style().fill = pal::with_alpha(pal::UI_PANEL_DARK, 0.97f);
    style().border = pal::GOLD_DARK;
    style().highlight = pal::with_alpha(pal::GOLD_LIGHT, 0.3f);
    style().border_width = 6.0;

    title_ = make_child<Label>("TitleLabel");
    title_->set_rect({{kPad, 20.0}, {kPanelRect.size.x - 2.0 * kPad, 64.0}});
    title_->set_font_size(48);
    title_->set_bold(true);
    title_->set_color(pal::GOLD_LIGHT);
    title_->set_align(HAlign::Center);

    text_ = make_child<Label>("EffectsLabel");
    // The body fills the space between title and close button: its height is 640 - 96 - 84 - 40 =
    // 420, so it ends at 516. The button starts at 640 - 84 - 24 = 532, which leaves a gap of 16.
    text_->set_rect(
        {{kPad, 96.0},
         {kPanelRect.size.x - 2.0 * kPad, kPanelRect.size.y - 96.0 - kInfoCloseSize.y - 40.0}});
    text_->set_font_size(34);
    text_->set_color(pal::WHITE);
    text_->set_autowrap(true);
    text_->set_align(HAlign::Left, VAlign::Top);

    close_ = make_child<Button>("CloseButton", "Close");
    close_->set_rect({{(kPanelRect.size.x - kInfoCloseSize.x) / 2.0,
                       kPanelRect.size.y - kInfoCloseSize.y - 24.0},
                      kInfoCloseSize});
    close_->set_font_size(36);
    close_->pressed.connect(this, [this] { hide(); });
    set_escape_action([this] { hide(); });
    hide();
}

// The record is read during this call and not kept, so a level gained while the panel is open does
// not show until the next call.
void StatInfoPanel::show_stat(Stat stat, const PlayerData& record, const StatEffects& effects) {
    const int64_t level = record.level(stat);
    title_->set_text(stat_title(stat) + ", level " + std::to_string(level));
    std::string text(stat_purpose(stat));
    const bool top = level >= PlayerData::max_level;
    // An empty std::function throws when called, so without one the panel shows the purpose
    // sentence alone.
    if (effects) {
        for (const StatEffect& e : effects(stat, record)) {
            // With a now of "12" and a next of "13" at level 12 the line reads "12  >  13 at level
            // 13". At the top level the next value is left out, as there is no level to promise.
            text += "\n\n" + e.what + ":\n    " + e.now +
                    (top ? "  (the highest level)"
                         : "  >  " + e.next + " at level " + std::to_string(level + 1));
        }
    }
    text_->set_text(text);
    show();
}

}  // namespace gleam
