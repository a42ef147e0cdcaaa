/*
 * Implements short-lived effects that free themselves when they are done: particle bursts, a
 * growing ring and a glow. Explosion and Shockwave start on entering the tree, Confetti and
 * OnHitParticles when ready, while Flash stays invisible until start_flash is called. Where there
 * is a setup, it belongs before adding, because the start uses the values it stored. Explosion
 * ends by counting its own age, the other two emitters by a timer, and the ring and the glow with
 * their animation.
 */
#include "game/camp/camp_effects.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/canvas/animation_player.h"
#include "engine/timer.h"
#include "game/camp/tap_rules.h"

namespace gleam {
namespace {

constexpr double kShockwaveTime = 0.45;
constexpr double kFlashTime = 0.35;
constexpr double kSparkLifetime = 0.35;
constexpr int kRingPoints = 40;

// One-shot emitters that free themselves a little after their last particle is born.
void free_after(Node& node, double seconds) {
    // The timer is a child of the node it frees, so it goes away with that node if something else
    // frees it sooner.
    auto* timer = node.make_child<Timer>("Timer", seconds, true);
    timer->timeout.connect(&node, [&node] { node.queue_free(); });
    timer->start();
}

}  // namespace

ImageRef soft_glow_picture() {
    static const ImageRef glow = [] {
        constexpr int kSize = 64;
        auto img = std::make_shared<Image>(kSize, kSize);
        for (int y = 0; y < kSize; ++y) {
            for (int x = 0; x < kSize; ++x) {
                // Half a pixel is added to measure from pixel centres, which keeps the disc
                // symmetric: x = 0 gives -31.5 / 32 = -0.98 and x = 63 gives +0.98.
                double dx = (x + 0.5 - kSize / 2.0) / (kSize / 2.0);
                double dy = (y + 0.5 - kSize / 2.0) / (kSize / 2.0);
                double d = std::sqrt(dx * dx + dy * dy);
                // The corners lie outside the disc, at d = 1.39, and the clamp is what keeps them
                // clear: squaring the unclamped -0.39 below would give them an alpha of about
                // 0.15.
                double a = std::clamp(1.0 - d, 0.0, 1.0);
                img->set_pixel(x, y, Color(1.0f, 1.0f, 1.0f, static_cast<float>(a * a)));
            }
        }
        return ImageRef(img);
    }();
    return glow;
}

Explosion::Explosion(Color color) : Particles2D("Explosion") {
    Settings& s = settings();
    s.amount = static_cast<int>(kDefaultAmount);
    s.lifetime = 0.7;
    s.spread_degrees = 180.0;
    s.velocity_min = 260.0;
    s.velocity_max = 820.0;
    s.gravity = {0.0, 1400.0};
    s.size_min = 10.0;
    s.size_max = 24.0;
    s.angular_velocity = 8.0;
    s.color = color;
    // The same colour at zero alpha, so the particles fade without changing hue.
    s.end_color = Color(color.r, color.g, color.b, 0.0f);
}

void Explosion::setup(Node* /*target*/, int64_t amount) {
    // Only an amount of exactly 0 frees the node on entry; a negative one becomes 0 particles and
    // the node lives out kLifetime.
    empty_ = amount == 0;
    settings().amount = static_cast<int>(std::max<int64_t>(amount, 0));
}

void Explosion::_enter_tree() {
    if (empty_) {
        queue_free();
        return;
    }
    set_emitting(true);
}

void Explosion::_process(double delta) {
    Particles2D::_process(delta);
    // Processing is kept on whatever the base call did, since age_ has to go on counting until the
    // node is freed. kLifetime is 0.8 against a particle lifetime of 0.7, so the particles have
    // time to finish.
    set_process(true);
    age_ += delta;
    if (age_ >= kLifetime) {
        queue_free();
    }
}

Shockwave::Shockwave() : Node2D("Shockwave") {
    animation_ = make_child<AnimationPlayer>("AnimationPlayer");
    Animation grow;
    grow.name = "grow";
    grow.length = kShockwaveTime;
    grow.track([this](double r) { radius_ = r; }, {{0.0, 40.0}, {kShockwaveTime, 260.0}});
    grow.track([this](double a) { set_alpha(a); }, {{0.0, 0.9}, {kShockwaveTime, 0.0}});
    // Frees the ring at the moment its alpha track reaches 0, so it does not vanish while still
    // visible.
    grow.call_at(kShockwaveTime, [this] { delete_self(); });
    animation_->add_animation(std::move(grow));
}

void Shockwave::_enter_tree() {
    animation_->play("grow");
}

void Shockwave::delete_self() {
    queue_free();
}

void Shockwave::draw(DrawContext& ctx, const Transform2D& xform, Color tint) {
    // The vector is a member so that its storage is reused from one draw to the next.
    ring_.clear();
    // Runs to kRingPoints inclusive: the 41st point falls on the first and closes the ring.
    for (int i = 0; i <= kRingPoints; ++i) {
        double a = 2.0 * std::numbers::pi * i / kRingPoints;
        // Flattened, as if lying on the ground around the target.
        ring_.push_back(xform.apply({std::cos(a) * radius_, std::sin(a) * radius_ * 0.45}));
    }
    Color c = Color(1.0f, 0.97f, 0.85f, 1.0f) * tint;
    ctx.renderer.draw_polyline(ring_, 10.0 * xform.scale().x, c);
}

Flash::Flash() : Sprite2D("Flash") {
    set_texture(soft_glow_picture());
    set_filter(Filter::Linear);
    set_alpha(0.0);
    animation_ = make_child<AnimationPlayer>("AnimationPlayer");
    Animation grow;
    grow.name = "GrowAndAppear";
    grow.length = kFlashTime;
    grow.track([this](double s) { set_scale({s, s}); }, {{0.0, 2.0}, {kFlashTime, 6.5}});
    // Brightens quickly and fades slowly: the peak of 0.85 comes at 0.35 * 0.3 = 0.105 seconds,
    // and the remaining 0.245 bring it back to 0.
    grow.track([this](double a) { set_alpha(a); },
               {{0.0, 0.0}, {kFlashTime * 0.3, 0.85}, {kFlashTime, 0.0}});
    animation_->add_animation(std::move(grow));
    animation_->animation_finished.connect(this, [this](const std::string& name) {
        if (name == "GrowAndAppear") {
            queue_free();
        }
    });
}

void Flash::_enter_tree() {
    animation_->stop();
}

void Flash::start_flash() {
    animation_->play("GrowAndAppear");
}

Confetti::Confetti() : Particles2D("Confetti") {
    Settings& s = settings();
    s.amount = 20;
    s.lifetime = 1.4;
    s.direction = {0.0, -1.0};
    s.spread_degrees = 60.0;
    s.velocity_min = 500.0;
    s.velocity_max = 1100.0;
    s.gravity = {0.0, 900.0};
    s.angular_velocity = 10.0;
    s.color = Color(1.0f, 0.85f, 0.3f, 1.0f);
    s.end_color = Color(0.6f, 0.3f, 1.0f, 0.0f);
}

void Confetti::setup(double largest_scale, int64_t amount) {
    settings().size_max = 6.0 * largest_scale;
    // A small scale could push size_max below size_min, so the minimum is lowered with it: a scale
    // of 1 caps both at 6.
    settings().size_min = std::min(settings().size_min, settings().size_max);
    settings().amount = static_cast<int>(std::max<int64_t>(amount, 1));
}

void Confetti::_ready() {
    set_emitting(true);
    // With the lifetime of 1.4 set in the constructor, the node is freed after 1.5 seconds.
    free_after(*this, settings().lifetime + 0.1);
}

OnHitParticles::OnHitParticles(bool sword) : Particles2D("onHitParticles") {
    Settings& s = settings();
    s.lifetime = kSparkLifetime;
    s.direction = {0.0, -1.0};
    s.spread_degrees = sword ? 35.0 : 80.0;
    s.velocity_min = 260.0;
    s.velocity_max = 640.0;
    s.gravity = {0.0, 1200.0};
    s.size_min = 6.0;
    s.size_max = 13.0;
    s.color = sword ? Color(0.95f, 0.97f, 1.0f, 1.0f) : Color(1.0f, 0.9f, 0.45f, 1.0f);
    s.end_color = sword ? Color(0.5f, 0.7f, 1.0f, 0.0f) : Color(1.0f, 0.45f, 0.1f, 0.0f);
}

void OnHitParticles::setup(Vec2 offset, int64_t tool_level) {
    offset_ = offset;
    tool_level_ = tool_level;
}

void OnHitParticles::_ready() {
    // The stored level goes through camp_tool_level first; a result of 2 gives 5 + 3 * 2 = 11
    // sparks.
    settings().amount = static_cast<int>(5 + 3 * tap_rules::camp_tool_level(tool_level_));
    set_position(offset_);
    set_emitting(true);
    free_after(*this, kSparkLifetime + 0.05);
}

}  // namespace gleam
