/*
 * Builds the splash and swaps this node for the scene made by the stored factory. Both ways out of
 * _ready end in transition_to_game, which adds the new scene beside this node, under the same
 * parent, and then queues this node for freeing.
 */
#include "game/core/game_start.h"

#include "engine/canvas/animation_player.h"
#include "engine/render/renderer.h"
#include "engine/ui/label.h"
#include "engine/ui/texture_rect.h"
#include "engine/world/world.h"
#include "game/core/services.h"
#include "game/core/utils.h"

namespace gleam {

GameStart::GameStart(std::function<std::unique_ptr<Node>()> game_scene)
    : Group("game_start"), game_scene_(std::move(game_scene)) {
    set_size({kCanvasWidth, kCanvasHeight});
}

void GameStart::_ready() {
    if (!utils_of(*this).is_os_mobile()) {
        // Handing over inside our own entry would replace us while the tree is still adding us.
        call_deferred([this] { transition_to_game(); });
        return;
    }
    auto* backdrop = make_child<ColorRect>("Backdrop", Color::rgb8(20, 16, 28));
    backdrop->set_size(size());
    auto* logo = make_child<TextureRect>("Logo", world().image("GLEAMORE_SHARD_ICON"));
    logo->set_rect({{390, 640}, {300, 300}});
    logo->set_stretch(Stretch::KeepAspectCentered);
    auto* title = make_child<Label>("TitleLabel", "Gleamore");
    title->set_rect({{0, 980}, {kCanvasWidth, 160}});
    title->set_font_size(120);
    title->set_align(HAlign::Center);
    // Transparent from the start, so neither shows at full strength before the track first sets
    // its alpha.
    for (CanvasItem* item : {static_cast<CanvasItem*>(logo), static_cast<CanvasItem*>(title)}) {
        item->set_alpha(0.0);
    }
    auto* player = make_child<AnimationPlayer>("AnimationPlayer");
    Animation splash;
    splash.name = "begin_transition";
    splash.length = 1.6;
    // Logo and title are fully in at 0.5 s, hold until 1.2 s and are gone at 1.6 s, when the call
    // below swaps scenes.
    splash.track(
        [logo, title](double a) {
            logo->set_alpha(a);
            title->set_alpha(a);
        },
        {{0.0, 0.0}, {0.5, 1.0}, {1.2, 1.0}, {1.6, 0.0}});
    splash.call_at(1.6, [this] { transition_to_game(); });
    player->add_animation(std::move(splash));
    player->play("begin_transition");
}

void GameStart::transition_to_game() {
    if (handed_over_ || !parent()) {
        return;
    }
    // Set before the factory runs, so a repeated call cannot add a second game.
    handed_over_ = true;
    parent()->add_child(game_scene_());
    queue_free();
}

}  // namespace gleam
