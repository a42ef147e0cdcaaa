// The run's combo bar: its controls, and the way it lights and goes out.
#include "engine/canvas/animation_player.h"
#include "engine/canvas/particles.h"
#include "engine/ui/label.h"
#include "engine/ui/progress_bar.h"
#include "engine/world.h"
#include "game/art/palette.h"
#include "game/camp/combo_flame.h"
#include "game/challenge/active_expedition_manager.h"
#include "game/core/numberize.h"

namespace gleam {
namespace {

constexpr Rect2 kComboFill{{150.0, 1330.0}, {780.0, 110.0}};
constexpr Rect2 kComboBar{{80.0, 30.0}, {560.0, 46.0}};
constexpr int kComboFontSize = 300;
constexpr Vec2 kComboLabelBox{1400.0, 340.0};
constexpr double kLabelScaleUnlit = 0.14;
constexpr double kLabelScaleLit = 0.2;
constexpr double kLabelGrowTime = 0.5;
constexpr Color kUnlitFill{0.36f, 0.72f, 1.0f, 1.0f};
constexpr Color kLitFill{1.0f, 0.55f, 0.12f, 1.0f};

double ease_out_cubic(double t) {
    double u = 1.0 - t;
    return 1.0 - u * u * u;
}

Animation flame_animation(const char* name, double length, ComboFlame* flame,
                          std::vector<Animation::Key> keys) {
    Animation a;
    a.name = name;
    a.length = length;
    a.track([flame](double s) { flame->set_strength(s); }, std::move(keys));
    return a;
}

}  // namespace

void ActiveExpeditionManager::build_combo_bar() {
    auto* fill = make_child<Control>("ComboFillBar");
    fill->set_rect({kComboFill.position - kOrigin, kComboFill.size});
    fill->set_mouse_filter(MouseFilter::Ignore);
    combo_bar_ = fill->make_child<ProgressBar>("ComboProgressBar");
    combo_bar_->set_rect(kComboBar);
    combo_bar_->set_range(0.0, challenge_rules::kComboLimit);
    combo_bar_->set_colors({0.08f, 0.07f, 0.14f, 0.9f}, kUnlitFill);

    flame_ = combo_bar_->make_child<ComboFlame>();
    flame_->set_texture(world().image("COMBO_FLAME"));
    flame_->set_position({0.0, kComboBar.size.y / 2.0 - 18.0});
    flame_->set_strength(0.0);
    flame_animation_ = flame_->make_child<AnimationPlayer>("FlameAnimation");
    flame_animation_->add_animation(
        flame_animation("turn_flame_on", 0.25, flame_, {{0.0, 0.0}, {0.15, 1.3}, {0.25, 1.0}}));
    flame_animation_->add_animation(
        flame_animation("turn_flame_off", 0.2, flame_, {{0.0, 1.0}, {0.2, 0.0}}));

    combo_particles_ = fill->make_child<Particles2D>("ComboParticles");
    combo_particles_->set_position({kComboBar.position.x, kComboBar.position.y + 10.0});
    Particles2D::Settings& s = combo_particles_->settings();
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

    combo_bottom_ = fill->make_child<Node2D>("Bottom");
    combo_bottom_->set_position({kComboBar.position.x + kComboBar.size.x + 75.0,
                                 kComboBar.position.y + kComboBar.size.y / 2.0});
    combo_label_ = combo_bottom_->make_child<Label>("Label", "1.0x");
    combo_label_->set_rect({kComboLabelBox * -0.5, kComboLabelBox});
    combo_label_->set_align(HAlign::Center);
    combo_label_->set_font_size(kComboFontSize);
    combo_label_->set_mouse_filter(MouseFilter::Ignore);
    combo_label_->set_pivot_offset(kComboLabelBox * 0.5);
    combo_label_->set_scale({kLabelScaleUnlit, kLabelScaleUnlit});
    combo_label_animation_ = combo_bottom_->make_child<AnimationPlayer>("AnimationPlayer");
    Node2D* bottom = combo_bottom_;
    Animation rotate;
    rotate.name = "RotateOnLoop";
    rotate.length = 0.6;
    rotate.loop = true;
    rotate.track([bottom](double r) { bottom->set_rotation(r); },
                 {{0.0, 0.0}, {0.15, 0.14}, {0.45, -0.14}, {0.6, 0.0}});
    combo_label_animation_->add_animation(std::move(rotate));
    Animation reset;
    reset.name = "RESET";
    reset.length = 0.0;
    reset.track([bottom](double r) { bottom->set_rotation(r); }, {{0.0, 0.0}});
    combo_label_animation_->add_animation(std::move(reset));
}

void ActiveExpeditionManager::set_combo_value(double v) {
    combo_.set_value(v);
    combo_bar_->set_value(combo_.value());
}

void ActiveExpeditionManager::_process(double delta) {
    update_combo(delta);
}

void ActiveExpeditionManager::update_combo(double delta) {
    combo_.drain(delta);
    combo_bar_->set_value(combo_.value());
    comboActive = combo_.lit();
    if (comboActive && !flame_on_) {
        light_combo();
    } else if (!comboActive && flame_on_) {
        douse_combo();
    }
    if (label_grow_elapsed_ >= 0.0) {
        label_grow_elapsed_ += delta;
        double t = std::min(1.0, label_grow_elapsed_ / kLabelGrowTime);
        double s = label_grow_from_ + (kLabelScaleLit - label_grow_from_) * ease_out_cubic(t);
        combo_label_->set_scale({s, s});
        if (t >= 1.0) {
            label_grow_elapsed_ = -1.0;
            combo_label_animation_->play("RotateOnLoop");
        }
    }
    combo_bar_->set_fill_color(comboActive ? kLitFill : kUnlitFill);
}

void ActiveExpeditionManager::light_combo() {
    combo_particles_->set_emitting(true);
    combo_bonus = combo_boost;
    flame_on_ = true;
    flame_animation_->play("turn_flame_on");
    label_grow_from_ = combo_label_->scale().x;
    label_grow_elapsed_ = 0.0;
    combo_label_->set_color(pal::GOLD_LIGHT);
    combo_label_->set_text(real_to_display_text(combo_bonus) + "x");
}

void ActiveExpeditionManager::douse_combo() {
    label_grow_elapsed_ = -1.0;
    combo_particles_->set_emitting(false);
    flame_on_ = false;
    flame_animation_->play("turn_flame_off");
    combo_bonus = 1.0;
    combo_label_->set_text("1.0x");
    combo_label_->set_color(pal::WHITE);
    combo_label_->set_scale({kLabelScaleUnlit, kLabelScaleUnlit});
    combo_label_animation_->play("RESET");
}

}  // namespace gleam
