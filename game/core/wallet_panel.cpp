/*
 * Draws the bottom bar as three equal slots, with several labels stacked in each slot and shown or
 * hidden as the mode changes. The constructor creates all the labels once, and the update methods
 * set text and switch visibility. Setting text does not resize it: layout later refits each
 * visible label whose text has changed. Currency amounts follow the record's number notation,
 * which the bar can read only while it is in the tree, so it should be added before it is filled.
 */
#include "game/core/wallet_panel.h"

#include "engine/canvas/animation_player.h"
#include "engine/text/text_cache.h"
#include "engine/ui/rich_text_label.h"
#include "engine/world/world.h"
#include "game/art/ui_art.h"
#include "game/core/numberize.h"
#include "game/core/services.h"
#include "game/core/utils.h"
#include "game/data/player_data.h"

namespace gleam {

namespace {

constexpr const char* kExperienceIcon = "CURRENCY_XP_ICON";
constexpr const char* kGoldIcon = "CURRENCY_GOLD_ICON";
constexpr const char* kInsightIcon = "CURRENCY_INSIGHT_ICON";
constexpr int kFontSize = 46;
// Long amounts ("2500.00Q", "-5000.00") shrink their text to stay on one line; never below this.
constexpr int kMinFontSize = 28;
constexpr double kSideMargin = 18.0;
// (1080 - 36) / 3 = 348, so the slots start at x = 18, 366 and 714.
constexpr double kSlotWidth = (WalletPanel::kBarRect.size.x - 2.0 * kSideMargin) / 3.0;
constexpr double kSlotPadding = 8.0;

std::string currency_text(const char* icon, double amount, NumberNotation notation) {
    return std::string("[center][img=150]") + icon + "[/img] : " + numberize(amount, notation);
}

std::string centred(const std::string& text) {
    return "[center]" + text;
}

}  // namespace

// The bar belongs to the shared services, which know the record whose setting it follows.
NumberNotation WalletPanel::notation() const {
    // utils_of is asked only inside the tree; elsewhere, or without a record, suffixes are used.
    const PlayerData* record = is_inside_tree() ? utils_of(*this).current_record() : nullptr;
    return record ? number_notation_of(*record) : NumberNotation::suffixes;
}

WalletPanel::WalletPanel() : Panel("WalletPanel") {
    set_rect(kBarRect);
    // The bar only shows numbers: taps on it still reach the camp below.
    set_mouse_filter(MouseFilter::Ignore);
    style().fill = Color{0.10f, 0.08f, 0.13f, 0.88f};

    LeftLabel = add_slot_label("LeftLabel", 0, true);
    MidLabel = add_slot_label("MidLabel", 1, true);
    RightLabel = add_slot_label("RightLabel", 2, true);
    RightLabel_C2 = add_slot_label("RightLabel_C2", 2, false);
    LeftLabel_CM = add_slot_label("LeftLabel_CM", 0, false);
    MidLabel_CM = add_slot_label("MidLabel_CM", 1, false);
    RightLabel_CM = add_slot_label("RightLabel_CM", 2, false);
    // Scaling works around the pivot, so the centre keeps the pulse in place. The size is already
    // known here because add_slot_label has set the rect.
    MidLabel_CM->set_pivot_offset(MidLabel_CM->size() * 0.5);

    animation_player = make_child<AnimationPlayer>("AnimationPlayer");
    add_mid_pulse();
}

// Labels with the same slot number overlap, so only one of them should be shown at a time.
RichTextLabel* WalletPanel::add_slot_label(const char* name, int slot, bool shown) {
    auto* label = make_child<RichTextLabel>(name);
    label->set_rect({{kSideMargin + kSlotWidth * slot, 0.0}, {kSlotWidth, kBarRect.size.y}});
    label->set_font_size(kFontSize);
    label->set_visible(shown);
    return label;
}

void WalletPanel::add_mid_pulse() {
    // The time swells and flushes red for a moment: a heartbeat for the last seconds of a run.
    RichTextLabel* label = MidLabel_CM;
    Animation pulse;
    pulse.name = "MidPulse";
    pulse.length = 0.5;
    // Keys pair a time with a value: the scale rises to 1.3 at 0.15 s and is back at 1 at the end.
    // The lambdas may hold the raw label because it and the player are both children of this
    // panel.
    pulse.track(
        [label](double s) {
            label->set_scale({s, s});
        },
        {{0.0, 1.0}, {0.15, 1.3}, {0.5, 1.0}});
    pulse.track(
        [label](double v) {
            auto f = static_cast<float>(v);
            label->set_modulate({1.0f, f, f, 1.0f});
        },
        {{0.0, 1.0}, {0.15, 0.35}, {0.5, 1.0}});
    animation_player->add_animation(std::move(pulse));
}

void WalletPanel::_enter_tree() {
    if (ImageRef frame = world().image("PANEL")) {
        set_texture(std::move(frame), kPanelSliceBorder);
    }
}

void WalletPanel::layout(TextCache& text) {
    for (RichTextLabel* label : {LeftLabel, MidLabel, RightLabel, RightLabel_C2, LeftLabel_CM,
                                 MidLabel_CM, RightLabel_CM}) {
        // A hidden label whose text has changed is fitted on the first layout after it is shown.
        if (label->is_visible()) {
            fit_to_slot(*label, text);
        }
    }
}

void WalletPanel::fit_to_slot(RichTextLabel& label, TextCache& text) {
    std::string& fitted = fitted_[&label];
    if (fitted == label.text()) {
        return;
    }
    fitted = label.text();
    auto width_at = [&](int size) {
        // Measuring changes the label's font size as a side effect, so a size that fits is already
        // applied.
        label.set_font_size(size);
        double width = 0.0;
        for (const RichSpan& span : label.spans()) {
            width += span.kind == RichSpan::Kind::Image ? span.image_size.x
                                                        : text.measure(span.text, span.font).x;
        }
        return width;
    };
    const double room = kSlotWidth - kSlotPadding;
    // Starting from full size each time lets the text grow back when a long amount gives way to a
    // short one; the room is 348 - 8 = 340.
    int size = kFontSize;
    while (size > kMinFontSize && width_at(size) > room) {
        --size;
    }
}

void WalletPanel::update_all_labels(const PlayerData& record) {
    update_exp(record.experience);
    update_gold(record.gold);
    RightLabel->show();
    RightLabel->set_text(
        currency_text(kInsightIcon, static_cast<double>(record.insight), notation()));
}

void WalletPanel::update_exp(double amount) {
    LeftLabel->set_text(currency_text(kExperienceIcon, amount, notation()));
}

void WalletPanel::update_gold(double amount) {
    MidLabel->set_text(currency_text(kGoldIcon, amount, notation()));
}

void WalletPanel::update_auto_exp_range(const AutoRange& range, bool is_gold) {
    RightLabel->hide();
    RightLabel_C2->show();
    RightLabel_C2->set_text(centred(real_to_display_text(range.low) + "-" +
                                    real_to_display_text(range.high) + " [img=72]" +
                                    (is_gold ? kGoldIcon : kExperienceIcon) + "[/img]/S"));
}

void WalletPanel::change_gold_color(Color color) {
    // The tint stays until the next call, so pass white to remove it.
    MidLabel->set_modulate(color);
}

void WalletPanel::change_exp_color(Color color) {
    LeftLabel->set_modulate(color);
}

void WalletPanel::update_stage(int64_t level) {
    LeftLabel->hide();
    // The third slot's range label is hidden here because update_taps hides only RightLabel.
    RightLabel_C2->hide();
    LeftLabel_CM->show();
    LeftLabel_CM->set_text(centred("Level: " + std::to_string(level)));
}

void WalletPanel::update_time(const std::string& text) {
    MidLabel->hide();
    MidLabel_CM->show();
    MidLabel_CM->set_text(centred(text));
}

void WalletPanel::update_taps(int64_t taps) {
    RightLabel->hide();
    RightLabel_CM->show();
    RightLabel_CM->set_text(centred("Taps: " + std::to_string(taps)));
}

void WalletPanel::midPulse() {
    // Has a visible effect only after update_time has shown MidLabel_CM.
    animation_player->play("MidPulse");
}

}  // namespace gleam
