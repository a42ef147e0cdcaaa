#pragma once

#include <string>

#include "game/camp/tap_breakable.h"

namespace gleam {

// A target of a challenge run: it behaves like the camp's targets but wears the challenge's own
// pictures, and a boss stands taller with a wider shadow.
class ChallengeTarget : public TapBreakable {
  public:
    ChallengeTarget(std::string scene_name, std::string picture, bool boss);
    std::string_view type_name() const override { return "ChallengeTarget"; }

    const std::string& picture() const { return picture_; }

  protected:
    void _enter_tree() override;
    std::string picture_name() const override { return picture_; }
    bool whole_damage() const override { return true; }

  private:
    std::string picture_;
    bool boss_;
};

}  // namespace gleam
