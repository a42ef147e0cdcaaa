#pragma once

#include <functional>
#include <memory>

#include "engine/ui/control.h"
#include "engine/ui/group.h"

namespace gleam {

// The first scene: on a desktop it hands over to the game at once, on a phone after a short
// splash whose last key calls transition_to_game.
class GameStart : public Group {
  public:
    // `game_scene` builds the scene that replaces this one (the game root).
    explicit GameStart(std::function<std::unique_ptr<Node>()> game_scene);
    std::string_view type_name() const override { return "GameStart"; }

    void transition_to_game();

  protected:
    void _ready() override;

  private:
    std::function<std::unique_ptr<Node>()> game_scene_;
    bool handed_over_ = false;
};

}  // namespace gleam
