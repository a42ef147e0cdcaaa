#pragma once

#include <vector>

#include "engine/canvas/canvas_item.h"
#include "engine/image.h"

namespace gleam {

// A simple CPU emitter: squares (or a picture) flying out in a cone, pulled by gravity, shrinking
// and fading over their lifetime. One-shot emitters report `finished` when the last one is gone.
class Particles2D : public Node2D {
  public:
    struct Settings {
        int amount = 16;
        double lifetime = 0.6;
        bool one_shot = true;
        double explosiveness = 1.0;  // 1: all at once; 0: spread over the lifetime
        Vec2 direction{0.0, -1.0};
        double spread_degrees = 180.0;
        double velocity_min = 200.0;
        double velocity_max = 500.0;
        Vec2 gravity{0.0, 980.0};
        double size_min = 8.0;
        double size_max = 16.0;
        double angular_velocity = 0.0;  // radians per second, random sign
        Color color{};
        Color end_color{1.0f, 1.0f, 1.0f, 0.0f};
        ImageRef texture;
    };

    explicit Particles2D(std::string name = "Particles2D") : Node2D(std::move(name)) {}
    std::string_view type_name() const override { return "Particles2D"; }

    Settings& settings() { return settings_; }
    void set_emitting(bool on);
    bool is_emitting() const { return emitting_; }
    size_t live_particles() const { return particles_.size(); }

    Signal<> finished;

    void draw(DrawContext& ctx, const Transform2D& xform, Color tint) override;

  protected:
    void _process(double delta) override;

  private:
    struct Particle {
        Vec2 position;
        Vec2 velocity;
        double age = 0.0;
        double size = 1.0;
        double angle = 0.0;
        double spin = 0.0;
    };
    void spawn();

    Settings settings_;
    std::vector<Particle> particles_;
    bool emitting_ = false;
    double emit_clock_ = 0.0;
    int emitted_ = 0;
};

}  // namespace gleam
