/*
 * Plays one shopkeeper's idle loop by switching sprite frames from timed callbacks. The choice of
 * shopkeeper can be made at any time, but the picture is loaded only inside the tree.
 */
#include "game/shops/shopkeeper_portrait.h"

#include "engine/canvas/animation_player.h"
#include "engine/world/world.h"

namespace gleam {

ShopkeeperPortrait::ShopkeeperPortrait(std::string name) : Sprite2D(std::move(name)) {
    idle_ = make_child<AnimationPlayer>("IdlePlayer");
    Animation idle;
    idle.name = "idle";
    idle.length = kIdleLength;
    idle.loop = true;
    auto at = [this](int f) { return [this, f] { set_frame(f); }; };
    // Frame 3 shows only from 3.0 to 3.1; frame 0 then holds until the loop restarts at 3.2.
    idle.call_at(0.0, at(0)).call_at(0.6, at(1)).call_at(1.2, at(0)).call_at(1.8, at(1));
    idle.call_at(2.2, at(2)).call_at(2.8, at(0)).call_at(3.0, at(3)).call_at(3.1, at(0));
    idle_->add_animation(std::move(idle));
}

void ShopkeeperPortrait::show_shopkeeper(NPCS npc) {
    npc_ = npc;
    // Outside the tree only the choice is kept, and `_enter_tree` calls this again to apply it.
    if (is_inside_tree()) {
        set_texture(world().image(shopkeeper(npc_).portrait));
        set_frames(kPortraitFrames, 1);
        idle_->play("idle");
    }
}

void ShopkeeperPortrait::_enter_tree() {
    show_shopkeeper(npc_);
}

}  // namespace gleam
