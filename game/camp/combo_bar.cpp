/*
 * Draws the combo: a fill bar with a flame and sparks, and a label beside it showing the boost.
 * build makes the nodes and has to run first, as the other methods use the pointers it stores.
 * After that follow runs each frame with the combo and its latest change, starts or stops the
 * effects when the flame changes, and moves the fill and the label's growth along. The combo
 * itself is only read here.
 */
#include "game/camp/combo_bar.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/canvas/animation_player.h"
#include "engine/canvas/particles.h"
#include "engine/ui/builders.h"
#include "engine/ui/label.h"
#include "engine/ui/progress_bar.h"
#include "engine/world/world.h"
#include "game/camp/combo_flame.h"

namespace gleam {
namespace {

constexpr Rect2 kBar{{80.0, 30.0}, {560.0, 46.0}};
constexpr int kFontSize = 300;
constexpr Vec2 kLabelBox{1400.0, 340.0};
// The label is set in a large font and scaled down: 300 at 0.14 shows as about 42, and at 0.2 as
// 60.
constexpr double kLabelScaleUnlit = 0.14;
constexpr double kLabelScaleLit = 0.2;
constexpr double kLabelGrowTime = 0.5;
constexpr Color kUnlitFill{0.36f, 0.72f, 1.0f, 1.0f};
constexpr Color kLitFill{1.0f, 0.55f, 0.12f, 1.0f};

// Fast at first, then slowing: halfway through the time, 1 - 0.5 * 0.5 * 0.5 gives 0.875 of the
// way.
double ease_out_cubic(double t) {
    double u = 1.0 - t;
    return 1.0 - u * u * u;
}

Animation flame_animation(const char* name, double length, ComboFlame* flame,
                          std::vector<Animation::Key> keys) {
    Animation a;
    a.name = name;
    a.length = length;
    // The track holds a plain pointer to the flame, so the animation must not outlive it; the
    // player that runs it is the flame's own child.
    a.track([flame](double s) { flame->set_strength(s); }, std::move(keys));
    return a;
}

}  // namespace

void ComboBar::build(Control& parent, Rect2 at) {
    auto* fill = add_group(parent, "ComboFillBar", at);
    bar_ = fill->make_child<ProgressBar>("ComboProgressBar");
    bar_->set_rect(kBar);
    bar_->set_colors({0.08f, 0.07f, 0.14f, 0.9f}, kUnlitFill);

    flame_ = bar_->make_child<ComboFlame>();
    flame_->set_texture(parent.world().image("COMBO_FLAME"));
    flame_->set_position({0.0, kBar.size.y / 2.0 - 18.0});
    flame_->set_strength(0.0);
    flame_animation_ = flame_->make_child<AnimationPlayer>("FlameAnimation");
    // The strength overshoots to 1.3 before settling at 1.0, which makes the flame flare up as it
    // catches.
    flame_animation_->add_animation(
        flame_animation("turn_flame_on", 0.25, flame_, {{0.0, 0.0}, {0.15, 1.3}, {0.25, 1.0}}));
    flame_animation_->add_animation(
        flame_animation("turn_flame_off", 0.2, flame_, {{0.0, 1.0}, {0.2, 0.0}}));

    particles_ = fill->make_child<Particles2D>("ComboParticles");
    particles_->set_position({kBar.position.x, kBar.position.y + 10.0});
    Particles2D::Settings& s = particles_->settings();
    s.amount = 14;
    s.lifetime = 0.55;
    s.one_shot = false;
    s.explosiveness = 0.0;
    s.direction = {0.0, -1.0};
    s.spread_degrees = 28.0;
    s.velocity_min = 120.0;
    s.velocity_max = 260.0;
    s.gravity = {0.0, -200.0};
    s.size_min = 8.0;
    s.size_max = 16.0;
    s.color = {1.0f, 0.8f, 0.25f, 1.0f};
    s.end_color = {1.0f, 0.2f, 0.05f, 0.0f};

    bottom_ = fill->make_child<Node2D>("Bottom");
    // To the right of the bar and level with its middle: x is 80 + 560 + 75 = 715, y is 30 + 23 =
    // 53.
    bottom_->set_position(
        {kBar.position.x + kBar.size.x + 75.0, kBar.position.y + kBar.size.y / 2.0});
    label_ = bottom_->make_child<Label>("Label", "1.0x");
    // The box is centred on its parent's origin and the pivot below is the box's middle, so the
    // label grows and swings in place.
    label_->set_rect({kLabelBox * -0.5, kLabelBox});
    label_->set_align(HAlign::Center);
    label_->set_font_size(kFontSize);
    label_->set_pivot_offset(kLabelBox * 0.5);
    label_->set_scale({kLabelScaleUnlit, kLabelScaleUnlit});
    label_animation_ = bottom_->make_child<AnimationPlayer>("AnimationPlayer");
    Node2D* bottom = bottom_;
    Animation rotate;
    rotate.name = "RotateOnLoop";
    rotate.length = 0.6;
    rotate.loop = true;
    rotate.track([bottom](double r) { bottom->set_rotation(r); },
                 {{0.0, 0.0}, {0.15, 0.14}, {0.45, -0.14}, {0.6, 0.0}});
    label_animation_->add_animation(std::move(rotate));
    // A single key at time zero, used to set the label upright when the combo goes out in the
    // middle of a swing.
    Animation reset;
    reset.name = "RESET";
    reset.length = 0.0;
    reset.track([bottom](double r) { bottom->set_rotation(r); }, {{0.0, 0.0}});
    label_animation_->add_animation(std::move(reset));
}

void ComboBar::light(const std::string& label_text) {
    particles_->set_emitting(true);
    flame_animation_->play("turn_flame_on");
    // Growth starts from the label's present scale, so it does not jump.
    label_grow_from_ = label_->scale().x;
    label_grow_elapsed_ = 0.0;
    label_activated_ = true;
    label_->set_color(look_.lit_label);
    label_->set_text(label_text);
}

void ComboBar::douse() {
    // A negative time means no growth is running; without this, follow would go on enlarging a
    // label that has just gone out.
    label_grow_elapsed_ = -1.0;
    particles_->set_emitting(false);
    bar_activated_ = false;
    label_activated_ = false;
    flame_animation_->play("turn_flame_off");
    label_->set_text("1.0x");
    label_->set_color(look_.unlit_label);
    label_->set_scale({kLabelScaleUnlit, kLabelScaleUnlit});
    label_animation_->play("RESET");
}

void ComboBar::follow(double delta, const Combo& combo, Combo::Change change) {
    if (change == Combo::Change::Lit) {
        light(combo.label_text());
    } else if (change == Combo::Change::Doused) {
        douse();
    }
    const bool lit = combo.lit();
    show_value(combo.value());
    bar_activated_ = lit;
    if (label_grow_elapsed_ >= 0.0) {
        label_grow_elapsed_ += delta;
        double t = std::min(1.0, label_grow_elapsed_ / kLabelGrowTime);
        // After 0.25 of the 0.5 seconds, growing from 0.14, this gives 0.14 + 0.06 * 0.875 =
        // 0.1925.
        double s = label_grow_from_ + (kLabelScaleLit - label_grow_from_) * ease_out_cubic(t);
        label_->set_scale({s, s});
        if (t >= 1.0) {
            label_grow_elapsed_ = -1.0;
            // The swing starts once the label has reached full size, and loops until douse plays
            // RESET.
            label_animation_->play("RotateOnLoop");
        }
    }
    bar_->set_fill_color(lit ? kLitFill : kUnlitFill);
}

void ComboBar::show_boost(const Combo& combo) {
    // An unlit label stays at "1.0x", the bonus then paid; the new boost appears when the combo
    // next lights.
    if (combo.lit()) {
        label_->set_text(combo.label_text());
    }
}

void ComboBar::show_value(double value) {
    bar_->set_value(value);
}

}  // namespace gleam
