#pragma once

#include <string>
#include <vector>

#include "game/camp/tap_breakable.h"

namespace gleam {

class AnimationPlayer;

// The treasure chest: tapped open like any target, it counts as a dummy destroyed. When it
// bursts it throws the lid back and tosses out the pictures of what it gave.
class TreasureChest : public TapBreakable {
  public:
    static constexpr double kOpenTime = 0.3;
    static constexpr double kLootFlight = 0.7;

    TreasureChest();
    std::string_view type_name() const override { return "TreasureChest"; }

    // Before the chest bursts: the pictures of its loot, the currency first.
    void set_loot(std::vector<std::string> pictures) { loot_ = std::move(pictures); }
    const std::vector<std::string>& loot() const { return loot_; }
    bool opened() const { return opened_; }

  protected:
    void broken() override;

  private:
    void throw_loot();

    std::vector<std::string> loot_;
    AnimationPlayer* open_animation_ = nullptr;
    bool opened_ = false;
};

}  // namespace gleam
