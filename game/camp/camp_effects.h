#pragma once

#include <cstdint>
#include <vector>

#include "engine/canvas/particles.h"
#include "engine/canvas/sprite.h"

namespace gleam {

class AnimationPlayer;

// The burst of a target: an explosion scene is a particle emitter in the colours of its target.
class Explosion : public Particles2D {
  public:
    static constexpr double kLifetime = 0.8;
    static constexpr int64_t kDefaultAmount = 80;

    explicit Explosion(Color color);
    std::string_view type_name() const override { return "Explosion"; }

    // Before adding; an amount of 0 frees the explosion as soon as it enters the tree.
    void setup(Node* target, int64_t amount = kDefaultAmount);

  protected:
    void _enter_tree() override;
    void _process(double delta) override;

  private:
    bool empty_ = false;
    double age_ = 0.0;
};

// A ring that grows and fades where a target broke.
class Shockwave : public Node2D {
  public:
    Shockwave();
    std::string_view type_name() const override { return "Shockwave"; }

    void draw(DrawContext& ctx, const Transform2D& xform, Color tint) override;
    // Called by the end of the "grow" animation.
    void delete_self();

  protected:
    void _enter_tree() override;

  private:
    AnimationPlayer* animation_ = nullptr;
    double radius_ = 0.0;
    std::vector<Vec2> ring_;
};

// The white glint of a target that has just landed.
class Flash : public Sprite2D {
  public:
    Flash();
    std::string_view type_name() const override { return "flash"; }

    void start_flash();

  protected:
    void _enter_tree() override;

  private:
    AnimationPlayer* animation_ = nullptr;
};

// A shower of coloured bits; the camp has no use for it yet, the challenge summary does.
class Confetti : public Particles2D {
  public:
    Confetti();
    std::string_view type_name() const override { return "Confetti"; }

    void setup(double largest_scale = 5.0, int64_t amount = 20);

  protected:
    void _ready() override;
};

// The sparks where a tool lands; more of them for a better tool.
class OnHitParticles : public Particles2D {
  public:
    explicit OnHitParticles(bool sword);
    std::string_view type_name() const override { return "onHitParticles"; }

    void setup(Vec2 offset, int64_t tool_level);

  protected:
    void _ready() override;

  private:
    Vec2 offset_;
    int64_t tool_level_ = 1;
};

// A picture of a soft white disc, shared by every glow of the camp.
ImageRef soft_glow_picture();

}  // namespace gleam
