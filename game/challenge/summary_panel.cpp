/*
 * Shows the result of a challenge run on a panel that slides down into view and rises again when
 * closed. The constructor builds the labels with both result groups hidden, setUp stores the
 * numbers, and _ready turns them into text, so setUp has to come before the panel is ready. The
 * end of the slide sets at_rest_, which lets a close through. Closing starts the screen transition
 * and, after the rise, runs the caller's callback.
 */
#include "game/challenge/summary_panel.h"

#include <cstdio>

#include "engine/tween.h"
#include "engine/ui/builders.h"
#include "engine/ui/button.h"
#include "engine/ui/texture_rect.h"
#include "engine/world/world.h"
#include "game/art/palette.h"
#include "game/camp/camp_effects.h"
#include "game/challenge/challenge_rules.h"
#include "game/challenge/challenge_ui.h"
#include "game/core/numberize.h"
#include "game/core/services.h"
#include "game/core/sfx_manager.h"
#include "game/core/utils.h"

namespace gleam {
namespace {

// Tall enough that at rest its close button lies below the target: a player still tapping the
// target as the time runs out must not dismiss the result unseen.
constexpr Vec2 kSize{880.0, 1300.0};
constexpr double kSlideTime = 0.5;
constexpr double kCloseRise = 150.0;
constexpr double kLine = 120.0;

}  // namespace

SummaryPanel::SummaryPanel() : Panel("SummaryPanel") {
    // The panel starts at y = -1300 - 40 = -1340, so its lower edge lies 40 above its parent's
    // origin.
    challenge_ui::dress_panel(*this, {{(kCanvasWidth - kSize.x) / 2.0, -kSize.y - 40.0}, kSize});
    add_label(*this, "TitleLabel", "Challenge Over", {{0.0, 40.0}, {kSize.x, 90.0}},
              {.size = 64, .color = pal::GOLD_LIGHT, .align = HAlign::Center, .bold = true});
    const double w = kSize.x - 80.0;
    add_label(*this, "TotalTime", "", {{40.0, 200.0}, {w, kLine}},
              {.size = 54, .color = challenge_ui::kTextColor, .align = HAlign::Center});
    add_label(*this, "TotalExp", "", {{40.0, 200.0 + kLine}, {w, kLine}},
              {.size = 54, .color = challenge_ui::kTextColor, .align = HAlign::Center});
    add_label(*this, "TotalTaps", "", {{40.0, 200.0 + 2 * kLine}, {w, kLine}},
              {.size = 54, .color = challenge_ui::kTextColor, .align = HAlign::Center});

    // This group spans 640 to 960 and Regular spans 680 to 920, so they overlap; _ready shows just
    // one of them.
    auto* best = add_group(*this, "Highscore", {{40.0, 640.0}, {w, 320.0}});
    add_label(*best, "Title", "NEW BEST!", {{0.0, 0.0}, {w, 100.0}},
              {.size = 72, .color = pal::GOLD_LIGHT, .align = HAlign::Center, .bold = true});
    add_label(*best, "Caption", "Level reached", {{0.0, 100.0}, {w, 70.0}},
              {.size = 44, .color = pal::METAL_LIGHT, .align = HAlign::Center});
    add_label(*best, "Num", "", {{0.0, 170.0}, {w, 150.0}},
              {.size = 140, .color = pal::WHITE, .align = HAlign::Center, .bold = true});
    best->hide();

    auto* regular = add_group(*this, "Regular", {{40.0, 680.0}, {w, 240.0}});
    add_label(*regular, "Reached", "", {{0.0, 0.0}, {w, 70.0}},
              {.size = 44, .color = pal::METAL_LIGHT, .align = HAlign::Center});
    add_label(*regular, "Label", "", {{0.0, 70.0}, {w, 170.0}},
              {.size = 64, .color = pal::GOLD_LIGHT, .align = HAlign::Center, .bold = true});
    regular->hide();

    // The button spans 1130 to 1250 within the panel, which is 1351 to 1471 on the canvas once the
    // panel rests at kShownY.
    close_button_ = challenge_ui::text_button(*this, "CloseButton", "Back to Camp",
                                              {{(kSize.x - 520.0) / 2.0, 1130.0}, {520.0, 120.0}});
    close_button_->pressed.connect(this, [this] { _on_close_button_pressed(); });
    close_button_->close_on_escape();
    // Presses pass through the button while it slides in over the target.
    close_button_->set_mouse_filter(MouseFilter::Ignore);
}

// Only stores values: after _ready a further call changes no label, though a new callback would
// still be used on closing.
void SummaryPanel::setUp(const Setup& setup) {
    time = setup.timeElapsed;
    total_exp = setup.total_xp;
    taps = setup.total_taps;
    score = setup.expedition_score;
    saved_highscore = setup.prev_highscore;
    // Strictly greater, so reaching 40 again after a best of 40 is not a new best and gets the
    // regular text.
    wasHighscore = score > saved_highscore;
    currency_type = setup.currency;
    limitReached = setup.limitReached;
    custom_callable = setup.myCallable;
}

void SummaryPanel::_ready() {
    // Kept as the base for the closing rise, which ends kCloseRise above this height.
    startingPosition = position();
    // The panel is its run's child; the run may sit anywhere on the canvas.
    double shown = kShownY - (global_transform().origin.y - position().y);
    // The goal is in the parent's coordinates: with the parent at y = 100 it is 221 - 100 = 121,
    // which puts the panel at 221 on the canvas.
    Tween* slide = create_tween();
    slide
        ->tween_property<double>([this] { return position().y; },
                                 [this](double y) {
                                     set_position({position().x, y});
                                 },
                                 shown, kSlideTime)
        .set_trans(Trans::Cubic)
        .set_ease(Ease::Out);
    // Only now does the button take presses. The flag is needed as well as the mouse filter,
    // because Escape does not go through the mouse.
    slide->tween_callback([this] {
        at_rest_ = true;
        close_button_->set_mouse_filter(MouseFilter::Stop);
    });

    find_as<Label>("TotalTime")
        ->set_text("Total Time: " + challenge_rules::format_time_label(time));
    // The currency text brings its own colon and space: the default gives "Total GOLD: " and then
    // the amount.
    find_as<Label>("TotalExp")
        ->set_text("Total " + currency_type + real_to_display_text(total_exp));
    find_as<Label>("TotalTaps")->set_text("Total Taps: " + std::to_string(taps));
    if (wasHighscore) {
        find_as<Control>("Highscore")->show();
        find_as<Label>("Highscore/Num")->set_text(std::to_string(score));
        auto* confetti = make_child<Confetti>();
        confetti->set_position({kSize.x / 2.0, 660.0});
        confetti->setup(6.0, 60);
    } else {
        find_as<Control>("Regular")->show();
        find_as<Label>("Regular/Reached")->set_text("Level reached: " + std::to_string(score));
        find_as<Label>("Regular/Label")
            ->set_text(challenge_rules::summary_regular_text(score, saved_highscore, limitReached));
    }
}

void SummaryPanel::_on_close_button_pressed() {
    // Closing twice would switch back to the camp and at once into a new run; Escape during the
    // slide-in would close a result nobody has read.
    if (closing_ || !at_rest_) {
        return;
    }
    // Set before the sound and the tween start, so a second call during the rise is turned away.
    closing_ = true;
    close_button_->set_disabled(true);
    sfx_of(*this).play_button_pressed(close_button_);
    Utils& utils = utils_of(*this);
    // The second transition call is made from the first one's callback. That callback captures the
    // Utils and not the panel, so it does not need the panel to be alive still.
    utils.spawn_transition_screen(true, [&utils] { utils.spawn_transition_screen(false); });
    Tween* rise = create_tween();
    rise->tween_property<double>([this] { return position().y; },
                                 [this](double y) {
                                     set_position({position().x, y});
                                 },
                                 startingPosition.y - kCloseRise, kSlideTime)
        .set_trans(Trans::Cubic)
        .set_ease(Ease::Out);
    // The caller's action waits for the end of the half-second rise. An unset one is skipped,
    // since calling an empty std::function throws.
    rise->tween_callback([this] {
        if (custom_callable) {
            custom_callable();
        }
    });
}

}  // namespace gleam
