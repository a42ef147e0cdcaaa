/*
 * Simulates particles on the CPU: `_process` works out how many should have been spawned by now,
 * has `spawn` append the shortfall, then ages, moves and drops them, and `draw` derives colour and
 * size from age alone. `emit_clock_` and `emitted_` describe the current burst and must be reset
 * together, as `set_emitting` and the repeat branch do. Processing stays on after emission ends so
 * that live particles can finish.
 */
#include "engine/canvas/particles.h"

#include <cmath>
#include <numbers>

#include "engine/world/world.h"

namespace gleam {

void Particles2D::set_emitting(bool on) {
    emitting_ = on;
    if (on) {
        emit_clock_ = 0.0;
        emitted_ = 0;
        set_process(true);
    }
}

void Particles2D::spawn() {
    Random& rng = world().random();
    double spread = settings_.spread_degrees * std::numbers::pi / 180.0;
    double angle =
        std::atan2(settings_.direction.y, settings_.direction.x) + rng.randf_range(-spread, spread);
    double speed = rng.randf_range(settings_.velocity_min, settings_.velocity_max);
    Particle p;
    p.velocity = Vec2{std::cos(angle), std::sin(angle)} * speed;
    p.size = rng.randf_range(settings_.size_min, settings_.size_max);
    p.spin = settings_.angular_velocity * (rng.randf() < 0.5 ? -1.0 : 1.0);
    particles_.push_back(p);
    ++emitted_;
}

void Particles2D::_process(double delta) {
    if (emitting_) {
        emit_clock_ += delta;
        // Explosiveness shortens the spawn window: lifetime 0.6 at explosiveness 0.5 leaves 0.3 s,
        // so with amount 16 at 0.1 s int(5.33) + 1 = 6 are due. At 1 the window is 0 and the whole
        // amount is due without dividing by it.
        double window = settings_.lifetime * (1.0 - settings_.explosiveness);
        int due = window <= 0.0 ? settings_.amount
                                : static_cast<int>(settings_.amount * emit_clock_ / window) + 1;
        due = std::min(due, settings_.amount);
        while (emitted_ < due) {
            spawn();
        }
        if (emitted_ >= settings_.amount) {
            if (settings_.one_shot) {
                emitting_ = false;
            } else if (emit_clock_ >= settings_.lifetime) {
                emit_clock_ = 0.0;
                emitted_ = 0;
            }
        }
    }
    for (Particle& p : particles_) {
        p.age += delta;
        p.velocity += settings_.gravity * delta;
        p.position += p.velocity * delta;
        p.angle += p.spin * delta;
    }
    std::erase_if(particles_, [&](const Particle& p) { return p.age >= settings_.lifetime; });
    // Processing goes off before the signal, so a listener that restarts the emitter with
    // `set_emitting(true)` is not switched off again.
    if (!emitting_ && particles_.empty()) {
        set_process(false);
        finished.emit();
    }
}

void Particles2D::draw(DrawContext& ctx, const Transform2D& xform, Color tint) {
    for (const Particle& p : particles_) {
        double t = p.age / settings_.lifetime;
        Color c = lerp(settings_.color, settings_.end_color, t) * tint;
        // Size falls to half over the lifetime, not to zero: 16 ends at 8.
        double size = p.size * (1.0 - 0.5 * t);
        Transform2D xf = xform * Transform2D::make(p.position, p.angle, {1.0, 1.0});
        Rect2 r{{-size / 2.0, -size / 2.0}, {size, size}};
        if (settings_.texture) {
            Rect2 src{{},
                      {static_cast<double>(settings_.texture->width),
                       static_cast<double>(settings_.texture->height)}};
            ctx.renderer.draw_image(settings_.texture, src, r, xf, c, Filter::Nearest);
        } else {
            ctx.renderer.fill_rect(r, xf, c);
        }
    }
}

}  // namespace gleam
