#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/canvas/canvas_item.h"
#include "engine/signal.h"
#include "game/camp/pop_up_stack.h"

namespace gleam {

class AnimationPlayer;
class Flash;
class Sprite2D;
class TappingScene;

// A tappable target: an ore rock, a training dummy, a treasure chest (or a boss). It falls into
// place, throws one projectile at itself per tap, cracks as the hits land and bursts when its
// scene's reward bar says so. The bar decides the break; the target only shows it.
class TapBreakable : public Node2D {
  public:
    static constexpr double kFallSpeed = 2000.0;
    static constexpr double kRestingY = 500.0;
    static constexpr double kDeleteDelay = 1.0;
    static constexpr int64_t kFinalParticles = 100;
    static constexpr int64_t kBossExtraParticles = 50;

    // `scene_name` ("Gleamore_t2", "Dummy_t1" ...) picks the look: its picture sheet and shadow.
    explicit TapBreakable(std::string scene_name);
    std::string_view type_name() const override { return "TapBreakable"; }

    // Before adding. A whole `hp` (rocks, dummies) cracks by whole thirds.
    void setup(TappingScene* mgr, double hp, std::string expl, int64_t tool = 1,
               std::string bullet = {}, bool type_gleamore = false, bool boss = false,
               bool whole_hp = true);

    void spawn_bullet(double curr_hp, double dmg = 1.0, bool critical = false);
    void get_hit(double curr_hp, double dmg = 1.0, bool critical = false);
    void explode(bool final_explosion = true, int64_t amt = kFinalParticles);

    const std::string& scene_name() const { return scene_name_; }
    double max_hp() const { return max_hp_; }
    int64_t third_reached() const { return third_reached_; }
    bool delete_allowed() const { return delete_allowed_; }
    bool resting() const { return resting_; }
    int rotation_dir() const { return rotation_dir_; }
    const std::string& bullet_type() const { return bullet_type_; }
    bool is_gleamore() const { return is_gleamore_; }
    Sprite2D* sprite() const { return sprite_; }

  protected:
    void _enter_tree() override;
    void _process(double delta) override;
    // After the final explosion, while the target waits to be freed.
    virtual void broken() {}
    // The sprite sheet of the look, named after the scene; a challenge target wears its own.
    virtual std::string picture_name() const;
    // Damage shown as a whole number (a challenge run's) rather than as a real (the camp's).
    virtual bool whole_damage() const { return false; }

  private:
    PopUpStack damage_numbers_;
    void land();
    void build_animations();

    std::string scene_name_;
    TappingScene* parent_ = nullptr;
    double max_hp_ = 0.0;
    bool whole_hp_ = true;
    std::string explosion_;
    int64_t toolLvl_ = 1;
    std::string bullet_type_;
    bool is_gleamore_ = false;
    bool is_boss_ = false;
    int64_t third_reached_ = 0;
    bool delete_allowed_ = false;
    double delete_timer_ = kDeleteDelay;
    bool dirLeft_ = true;
    int rotation_dir_ = 1;
    bool resting_ = false;
    ConnectionId tapped_connection_ = 0;
    ConnectionId filled_connection_ = 0;

    Sprite2D* sprite_ = nullptr;
    Sprite2D* shadow_ = nullptr;
    AnimationPlayer* animation_ = nullptr;
    Flash* flash_ = nullptr;
    std::weak_ptr<void> flash_life_;
};

}  // namespace gleam
