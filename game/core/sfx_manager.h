#pragma once

#include <memory>
#include <unordered_map>

#include "engine/math.h"
#include "engine/node.h"

namespace gleam {

class Control;
class EffectPlayer;
struct PlayerData;

// The button sound of the whole run, a child of the tree's root ("/root/SfxManager"): a click
// unless the record is muted, and a small hop of the pressed button.
class SfxManager : public Node {
  public:
    static constexpr double kHopHeight = 4.0;

    SfxManager();
    std::string_view type_name() const override { return "SfxManager"; }

    // Only the first call counts; the record is followed as MusicManager follows it.
    void initialize(PlayerData* record);
    bool is_initialized() const { return sfx_player != nullptr; }

    // Every button handler calls this first with its own button (or null for no hop).
    void play_button_pressed(Control* button);

    EffectPlayer* sfx_player = nullptr;
    PlayerData* player_data = nullptr;

  private:
    // A button's resting position, taken at its first press so that quick repeated presses
    // cannot walk it upwards. The life token tells a freed button from a new one that happens to
    // get the same address.
    struct Resting {
        std::weak_ptr<void> life;
        Vec2 position;
    };

    PlayerData* record() const;
    Vec2 resting_position(Control& button);

    std::unordered_map<const Control*, Resting> resting_;
};

}  // namespace gleam
