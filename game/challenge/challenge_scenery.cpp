/*
 * Builds the backdrop of a challenge run when its node enters the tree: a dais, then on each side
 * a pillar with a torch fire above it. The flag given at construction only picks the pillar
 * picture; the layout is the same for both. The pictures come from the world, so the children are
 * made on entering and not in the constructor.
 */
#include "game/challenge/challenge_scenery.h"

#include "engine/canvas/particles.h"
#include "engine/canvas/sprite.h"
#include "engine/world/world.h"

namespace gleam {
namespace {

// Canvas places: the pillars stand clear of the target's flight path and the bars.
constexpr double kPillarInset = 92.0;
constexpr double kPillarY = 960.0;
constexpr double kTorchY = 600.0;
constexpr Vec2 kDaisAt{540.0, 1116.0};

void add_torch_fire(Node2D& parent, Vec2 at) {
    auto* fire = parent.make_child<Particles2D>("TorchFire");
    fire->set_position(at);
    Particles2D::Settings& s = fire->settings();
    s.amount = 18;
    s.lifetime = 0.7;
    s.one_shot = false;
    s.explosiveness = 0.0;
    s.direction = {0.0, -1.0};
    s.spread_degrees = 18.0;
    s.velocity_min = 60.0;
    s.velocity_max = 150.0;
    s.gravity = {0.0, -120.0};
    s.size_min = 10.0;
    s.size_max = 22.0;
    s.color = {1.0f, 0.85f, 0.3f, 1.0f};
    s.end_color = {0.9f, 0.15f, 0.05f, 0.0f};
    fire->set_emitting(true);
}

}  // namespace

ChallengeScenery::ChallengeScenery(bool in_caves)
    : Node2D("ChallengeScenery"), in_caves_(in_caves) {}

void ChallengeScenery::_enter_tree() {
    // A node can enter the tree again; the dais is made first, so finding it means the rest is
    // there too and nothing is added twice.
    if (find("Dais")) {
        return;
    }
    World& w = world();
    auto* dais = make_child<Sprite2D>("Dais");
    dais->set_texture(w.image("CHALLENGE_DAIS"));
    dais->set_position(kDaisAt);
    const char* pillar = in_caves_ ? "CHALLENGE_PILLAR" : "CHALLENGE_BANNER_POLE";
    for (bool left : {true, false}) {
        // The right side mirrors the left: its x is the canvas width minus 92, and the flip turns
        // the picture to match.
        double x = left ? kPillarInset : kCanvasWidth - kPillarInset;
        auto* p = make_child<Sprite2D>(left ? "LeftPillar" : "RightPillar");
        p->set_texture(w.image(pillar));
        p->set_position({x, kPillarY});
        p->set_flip_h(!left);
        add_torch_fire(*this, {x, kTorchY});
    }
}

}  // namespace gleam
