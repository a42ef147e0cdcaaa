#pragma once

#include "engine/canvas/sprite.h"
#include "game/shops/shopkeepers.h"

namespace gleam {

class AnimationPlayer;

// A shopkeeper's picture that idles: it breathes, shows a glint of its craft now and then, and
// blinks. Drawn centred at whole scales, so the pixels stay crisp.
class ShopkeeperPortrait : public Sprite2D {
  public:
    static constexpr double kIdleLength = 3.2;

    explicit ShopkeeperPortrait(std::string name = "Sprite2D");
    std::string_view type_name() const override { return "ShopkeeperPortrait"; }

    void show_shopkeeper(NPCS npc);

  protected:
    void _enter_tree() override;

  private:
    NPCS npc_ = NPCS::BLACKSMITH;
    AnimationPlayer* idle_ = nullptr;
};

}  // namespace gleam
