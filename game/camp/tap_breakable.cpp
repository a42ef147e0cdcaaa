/*
 * Shows one tappable target from its fall into place to its removal. setup() hooks it to the
 * scene's signals: a tap makes spawn_bullet() send a projectile, whose landing calls get_hit() for
 * the damage number and the cracks, while a filled bar, or a hit at the full count, leads to the
 * final explode(). Per-frame processing runs only while the target falls or waits to be freed, and
 * delete_allowed_ chooses between the two. The curr_hp passed along counts up towards max_hp_, so
 * a larger value means more damage done.
 */
#include "game/camp/tap_breakable.h"

#include "engine/canvas/animation_player.h"
#include "engine/canvas/sprite.h"
#include "engine/world/world.h"
#include "game/camp/camp_effects.h"
#include "game/camp/camp_scenes.h"
#include "game/camp/damage_label.h"
#include "game/camp/tap_rules.h"
#include "game/camp/tapping_scene.h"
#include "game/camp/tool_bullets.h"
#include "game/core/master_node.h"

namespace gleam {
namespace {

constexpr int kCrackStages = 3;
// The target pictures are drawn larger than their native enlargement: the rock is the star.
constexpr double kLook = 1.35;
constexpr double kShadowDrop = 128.0 * kLook;
constexpr double kLabelRise = -90.0;
constexpr double kDamageNumberStep = 70.0;
constexpr double kBossShockwaveScale = 1.3;

std::string picture_of(const std::string& scene_name) {
    if (scene_name == "TreasureChest") {
        return "TREASURE_CHEST";
    }
    // Searching backwards from position 0 makes this a prefix test. Apart from the chest, a name
    // that doesn't start with "Gleamore" gets a dummy sheet.
    bool ore = scene_name.rfind("Gleamore", 0) == 0;
    return (ore ? "GLEAMORE_ROCK_" : "DUMMY_") + std::to_string(scene_tier(scene_name));
}

}  // namespace

TapBreakable::TapBreakable(std::string scene_name)
    : Node2D(scene_name), scene_name_(std::move(scene_name)) {
    shadow_ = make_child<Sprite2D>("Shadow");
    shadow_->set_position({0.0, kShadowDrop});
    shadow_->set_scale({kLook, kLook});
    sprite_ = make_child<Sprite2D>("Sprite");
    sprite_->set_scale({kLook, kLook});
    animation_ = make_child<AnimationPlayer>("AnimationPlayer");
    build_animations();
    flash_ = make_child<Flash>();
    // The flash is reached through a raw pointer, so land() checks this token before using it.
    flash_life_ = flash_->life();
}

void TapBreakable::build_animations() {
    Animation shake;
    shake.name = "Shake";
    shake.length = 0.2;
    shake.track(
        [this](double x) {
            sprite_->set_position({x, sprite_->position().y});
        },
        {{0.0, 0.0}, {0.04, -14.0}, {0.08, 12.0}, {0.12, -7.0}, {0.16, 3.0}, {0.2, 0.0}});
    shake.track(
        [this](double s) {
            // Squash and stretch: what the width gains the height loses. At s = 1.07 the factors
            // are 1.07 and 0.93, each times kLook.
            sprite_->set_scale({s * kLook, (2.0 - s) * kLook});
        },
        {{0.0, 1.07}, {0.1, 0.98}, {0.2, 1.0}});
    animation_->add_animation(std::move(shake));

    Animation grow;
    grow.name = "ShakenGrow";
    grow.length = 0.3;
    grow.track(
        [this](double s) {
            sprite_->set_scale({s * kLook, s * kLook});
        },
        {{0.0, 1.0}, {0.08, 1.2}, {0.3, 1.0}});
    grow.track([this](double r) { sprite_->set_rotation(r); },
               {{0.0, 0.0}, {0.06, -0.08}, {0.14, 0.06}, {0.22, -0.03}, {0.3, 0.0}});
    animation_->add_animation(std::move(grow));
}

// Without a manager the values are stored but nothing is connected, so the target breaks only when
// get_hit() or explode() is called directly.
void TapBreakable::setup(TappingScene* mgr, double hp, std::string expl, int64_t tool,
                         std::string bullet, bool type_gleamore, bool boss, bool whole_hp) {
    parent_ = mgr;
    max_hp_ = hp;
    whole_hp_ = whole_hp;
    explosion_ = std::move(expl);
    toolLvl_ = tap_rules::camp_tool_level(tool);
    bullet_type_ = std::move(bullet);
    is_gleamore_ = type_gleamore;
    is_boss_ = boss;
    if (!mgr) {
        return;
    }
    tapped_connection_ =
        mgr->user_tapped.connect(this, [this](double curr_hp, double dmg, bool critical) {
            spawn_bullet(curr_hp, dmg, critical);
        });
    // explode() disconnects from this very signal, so the call is deferred instead of running
    // inside the emit.
    filled_connection_ = mgr->bar_filled.connect(
        this, [this] { explode(); }, Connect::Deferred);
}

void TapBreakable::_enter_tree() {
    World& w = world();
    sprite_->set_texture(w.image(picture_name()));
    sprite_->set_frames(kCrackStages, 1);
    shadow_->set_texture(w.image("BREAKABLE_SHADOW"));
    // A target that has already landed doesn't fall again on re-entry, but one waiting to be freed
    // must keep counting down.
    set_process(!resting_ || delete_allowed_);
}

std::string TapBreakable::picture_name() const {
    return picture_of(scene_name_);
}

void TapBreakable::_process(double delta) {
    // Checked before the fall, so a target broken in mid-air stops where it is and only waits out
    // its timer.
    if (delete_allowed_) {
        delete_timer_ -= delta;
        if (delete_timer_ <= 0.0) {
            queue_free();
            set_process(false);
        }
        return;
    }
    // From y = 0 the drop of 500 at 2000 per second takes about a quarter of a second.
    set_position(position() + Vec2{0.0, kFallSpeed * delta});
    if (position().y >= kRestingY) {
        land();
    }
}

void TapBreakable::land() {
    resting_ = true;
    set_process(false);
    animation_->play("Shake");
    if (!flash_life_.expired()) {
        flash_->start_flash();
    }
}

void TapBreakable::spawn_bullet(double curr_hp, double dmg, bool critical) {
    // Flipped before the early return, so the direction alternates with each tap even when no
    // projectile is thrown.
    rotation_dir_ = -rotation_dir_;
    if (bullet_type_.empty() || !parent_) {
        return;
    }
    std::unique_ptr<ToolBullet> bullet = instantiate_bullet(bullet_type_);
    if (!bullet) {
        return;
    }
    bullet->setup(
        this, [this](double hp, double d, bool c) { get_hit(hp, d, c); }, toolLvl_, curr_hp, dmg,
        rotation_dir_, critical, is_boss_);
    bullet->set_name(parent_->unique_effect_name(bullet->type_name()));
    // The projectile belongs to the scene, not to the target, and reports back through the get_hit
    // callback.
    parent_->add_child(std::move(bullet));
}

void TapBreakable::get_hit(double curr_hp, double dmg, bool critical) {
    animation_->play("Shake");
    auto label = std::make_unique<DamageLabel>();
    if (whole_damage()) {
        // The cast drops the fraction: 12.9 is shown as 12.
        label->setup_whole(static_cast<int64_t>(dmg), dirLeft_, critical);
    } else {
        label->setup(dmg, dirLeft_, critical);
    }
    if (parent_) {
        label->set_name(parent_->unique_effect_name("DamageFont"));
    }
    // Each number of a quick run of hits starts a little higher than the last one on show.
    const size_t place = damage_numbers_.push(
        label.get(), [](Node* old) { static_cast<DamageLabel*>(old)->fade_quickly(); });
    // Place 0 starts at -90, place 1 at -160.
    label->set_position({0.0, kLabelRise - kDamageNumberStep * static_cast<double>(place)});
    add_child(std::move(label));

    int64_t current = whole_hp_ ? tap_rules::crack_stage(curr_hp, static_cast<int64_t>(max_hp_))
                                : tap_rules::crack_stage(curr_hp, max_hp_);
    // Projectiles of quick taps can land out of order; a rock never heals, so only a deeper
    // crack is shown.
    if (current > third_reached_) {
        third_reached_ = current;
        animation_->play("ShakenGrow");
        // One burst per hit, even if it skips a stage: going from 0 straight to 2 gives a single
        // burst of 20.
        explode(false, 10 * third_reached_);
        // Three frames are numbered 0 to 2, so a stage of 3 would still burst but leave the
        // picture alone.
        if (current <= sprite_->frame_count() - 1) {
            sprite_->set_frame(static_cast<int>(current));
        }
    }
    if (curr_hp >= max_hp_ && !delete_allowed_) {
        explode(true);
    }
}

void TapBreakable::explode(bool final_explosion, int64_t amt) {
    // The filled bar and a hit at the full count can both ask for the final burst. The first sets
    // delete_allowed_ and the second stops here, so a target is counted once.
    if (final_explosion && delete_allowed_) {
        return;
    }
    if (std::unique_ptr<Explosion> burst = instantiate_explosion(explosion_)) {
        burst->setup(this, is_boss_ ? amt + kBossExtraParticles : amt);
        sprite_->add_child(std::move(burst));
    }
    if (!final_explosion) {
        return;
    }
    delete_allowed_ = true;
    // Landing switched processing off; it is needed again to run down the delete timer.
    set_process(true);
    if (parent_ && parent_->master()) {
        PlayerData& record = parent_->master()->player_data;
        if (is_gleamore_) {
            ++record.total_gleamore_destroyed;
        } else {
            ++record.total_dummies_destroyed;
        }
    }
    sprite_->set_self_modulate({1.0f, 1.0f, 1.0f, 0.0f});
    shadow_->set_self_modulate({1.0f, 1.0f, 1.0f, 0.0f});
    if (parent_) {
        // From here on new taps no longer reach this target, although it stays in the tree for
        // kDeleteDelay.
        parent_->user_tapped.disconnect(tapped_connection_);
        parent_->bar_filled.disconnect(filled_connection_);
    }
    auto* wave = make_child<Shockwave>();
    wave->set_position({0.0, kShadowDrop * 0.5});
    if (is_boss_) {
        wave->set_scale({kBossShockwaveScale, kBossShockwaveScale});
    }
    broken();
}

}  // namespace gleam
