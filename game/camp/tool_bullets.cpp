/*
 * Flies a thrown tool to a random point near its target, hands the stored tap to the hit callback
 * on arrival, then lets the tool slide on and fade away. setup has to run before the bullet joins
 * the tree, because entering it already reads the boss flag, the tool level and the rotation
 * direction. From then on _process moves the bullet each frame until it arrives, switches itself
 * off and leaves the ending to two tweens. The pickaxe and the sword supply their own tuning and
 * fill in the hooks that the shared flight calls at fixed points.
 */
#include "game/camp/tool_bullets.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/canvas/sprite.h"
#include "engine/tween.h"
#include "engine/world/world.h"
#include "game/camp/camp_effects.h"
#include "game/camp/line_trails.h"
#include "game/camp/tap_breakable.h"

namespace gleam {
namespace {

constexpr int kToolFrames = 10;
constexpr double kTurnDistance = 50.0;
constexpr double kArrivalDistance = 1.0;

double uniform(Random& rng, double low, double high) {
    return rng.randf_range(low, high);
}

Vec2 random_in(Random& rng, Rect2 box) {
    return {uniform(rng, box.position.x, box.position.x + box.size.x),
            uniform(rng, box.position.y, box.position.y + box.size.y)};
}

}  // namespace

ToolBullet::ToolBullet(std::string name, Tuning t) : Node2D(std::move(name)), tuning(t) {
    sprite_ = make_child<Sprite2D>("Sprite");
}

void ToolBullet::setup(TapBreakable* target, HitFn hit_tappable, int64_t frame, double curr_hp,
                       double dmg, int rot_dir, bool critical, bool is_boss) {
    target_ = target;
    // The raw pointer is used only through live_target, which checks this token first. A null
    // target leaves the token empty, which counts as expired, so such a bullet frees itself on its
    // first frame.
    target_life_ = target ? target->life() : std::weak_ptr<void>{};
    hit_tappable_ = std::move(hit_tappable);
    tool_lvl_ = frame;
    tappable_hp_ = curr_hp;
    damage_ = dmg;
    rotation_dir_ = rot_dir;
    crit_hit_ = critical;
    boss_ = is_boss;
}

void ToolBullet::show_tool_level() {
    sprite_->set_frames(kToolFrames, 1);
    // Level 1 shows frame 0 and level 10 frame 9; the clamp keeps level 0 and levels above 10 on
    // the sheet.
    sprite_->set_frame(static_cast<int>(std::clamp<int64_t>(tool_lvl_ - 1, 0, kToolFrames - 1)));
}

TapBreakable* ToolBullet::live_target() const {
    return target_life_.expired() ? nullptr : target_;
}

void ToolBullet::_enter_tree() {
    Random& rng = world().random();
    set_position(position() + Vec2{uniform(rng, tuning.offset_x_low, tuning.offset_x_high), 150.0});
    target_offset_ = random_in(rng, tuning.aim);
    // A boss adds a second random offset to the first: for the pickaxe, y then ranges from -145 to
    // 65 instead of -30 to 30.
    if (boss_) {
        target_offset_ += random_in(rng, tuning.boss_aim);
    }
    on_enter();
    set_process(true);
}

void ToolBullet::_process(double delta) {
    TapBreakable* target = live_target();
    if (!target) {
        queue_free();
        set_process(false);
        return;
    }
    // Worked out anew each frame so that the bullet follows a moving target. The two positions are
    // compared directly, so bullet and target must share one coordinate space.
    Vec2 aim = target_offset_ + target->position();
    Vec2 to_aim = aim - position();
    double distance = to_aim.length();
    double step = tuning.speed * delta;
    // A step that would reach or pass the aim lands exactly on it: at speed 1000 and a delta of
    // 0.016 the step is 16, so a bullet 10 away snaps to the aim. This branch also keeps a
    // distance of zero out of the division.
    set_position(distance <= step ? aim : position() + to_aim * (step / distance));
    on_flight_step(delta);
    // Close to the aim the last direction is kept, so a short remaining vector cannot swing the
    // tool around just before it hits.
    if (distance > kTurnDistance) {
        direction_ = to_aim * (1.0 / distance);
        on_direction_changed();
    }
    if (distance <= step || (aim - position()).length() < kArrivalDistance) {
        arrived_ = true;
        // The sparks go on before the callback runs, since the hit may finish the target; nothing
        // after the callback touches it.
        add_sparks(*target);
        if (hit_tappable_) {
            hit_tappable_(tappable_hp_, damage_, crit_hit_);
        }
        start_braking(direction_);
        // Without this the next frame would deliver the hit again and pull the bullet back against
        // the braking tween.
        set_process(false);
    }
}

void ToolBullet::start_braking(Vec2 dir) {
    before_braking();
    Vec2 overshoot = position() + dir * tuning.braking_distance;
    Tween* move = create_tween();
    move->tween_property<Vec2>([this] { return position(); }, [this](Vec2 p) { set_position(p); },
                               overshoot, tuning.braking_time)
        .set_trans(Trans::Cubic)
        .set_ease(Ease::Out);
    Tween* fade = create_tween();
    fade->tween_property<double>([this] { return alpha(); }, [this](double a) { set_alpha(a); },
                                 0.0, tuning.fade_time)
        .set_trans(Trans::Sine)
        .set_ease(Ease::In);
    // The end of the fade decides how long the bullet lives, not the end of the slide.
    fade->tween_callback([this] { queue_free(); });
}

PickaxeBullet::PickaxeBullet()
    : ToolBullet("PickaxeBullet",
                 Tuning{1000.0, 150.0, 280.0, 240.0, 0.3, 0.4, Rect2{{-30.0, -30.0}, {60.0, 60.0}},
                        Rect2{{-30.0, -115.0}, {60.0, 150.0}}}) {}

void PickaxeBullet::on_enter() {
    sprite_->set_texture(world().image("PICKAXE_SHEET"));
    show_tool_level();
    // A rotation direction of -1 mirrors the tool, and on_flight_step spins it the other way as
    // well.
    set_scale({static_cast<double>(rotation_dir_), 1.0});
    trail_ = make_child<LineTrail>();
    trail_->set_z_index(-1);
    // Integer division: level 1 gives a length of 7, level 10 gives 12.
    trail_->adjust_length(static_cast<size_t>(7 + tool_lvl_ / 2));
}

void PickaxeBullet::on_flight_step(double delta) {
    set_rotation(rotation() + kRotationSpeed * delta * rotation_dir_);
}

void PickaxeBullet::add_sparks(TapBreakable& target) {
    auto sparks = std::make_unique<OnHitParticles>(false);
    sparks->set_name(name() + "Sparks");
    sparks->setup(target_offset_, tool_lvl_);
    target.add_child(std::move(sparks));
}

void PickaxeBullet::before_braking() {
    if (trail_) {
        trail_->stop_line();
    }
}

SwordBullet::SwordBullet()
    : ToolBullet("SwordBullet",
                 Tuning{1600.0, 180.0, 250.0, 220.0, 0.4, 0.35, Rect2{{-35.0, -20.0}, {70.0, 60.0}},
                        Rect2{{-40.0, -165.0}, {80.0, 205.0}}}) {}

void SwordBullet::on_enter() {
    sprite_->set_texture(world().image("SWORD_SHEET"));
    show_tool_level();
    trail_ = sprite_->make_child<SwordLineTrail>();
    trail_->set_z_index(-1);
    trail_->adjust_line(4.0 + static_cast<double>(tool_lvl_), 20.0);
}

void SwordBullet::on_flight_step(double /*delta*/) {}

void SwordBullet::on_direction_changed() {
    // The sprite sits an eighth of a turn past the flight angle: flying along (0, -1) gives -pi/2
    // + pi/4 = -pi/4.
    sprite_->set_rotation(std::atan2(direction_.y, direction_.x) + std::numbers::pi / 4.0);
}

void SwordBullet::add_sparks(TapBreakable& target) {
    auto sparks = std::make_unique<OnHitParticles>(true);
    sparks->set_name(name() + "Sparks");
    sparks->setup(target_offset_, tool_lvl_);
    // A quarter turn past the flight angle, so a hit travelling along (0, -1) leaves the sparks
    // unrotated.
    sparks->set_rotation(std::atan2(direction_.y, direction_.x) + std::numbers::pi / 2.0);
    target.add_child(std::move(sparks));
}

}  // namespace gleam
