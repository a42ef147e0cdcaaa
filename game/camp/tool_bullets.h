#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/canvas/canvas_item.h"

namespace gleam {

class Sprite2D;
class TapBreakable;

// A tool thrown at a target by one tap: it flies to a point near the target, delivers the hit,
// overshoots and fades. It frees itself early when its target is gone, so no hit ever reaches a
// freed target.
class ToolBullet : public Node2D {
  public:
    using HitFn = std::function<void(double curr_hp, double dmg, bool critical)>;

    struct Tuning {
        double speed;
        double offset_x_low;
        double offset_x_high;
        double braking_distance;
        double braking_time;
        double fade_time;
        Rect2 aim;       // ranges of the random aim offset: x in [x, x + w], y in [y, y + h]
        Rect2 boss_aim;  // added for a boss
    };

    ToolBullet(std::string name, Tuning tuning);

    // Before adding; the sprite shows the look of tool level `frame`.
    void setup(TapBreakable* target, HitFn hit_tappable, int64_t frame = 0, double curr_hp = 0.0,
               double dmg = 10.0, int rot_dir = 1, bool critical = false, bool is_boss = false);

    Vec2 direction() const { return direction_; }
    Vec2 target_offset() const { return target_offset_; }
    int rotation_dir() const { return rotation_dir_; }
    bool arrived() const { return arrived_; }
    Sprite2D* sprite() const { return sprite_; }

    // Speeds and offsets, public so that tests can read the tool's feel.
    const Tuning tuning;

  protected:
    void _enter_tree() override;
    void _process(double delta) override;

    // Per-tool parts of the flight.
    virtual void on_enter() = 0;
    virtual void on_flight_step(double delta) = 0;
    virtual void on_direction_changed() {}
    virtual void add_sparks(TapBreakable& target) = 0;
    virtual void before_braking() {}

    void start_braking(Vec2 dir);
    void show_tool_level();
    TapBreakable* live_target() const;

    Sprite2D* sprite_ = nullptr;
    int64_t tool_lvl_ = 1;
    int rotation_dir_ = 1;
    Vec2 direction_{};
    Vec2 target_offset_{};

  private:
    TapBreakable* target_ = nullptr;
    std::weak_ptr<void> target_life_;
    HitFn hit_tappable_;
    double tappable_hp_ = 0.0;
    double damage_ = 0.0;
    bool crit_hit_ = false;
    bool boss_ = false;
    bool arrived_ = false;
};

class LineTrail;
class SwordLineTrail;

class PickaxeBullet : public ToolBullet {
  public:
    static constexpr double kRotationSpeed = 30.0;

    PickaxeBullet();
    std::string_view type_name() const override { return "PickaxeBullet"; }
    LineTrail* trail() const { return trail_; }

  protected:
    void on_enter() override;
    void on_flight_step(double delta) override;
    void add_sparks(TapBreakable& target) override;
    void before_braking() override;

  private:
    LineTrail* trail_ = nullptr;
};

class SwordBullet : public ToolBullet {
  public:
    SwordBullet();
    std::string_view type_name() const override { return "SwordBullet"; }
    SwordLineTrail* trail() const { return trail_; }

  protected:
    void on_enter() override;
    void on_flight_step(double delta) override;
    void on_direction_changed() override;
    void add_sparks(TapBreakable& target) override;

  private:
    SwordLineTrail* trail_ = nullptr;
};

}  // namespace gleam
