/*
 * Plays the click and makes the pressed button hop. Both parts are independent: a muted record
 * silences the click but keeps the hop, and a null button still clicks.
 */
#include "game/core/sfx_manager.h"

#include "engine/tween.h"
#include "engine/ui/control.h"
#include "game/core/audio_players.h"
#include "game/core/sound_clips.h"
#include "game/core/utils.h"
#include "game/data/player_data.h"

namespace gleam {

SfxManager::SfxManager() : Node("SfxManager") {}

// Prefers the record Utils currently holds over the one given to initialize, so the mute setting
// follows a replaced record.
PlayerData* SfxManager::record() const {
    auto* utils = is_inside_tree() ? find_as<Utils>("/root/Utils") : nullptr;
    PlayerData* live = utils ? utils->current_record() : nullptr;
    return live ? live : player_data;
}

void SfxManager::initialize(PlayerData* record_to_follow) {
    if (is_initialized()) {
        return;
    }
    player_data = record_to_follow;
    sfx_player = add_child(std::make_unique<EffectPlayer>("SfxPlayer", button_click_clip()));
}

Vec2 SfxManager::resting_position(Control& button) {
    auto found = resting_.find(&button);
    // An expired entry at this address belongs to a freed button, so its position must not be
    // reused.
    if (found != resting_.end() && !found->second.life.expired()) {
        return found->second.position;
    }
    // Forget the buttons that are gone, so the map stays as small as the live interface.
    std::erase_if(resting_, [](const auto& entry) { return entry.second.life.expired(); });
    resting_[&button] = {button.life(), button.position()};
    return button.position();
}

void SfxManager::play_button_pressed(Control* button) {
    PlayerData* data = record();
    // With no record at all the click is played; only a record that says muted stops it.
    if (sfx_player && !(data && data->is_muted)) {
        sfx_player->play();
    }
    if (!button || !button->is_inside_tree()) {
        return;
    }
    // For a button resting at y = 100 the hop goes to 96 and back to 100. A second press at y = 97
    // still aims for 96 and 100, because the stored position is used.
    Vec2 rest = resting_position(*button);
    // The tween belongs to the button, so it stops if the button is freed mid-hop.
    Tween* hop = button->create_tween();
    auto get = [button] { return button->position(); };
    auto set = [button](Vec2 p) { button->set_position(p); };
    hop->tween_property<Vec2>(get, set, rest - Vec2{0.0, kHopHeight}, 0.1)
        .set_trans(Trans::Back)
        .set_ease(Ease::Out);
    hop->tween_property<Vec2>(get, set, rest, 0.15).set_trans(Trans::Bounce).set_ease(Ease::Out);
}

}  // namespace gleam
