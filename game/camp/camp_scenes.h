#pragma once

#include <memory>
#include <string_view>

namespace gleam {

class Explosion;
class TapBreakable;
class ToolBullet;

// The camp's scenes by name, as the tapper and the rental tiers refer to them: targets
// "Gleamore_t<n>" and "Dummy_t<n>", explosions "gleamoreExplosion_t<n>" and
// "DummyExplosion_t<n>" (and the challenge bosses' "DummyBossExplosion_<n>"), the chest
// "TreasureChest" with "TreasureChestExplosion", projectiles
// "PickaxeBullet" and "SwordBullet". An unknown name gives null.
std::unique_ptr<TapBreakable> instantiate_target(std::string_view scene_name);
std::unique_ptr<Explosion> instantiate_explosion(std::string_view scene_name);
std::unique_ptr<ToolBullet> instantiate_bullet(std::string_view scene_name);

// The tier number at the end of a scene name ("_t3" gives 3), 1 when there is none.
int scene_tier(std::string_view scene_name);

}  // namespace gleam
