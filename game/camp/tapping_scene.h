#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/signal.h"
#include "engine/ui/control.h"
#include "engine/ui/group.h"

namespace gleam {

class MasterNode;

// What a target needs of the scene that drives it (the camp tapper or a challenge run): the game
// root, and the two signals every target listens to.
class TappingScene : public Group {
  public:
    explicit TappingScene(std::string name) : Group(std::move(name)) {}
    std::string_view type_name() const override { return "TappingScene"; }

    // The game root the scene was set up with; null before.
    MasterNode* master() const { return master_; }

    // A fresh name for a short-lived effect, so that adding it never has to search its
    // siblings for a free one.
    std::string unique_effect_name(std::string_view base) {
        return std::string(base) + "@" + std::to_string(++effects_named_);
    }

    // After every tap: the damage dealt so far to the current target (0 on the breaking tap),
    // the tap's damage and whether it was critical.
    Signal<double, double, bool> user_tapped;
    // The current target's hit points are used up.
    Signal<> bar_filled;

  protected:
    void set_master(MasterNode* root) { master_ = root; }

  private:
    MasterNode* master_ = nullptr;
    uint64_t effects_named_ = 0;
};

}  // namespace gleam
