#pragma once

#include "engine/canvas/canvas_item.h"

namespace gleam {

// The arena of a challenge run over the camp's scenery: two torch pillars framing the fight and
// a stone dais under the target; in experience mode the torches burn on banner poles instead.
class ChallengeScenery : public Node2D {
  public:
    explicit ChallengeScenery(bool in_caves);
    std::string_view type_name() const override { return "ChallengeScenery"; }

  protected:
    void _enter_tree() override;

  private:
    bool in_caves_;
};

}  // namespace gleam
