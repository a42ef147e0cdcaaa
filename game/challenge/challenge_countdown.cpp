/*
 * Shows the seconds it is given as a clock and keeps no time of its own: text, colours and beat
 * change only when `show_time` is called. The constructor builds the parts, and the icon gets its
 * picture on entering the tree.
 */
#include "game/challenge/challenge_countdown.h"

#include "engine/tween.h"
#include "engine/ui/builders.h"
#include "engine/ui/label.h"
#include "engine/ui/texture_rect.h"
#include "engine/world/world.h"
#include "game/art/palette.h"
#include "game/challenge/challenge_rules.h"

namespace gleam {
namespace {

constexpr double kBeatScale = 1.22;
constexpr Color kCalmText = pal::WHITE;
constexpr Color kUrgentText = pal::RED_LIGHT;

}  // namespace

ChallengeCountdown::ChallengeCountdown() : Panel("CountdownPanel") {
    set_rect(kRect);
    set_mouse_filter(MouseFilter::Ignore);
    // Scaling happens around the middle, so a beat grows evenly to all sides.
    set_pivot_offset(kRect.size * 0.5);
    style().fill = pal::with_alpha(pal::UI_PANEL_DARK, 0.92f);
    style().border = pal::GOLD_DARK;
    style().highlight = pal::with_alpha(pal::GOLD_LIGHT, 0.3f);
    icon_ = add_picture(*this, "icon", {{18.0, (kRect.size.y - 96.0) / 2.0}, {96.0, 96.0}}, nullptr,
                        Stretch::Scale);
    time_label_ = make_child<Label>("TimeLabel", "00:00");
    time_label_->set_rect({{110.0, 0.0}, {kRect.size.x - 126.0, kRect.size.y}});
    time_label_->set_font_size(84);
    time_label_->set_bold(true);
    time_label_->set_align(HAlign::Center);
    time_label_->set_color(kCalmText);
}

void ChallengeCountdown::_enter_tree() {
    icon_->set_texture(world().image("HOURGLASS_ICON"));
}

// Sets both states on each call, so a larger time turns the clock calm again. At 5 to 1 seconds it
// is red and beats; at 0 it stays red but still. Outside the tree the beat is skipped.
void ChallengeCountdown::show_time(int64_t seconds_left) {
    time_label_->set_text(challenge_rules::format_time_label(seconds_left));
    urgent_ = seconds_left <= challenge_rules::kUrgentSeconds;
    time_label_->set_color(urgent_ ? kUrgentText : kCalmText);
    style().border = urgent_ ? pal::RED : pal::GOLD_DARK;
    if (urgent_ && seconds_left > 0 && is_inside_tree()) {
        beat();
    }
}

// Swells and settles in 0.52 seconds, so with one call a second each beat ends before the next.
void ChallengeCountdown::beat() {
    Tween* tween = create_tween();
    auto get = [this] { return scale().x; };
    auto set = [this](double s) { set_scale({s, s}); };
    tween->tween_property<double>(get, set, kBeatScale, 0.12)
        .set_trans(Trans::Quad)
        .set_ease(Ease::Out);
    tween->tween_property<double>(get, set, 1.0, 0.4).set_trans(Trans::Sine).set_ease(Ease::Out);
}

}  // namespace gleam
