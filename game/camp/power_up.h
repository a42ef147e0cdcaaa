#pragma once

#include <functional>
#include <string>

#include "engine/canvas/sprite.h"
#include "engine/ui/control.h"

namespace gleam {

class AnimationPlayer;
class Timer;

// A flying power-up: it swings from side to side while it sinks through the camp, trailing
// after-images. A touch catches it and starts a bonus of a random type; untouched, it frees
// itself once it has sunk out of play.
class PowerUpContainer : public Control {
  public:
    using CatchFn = std::function<void(const std::string&)>;

    // On the canvas, whatever the parent's place: it enters from above the visible area...
    static constexpr Vec2 kStart{240.0, -110.0};
    static constexpr double kAmplitude = 200.0;
    static constexpr double kFrequency = 2.0;
    static constexpr double kWobbleSpeed = 200.0;
    static constexpr double kWobbleFrequency = 2.5;
    static constexpr double kSinkSpeed = 70.0;
    // ...and is gone once its centre passes this canvas height, below the Camp's button row.
    static constexpr double kGoneBelow = 1610.0;
    static constexpr double kTouchSize = 170.0;
    static constexpr double kShadowInterval = 0.06;

    PowerUpContainer();
    std::string_view type_name() const override { return "PowerUpContainer"; }

    // Before adding: what a catch calls with the type it drew.
    void setup(CatchFn on_catch);
    const std::string& get_pup_type() const { return pup_type_; }
    void delete_me();

    // Where the power-up is, in its parent's space (its centre).
    Vec2 centre() const { return position() + size() * 0.5; }
    bool caught() const { return caught_; }
    double timer() const { return timer_; }

    bool gui_input(const InputEvent& event, Vec2 local) override;

  protected:
    void _enter_tree() override;
    void _process(double delta) override;

  private:
    void catch_it();
    void leave_shadow();

    CatchFn on_catch_;
    std::string pup_type_;
    double timer_ = 0.0;
    Vec2 start_{};
    bool caught_ = false;
    Sprite2D* sprite_ = nullptr;
    AnimationPlayer* animation_ = nullptr;
    Timer* shadow_timer_ = nullptr;
};

// One after-image of a flying power-up: it fades within a third of a second and frees itself.
class NinjaShadow : public Sprite2D {
  public:
    static constexpr double kFadePerSecond = 3.0;

    NinjaShadow();
    std::string_view type_name() const override { return "NinjaShadow"; }

    void setup(ImageRef texture, Vec2 scale, Vec2 position);

  protected:
    void _enter_tree() override { set_process(true); }
    void _process(double delta) override;
};

}  // namespace gleam
