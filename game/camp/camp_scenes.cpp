/*
 * Turns scene names into new objects the caller owns, so targets, explosions and bullets can be
 * referred to by plain strings. Fixed names are compared whole, while tiered names are matched by
 * prefix and have their number read from the end. A name that matches nothing gives null. Tiered
 * and boss explosions share one class and differ just by the colour passed in.
 */
#include "game/camp/camp_scenes.h"

#include <charconv>

#include "game/art/breakables.h"
#include "game/camp/camp_effects.h"
#include "game/camp/tap_breakable.h"
#include "game/camp/tool_bullets.h"
#include "game/camp/treasure_chest.h"

namespace gleam {
namespace {

// A challenge boss dummy's burst, "DummyBossExplosion_<boss>".
constexpr std::string_view kDummyBossExplosion = "DummyBossExplosion_";

bool starts_with(std::string_view s, std::string_view prefix) {
    // substr stops at the end of s, so a name shorter than the prefix simply compares unequal.
    return s.substr(0, prefix.size()) == prefix;
}

}  // namespace

int scene_tier(std::string_view scene_name) {
    size_t at = scene_name.rfind("_t");
    if (at == std::string_view::npos) {
        return 1;
    }
    // from_chars leaves this 1 in place when no digits follow the marker: "Dummy_t12" gives 12,
    // "Dummy_tx" gives 1.
    int tier = 1;
    std::string_view digits = scene_name.substr(at + 2);
    std::from_chars(digits.data(), digits.data() + digits.size(), tier);
    return tier;
}

std::unique_ptr<TapBreakable> instantiate_target(std::string_view scene_name) {
    if (scene_name == "TreasureChest") {
        return std::make_unique<TreasureChest>();
    }
    if (!starts_with(scene_name, "Gleamore_t") && !starts_with(scene_name, "Dummy_t")) {
        return nullptr;
    }
    return std::make_unique<TapBreakable>(std::string(scene_name));
}

std::unique_ptr<Explosion> instantiate_explosion(std::string_view scene_name) {
    if (scene_name == "TreasureChestExplosion") {
        return std::make_unique<Explosion>(treasure_chest_explosion_color());
    }
    bool ore = starts_with(scene_name, "gleamoreExplosion");
    if (starts_with(scene_name, kDummyBossExplosion)) {
        // The boss number follows the prefix directly, without "_t", so scene_tier would not find
        // it.
        int boss = 1;
        std::string_view number = scene_name.substr(kDummyBossExplosion.size());
        std::from_chars(number.data(), number.data() + number.size(), boss);
        return std::make_unique<Explosion>(breakable_explosion_color(false, boss));
    }
    if (!ore && !starts_with(scene_name, "DummyExplosion")) {
        return nullptr;
    }
    return std::make_unique<Explosion>(breakable_explosion_color(ore, scene_tier(scene_name)));
}

std::unique_ptr<ToolBullet> instantiate_bullet(std::string_view scene_name) {
    if (scene_name == "PickaxeBullet") {
        return std::make_unique<PickaxeBullet>();
    }
    if (scene_name == "SwordBullet") {
        return std::make_unique<SwordBullet>();
    }
    return nullptr;
}

}  // namespace gleam
