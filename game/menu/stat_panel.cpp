/*
 * Draws one stat's panel and repaints it on request. The constructor builds the child nodes and
 * their fixed layout, _enter_tree gives the pictures their images, and show_look copies a finished
 * StatPanelLook onto the nodes. What to show is decided in the look, so no price or gate is
 * checked here. The two price buttons share one place, and the look chooses which of them is
 * visible.
 */
#include "game/menu/stat_panel.h"

#include <string>

#include "engine/ui/builders.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/progress_bar.h"
#include "engine/ui/rich_text_label.h"
#include "engine/ui/texture_rect.h"
#include "engine/world/world.h"
#include "game/art/palette.h"
#include "game/menu/stat_panel_rules.h"

namespace gleam {

namespace {

// These places are in the panel's own coordinates, within its 518 by 196 size. The info area ends
// at x = 6 + 212 = 218 and the price area starts at 222, so a press on one does not land on the
// other.
constexpr Rect2 kTitleRect{{14.0, 6.0}, {206.0, 44.0}};
constexpr Rect2 kIconRect{{14.0, 54.0}, {84.0, 84.0}};
// Overlaps the lower right corner of the stat's picture, which ends at (98, 138), so the lock has
// to be made after the picture to lie on top of it.
constexpr Rect2 kLockRect{{62.0, 92.0}, {52.0, 52.0}};
constexpr Rect2 kLevelRect{{112.0, 50.0}, {98.0, 92.0}};
constexpr Rect2 kPriceRect{{222.0, 10.0}, {286.0, 136.0}};
constexpr Rect2 kBarRect{{14.0, 154.0}, {494.0, 28.0}};
constexpr Rect2 kInfoRect{{6.0, 4.0}, {212.0, 144.0}};
constexpr Rect2 kInfoMarkRect{{96.0, 108.0}, {26.0, 36.0}};

constexpr Color kTitleColor = pal::GOLD_LIGHT;
// A price out of reach is shown muted by a darker face, not by faint text: the number must still
// read (grey on the wooden face did not).
constexpr Color kOutOfReach{0.9f, 0.87f, 0.84f, 0.92f};
constexpr Color kOutOfReachFace{0.55f, 0.55f, 0.6f, 1.0f};
constexpr Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};

// Five-digit prices ("20.70K") take a smaller size so the line never wraps under its icon.
constexpr int kPriceFontSize = 36;
constexpr int kLongPriceFontSize = 31;
// Compared with the raw price, not with the length of the abbreviated text.
constexpr int64_t kLongPrice = 10'000;

BoxStyle price_button_style() {
    BoxStyle style;
    style.fill = pal::WOOD;
    style.border = pal::OUTLINE;
    style.highlight = pal::with_alpha(pal::GOLD_LIGHT, 0.35f);
    style.border_width = 6.0;
    style.shadow = 6.0;
    return style;
}

}  // namespace

