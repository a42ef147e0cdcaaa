/*
 * Sets up, launches and retires one floating number. A setup call must come before the node is
 * added, because entering the tree reads the scale, side and position to fix the launch. From then
 * on each frame moves the label, pulls it down and fades it until it is freed.
 */
#include "game/camp/damage_label.h"

#include "engine/ui/label.h"
#include "engine/world/world.h"
#include "game/camp/tap_rules.h"
#include "game/core/numberize.h"

namespace gleam {
namespace {

constexpr Vec2 kDamageBox{260.0, 90.0};
constexpr Color kPlain{1.0f, 1.0f, 1.0f, 1.0f};
constexpr Color kCritical{1.0f, 0.82f, 0.18f, 1.0f};

}  // namespace

DamageLabel::DamageLabel() : Node2D("DamageLabel") {
    label_ = make_child<Label>("Label");
    label_->set_rect({{-kDamageBox.x / 2.0, -kDamageBox.y / 2.0}, kDamageBox});
    label_->set_align(HAlign::Center);
    label_->set_font_size(54);
    label_->set_bold(true);
}

void DamageLabel::setup(double lbl, bool dir, bool critical) {
    apply(real_to_display_text(lbl), lbl, dir, critical);
}

// The text comes from the integer itself, so large values keep every digit; the double only feeds
// the scale.
void DamageLabel::setup_whole(int64_t lbl, bool dir, bool critical) {
    apply(std::to_string(lbl), static_cast<double>(lbl), dir, critical);
}

void DamageLabel::apply(const std::string& text, double amount, bool dir, bool critical) {
    scale_ = tap_rules::damage_label_scale(amount);
    dir_left_ = dir;
    critical_ = critical;
    // The critical look: hot gold and a touch larger type, so a lucky hit reads at a glance.
    label_->set_text(critical ? text + "!" : text);
    label_->set_color(critical ? kCritical : kPlain);
    label_->set_font_size(critical ? 64 : 54);
}

void DamageLabel::_enter_tree() {
    // The fall limit is relative to where the label enters, so its position has to be set before
    // it is added.
    limit_ = position().y + kFallBelowStart;
    set_scale({scale_, scale_});
    Random& rng = world().random();
    double side = dir_left_ ? rng.randf_range(-kSideSpeed, 0.0) : rng.randf_range(0.0, kSideSpeed);
    velocity_ = {side, kLaunchSpeed};
    set_process(true);
}

void DamageLabel::_process(double delta) {
    set_position(position() + velocity_ * delta);
    // Gravity is added once per frame without delta. From -400 in steps of 7 the speed turns
    // positive on the 58th frame, which is when the ordinary fade begins.
    velocity_.y += kGravityPerFrame;
    if (quick_fade_) {
        set_alpha(std::max(0.0, alpha() - kQuickFadePerSecond * delta));
    } else if (velocity_.y > 0.0) {
        set_alpha(std::max(0.0, alpha() - kFadePerSecond * delta));
    }
    // An ordinary label goes only by falling to the limit; a hurried one also goes as soon as it
    // is invisible.
    if (position().y >= limit_ || (quick_fade_ && alpha() <= 0.0)) {
        queue_free();
    }
}

}  // namespace gleam
