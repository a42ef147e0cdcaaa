#include "game/challenge/challenge_target.h"

#include "engine/canvas/sprite.h"

namespace gleam {
namespace {

// A boss's sheet is taller than a rock's; lifting it keeps its feet on the same ground.
constexpr double kBossLift = -70.0;
constexpr double kBossShadowWidth = 1.9;

}  // namespace

ChallengeTarget::ChallengeTarget(std::string scene_name, std::string picture, bool boss)
    : TapBreakable(std::move(scene_name)), picture_(std::move(picture)), boss_(boss) {}

void ChallengeTarget::_enter_tree() {
    TapBreakable::_enter_tree();
    if (boss_) {
        sprite()->set_position({0.0, kBossLift});
        if (auto* shadow = find_as<Sprite2D>("Shadow")) {
            shadow->set_scale({kBossShadowWidth, shadow->scale().y * 1.3});
        }
    }
}

}  // namespace gleam
