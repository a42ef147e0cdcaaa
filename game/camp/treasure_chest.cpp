/*
 * Stages the end of a chest: broken swaps in the opening picture, starts the lid animation and
 * throws out one sprite for each loot picture. The animation is built once in the constructor and
 * only played later. The loot list is read at the moment of breaking, so pictures set afterwards
 * do not appear.
 */
#include "game/camp/treasure_chest.h"

#include <cmath>
#include <numbers>

#include "engine/canvas/animation_player.h"
#include "engine/canvas/sprite.h"
#include "engine/tween.h"
#include "engine/world/world.h"

namespace gleam {
namespace {

constexpr int kOpenFrames = 3;
constexpr double kLootScale = 0.9;
constexpr double kLootRise = 330.0;
constexpr double kLootSpread = 260.0;
constexpr double kLidTop = -60.0;

}  // namespace

TreasureChest::TreasureChest() : TapBreakable("TreasureChest") {
    open_animation_ = make_child<AnimationPlayer>("OpenAnimation");
    Sprite2D* sprite = this->sprite();
    Animation open;
    open.name = "Open";
    open.length = kOpenTime + kLootFlight;
    // The cast drops the fraction, so 1.9 still shows frame 1. The last key holds the open lid
    // until the animation ends at 1.0 s.
    open.track([sprite](double f) { sprite->set_frame(static_cast<int>(f)); },
               {{0.0, 0.0}, {0.1, 1.0}, {0.2, 2.0}, {open.length, 2.0}});
    // The chest stays opaque until 0.45 s and is gone at 0.8 s. The loot hangs on the chest node,
    // not on this sprite, and has its own fade.
    open.track(
        [sprite](double a) {
            sprite->set_self_modulate({1.0f, 1.0f, 1.0f, static_cast<float>(a)});
        },
        {{0.0, 1.0}, {kOpenTime + 0.15, 1.0}, {kOpenTime + 0.5, 0.0}});
    // The pulse is built around the scale the sprite has at construction; a scale set later is
    // overwritten when this track plays.
    open.track(
        [sprite](double s) {
            sprite->set_scale({s, s});
        },
        {{0.0, sprite->scale().x}, {0.08, sprite->scale().x * 1.12}, {0.2, sprite->scale().x}});
    open_animation_->add_animation(std::move(open));
}

void TreasureChest::broken() {
    opened_ = true;
    Sprite2D* s = sprite();
    s->set_texture(world().image("TREASURE_CHEST_OPEN"));
    s->set_frames(kOpenFrames, 1);
    s->set_frame(0);
    s->set_self_modulate({1.0f, 1.0f, 1.0f, 1.0f});
    // Above the next rock, which falls into the same place while the chest opens.
    set_z_index(1);
    open_animation_->play("Open");
    throw_loot();
}

// The loot fans out of the chest's mouth, rises, and falls back a little as it fades.
void TreasureChest::throw_loot() {
    const size_t n = loot_.size();
    for (size_t i = 0; i < n; ++i) {
        auto* item = make_child<Sprite2D>("Loot" + std::to_string(i));
        item->set_texture(world().image(loot_[i]));
        item->set_position({0.0, kLidTop});
        item->set_scale({0.2, 0.2});
        // Spread runs from -0.5 to 0.5: three items get -0.5, 0 and 0.5 and end at x = -260, 0 and
        // 260. A single item goes straight up, which also avoids dividing by zero.
        double spread = n > 1 ? static_cast<double>(i) / static_cast<double>(n - 1) - 0.5 : 0.0;
        // The cosine makes an arc: the middle item rises 330 x 1.2 = 396, the outermost ones 330 x
        // 0.8 = 264.
        double rise = kLootRise * (0.8 + 0.4 * std::cos(spread * std::numbers::pi));
        Vec2 end{spread * kLootSpread * 2.0, kLidTop - rise};
        double delay = 0.05 + 0.03 * static_cast<double>(i);
        Tween* t = item->create_tween();
        t->set_parallel(true);
        t->tween_property<Vec2>([item] { return item->position(); },
                                [item](Vec2 p) { item->set_position(p); }, end, kLootFlight * 0.6)
            .set_trans(Trans::Back)
            .set_ease(Ease::Out)
            .set_delay(delay);
        t->tween_property<Vec2>([item] { return item->scale(); },
                                [item](Vec2 v) { item->set_scale(v); },
                                Vec2{kLootScale, kLootScale}, 0.25)
            .set_trans(Trans::Back)
            .set_ease(Ease::Out)
            .set_delay(delay);
        // The fade waits until the item's 0.42 s flight is over; for the first item it starts at
        // 0.47 s.
        t->tween_property<double>([item] { return item->alpha(); },
                                  [item](double a) { item->set_alpha(a); }, 0.0, 0.25)
            .set_delay(delay + kLootFlight * 0.6);
    }
}

}  // namespace gleam
