/*
 * Flies a power-up down the canvas and turns a touch into a random bonus type. Entering the tree
 * fixes the start point and starts the shadow timer; each frame then computes the position from
 * the elapsed time. A catch draws the type, reports it through the callback and plays the
 * vanishing animation, whose last step frees the node. Without a catch, the frame step frees it
 * below the camp.
 */
#include "game/camp/power_up.h"

#include <cmath>

#include "engine/canvas/animation_player.h"
#include "engine/timer.h"
#include "engine/world/world.h"
#include "game/camp/camp_layout.h"
#include "game/camp/power_up_rules.h"
#include "game/camp/tapping_scene.h"

namespace gleam {
namespace {

constexpr double kCatchTime = 0.35;
constexpr double kSpinPerSecond = 1.6;

}  // namespace

PowerUpContainer::PowerUpContainer() : Control("PowerUpContainer") {
    set_size({kTouchSize, kTouchSize});
    set_mouse_filter(MouseFilter::Stop);
    set_z_index(camp_layout::kPowerUpZ);
    sprite_ = make_child<Sprite2D>("Sprite");
    sprite_->set_position(size() * 0.5);
    animation_ = make_child<AnimationPlayer>("AnimationPlayer");
    Animation vanish;
    vanish.name = "growAndDisappear";
    vanish.length = kCatchTime;
    vanish.track(
        [this](double s) {
            sprite_->set_scale({s, s});
        },
        {{0.0, 1.0}, {0.12, 1.6}, {kCatchTime, 2.2}});
    vanish.track([this](double a) { sprite_->set_alpha(a); },
                 {{0.0, 1.0}, {0.12, 1.0}, {kCatchTime, 0.0}});
    // The end of the animation is what frees a caught power-up, as the frame step leaves caught
    // ones alone.
    vanish.call_at(kCatchTime, [this] { delete_me(); });
    animation_->add_animation(std::move(vanish));
    shadow_timer_ = make_child<Timer>("NinjaShadowTimer", kShadowInterval, false);
    shadow_timer_->timeout.connect(this, [this] { leave_shadow(); });
}

void PowerUpContainer::setup(CatchFn on_catch) {
    on_catch_ = std::move(on_catch);
}

void PowerUpContainer::_enter_tree() {
    sprite_->set_texture(world().image("POWER_UP_ORB"));
    auto* owner = dynamic_cast<CanvasItem*>(parent());
    // kStart is a canvas point, so the parent's origin is taken off: with a parent at (0, 100) the
    // start becomes (240, -210).
    start_ = kStart - (owner ? owner->global_transform().origin : Vec2{});
    set_position(start_ - size() * 0.5);
    timer_ = 0.0;
    shadow_timer_->start();
    set_process(true);
}

void PowerUpContainer::_process(double delta) {
    timer_ += delta;
    // The place is worked out from the timer, not added up, so the swing stays within 200 of the
    // start.
    double x = std::sin(timer_ * kFrequency) * kAmplitude;
    // Scaled by delta, the wobble is slight: at most about 3.3 at 60 frames a second.
    double y = std::sin(timer_ * kWobbleFrequency) * kWobbleSpeed * delta;
    set_position(start_ + Vec2{x, y + kSinkSpeed * timer_} - size() * 0.5);
    sprite_->set_rotation(std::sin(timer_ * kSpinPerSecond) * 0.25);
    // At 70 a second the centre takes about 24.6 seconds from -110 to 1610 under an unscaled
    // parent. A caught one is spared so that its animation can finish.
    if (global_rect().center().y > kGoneBelow && !caught_) {
        set_process(false);
        queue_free();
    }
}

// Returns true only for the mouse press that makes the catch; later presses are refused through
// caught_.
bool PowerUpContainer::gui_input(const InputEvent& event, Vec2 /*local*/) {
    if (!event.is_press() || event.type != InputType::MouseButton || caught_) {
        return false;
    }
    catch_it();
    return true;
}

// The flag and the mouse filter change before the callback runs, so one power-up gives one bonus.
// Movement goes on while it vanishes.
void PowerUpContainer::catch_it() {
    caught_ = true;
    set_mouse_filter(MouseFilter::Ignore);
    animation_->play("growAndDisappear");
    shadow_timer_->stop();
    auto pick = static_cast<size_t>(
        world().random().randi_range(0, static_cast<int64_t>(power_up_rules::kTypes.size()) - 1));
    pup_type_ = std::string(power_up_rules::kTypes[pick]);
    // Without a setup call the catch still plays, but nobody is told the type.
    if (on_catch_) {
        on_catch_(pup_type_);
    }
}

void PowerUpContainer::delete_me() {
    queue_free();
}

// The shadow becomes a sibling, not a child, so it stays where it was left while the power-up
// flies on. That is also why it takes centre(), which is in the parent's space.
void PowerUpContainer::leave_shadow() {
    Node* owner = parent();
    if (!owner) {
        return;
    }
    auto shadow = std::make_unique<NinjaShadow>();
    shadow->setup(sprite_->texture(), sprite_->scale(), centre());
    shadow->set_rotation(sprite_->rotation());
    if (auto* scene = dynamic_cast<TappingScene*>(owner)) {
        shadow->set_name(scene->unique_effect_name("NinjaShadow"));
    }
    owner->add_child(std::move(shadow));
}

NinjaShadow::NinjaShadow() : Sprite2D("NinjaShadow") {}

void NinjaShadow::setup(ImageRef texture, Vec2 scale, Vec2 position) {
    set_texture(std::move(texture));
    set_scale(scale);
    set_position(position);
    set_modulate({0.7f, 0.85f, 1.0f, 1.0f});
    set_self_modulate({1.0f, 1.0f, 1.0f, 0.5f});
}

void NinjaShadow::_process(double delta) {
    set_alpha(alpha() - kFadePerSecond * delta);
    if (alpha() <= 0.0) {
        // Processing stops at once, so the deletion is queued a single time.
        set_process(false);
        queue_free();
    }
}

}  // namespace gleam