// The stat is fixed for the panel's life. Children made later draw over earlier ones, so the order
// of the calls below is part of the look.
StatPanel::StatPanel(Stat stat) : Panel(stat_title(stat) + "StatPanel"), stat_(stat) {
    set_size(kSize);
    style().fill = pal::with_alpha(pal::UI_PANEL, 0.92f);
    style().border = pal::OUTLINE;
    style().highlight = pal::with_alpha(pal::UI_PANEL_LIGHT, 0.5f);
    style().border_width = 5.0;
    set_mouse_filter(MouseFilter::Pass);

    // Starts the name of the nodes made directly under this panel, so those of two stats differ:
    // health gives "HealthInfoButton" and "HealthIcon".
    const std::string prefix = stat_title(stat);
    // Below everything else of the panel, so the labels and pictures draw over its flat face.
    info_button_ = make_child<Button>(prefix + "InfoButton");
    info_button_->set_rect(kInfoRect);
    info_button_->style().fill = Color{0.0f, 0.0f, 0.0f, 0.0f};
    info_button_->style().border_width = 0.0;
    info_button_->style().shadow = 0.0;
    info_button_->style().highlight = Color{0.0f, 0.0f, 0.0f, 0.0f};
    auto* mark = info_button_->make_child<Label>("InfoMark", "?");
    // The mark is a child of the info button, so its place is turned from panel to button
    // coordinates: (96, 108) - (6, 4) = (90, 104).
    mark->set_rect({kInfoMarkRect.position - kInfoRect.position, kInfoMarkRect.size});
    mark->set_font_size(26);
    mark->set_bold(true);
    mark->set_color(pal::with_alpha(kTitleColor, 0.8f));
    mark->set_align(HAlign::Center);

    auto* title = make_child<Label>(prefix + "TitleLabel", prefix);
    title->set_rect(kTitleRect);
    title->set_font_size(32);
    title->set_bold(true);
    title->set_color(kTitleColor);

    stat_icon_ = add_picture(*this, prefix + "Icon", kIconRect);

    level_label_ = make_child<Label>(prefix + "LevelLabel", "1");
    level_label_->set_rect(kLevelRect);
    level_label_->set_font_size(60);
    level_label_->set_bold(true);
    level_label_->set_align(HAlign::Center);

    lock_icon_ = add_picture(*this, prefix + "LockIcon", kLockRect);
    lock_icon_->hide();

    level_bar_ = make_child<ProgressBar>(prefix + "Progress");
    level_bar_->set_rect(kBarRect);
    level_bar_->set_range(0.0, kLevelBarMaximum);
    level_bar_->set_colors(pal::with_alpha(pal::UI_PANEL_DARK, 0.95f), pal::GRASS_LIGHT);

    experience_button_ = add_price_button(prefix + "ExperiencePriceButton", prefix + "PriceLabel",
                                          &experience_price_label_);
    // Lies exactly over the experience button, so it starts hidden; a look from stat_panel_look
    // shows one of the two and hides the other.
    insight_button_ = add_price_button(prefix + "InsightPriceButton", prefix + "InsightPriceLabel",
                                       &insight_price_label_);
    insight_button_->hide();
}

// Makes a price button with a rich text label that covers its whole face. The button is returned
// and the label is handed back through the pointer argument, so both members are set by one call.
Button* StatPanel::add_price_button(const std::string& name, const std::string& label_name,
                                    RichTextLabel** label) {
    auto* button = make_child<Button>(name);
    button->set_rect(kPriceRect);
    button->set_font_size(48);
    button->style() = price_button_style();
    auto* text = button->make_child<RichTextLabel>(label_name);
    text->set_rect({{0.0, 0.0}, kPriceRect.size});
    text->set_font_size(kPriceFontSize);
    *label = text;
    return button;
}

// The images come from world(), which the constructor does not touch; they are set when the panel
// enters the tree.
void StatPanel::_enter_tree() {
    stat_icon_->set_texture(world().image(stat_icon_picture(stat_)));
    lock_icon_->set_texture(world().image("LOCK_ICON"));
}

// The nodes keep their last settings, so visibility, tint, font size and the button's state are
// set on every call, whichever way they go. Otherwise a lock or a dimmed price from an earlier
// look would stay.
void StatPanel::show_look(const StatPanelLook& look) {
    level_label_->set_text(std::to_string(look.level));
    level_label_->show();
    lock_icon_->set_visible(look.lock_visible);

    experience_button_->set_visible(look.experience_button_visible);
    experience_button_->set_disabled(!look.experience_button_enabled);
    experience_price_label_->set_visible(look.experience_price_visible);
    // At the top there is no price left to show; the button says why it rests.
    experience_button_->set_text(look.experience_button_enabled ? "" : "MAX");
    if (look.experience_price_visible) {
        experience_price_label_->set_text(look.experience_price_text);
    }

    insight_button_->set_visible(look.insight_button_visible);
    if (look.insight_button_visible) {
        insight_price_label_->set_text(look.insight_price_text);
    }

    // A price of 9,999 keeps size 36 and 10,000 takes 31. Both labels get the size, since either
    // may be the one on show.
    const int font = look.offered_price >= kLongPrice ? kLongPriceFontSize : kPriceFontSize;
    experience_price_label_->set_font_size(font);
    insight_price_label_->set_font_size(font);

    const Color price_tint = look.price_out_of_reach ? kOutOfReach : kWhite;
    // The white tint in the other case restores the plain colours once the price can be paid
    // again.
    experience_price_label_->set_modulate(price_tint);
    insight_price_label_->set_modulate(price_tint);
    const Color face = look.price_out_of_reach ? kOutOfReachFace : kWhite;
    experience_button_->set_self_modulate(face);
    insight_button_->set_self_modulate(face);

    // The value is already scaled to the bar's range: level 30 gives 300 of 600, a half-full bar.
    level_bar_->set_value(look.bar_value);
}

}  // namespace gleam
