#pragma once

#include <cstdint>

#include "engine/ui/panel.h"

namespace gleam {

class Label;
class TextureRect;

// The big clock of a challenge run, low enough that the toasts of boss loot leave it in view. In
// the last seconds it turns red and beats with every tick.
class ChallengeCountdown : public Panel {
  public:
    static constexpr Rect2 kRect{{340.0, 286.0}, {400.0, 110.0}};

    ChallengeCountdown();
    std::string_view type_name() const override { return "ChallengeCountdown"; }

    void show_time(int64_t seconds_left);
    bool urgent() const { return urgent_; }
    Label* time_label() const { return time_label_; }

  protected:
    void _enter_tree() override;

  private:
    void beat();

    Label* time_label_ = nullptr;
    TextureRect* icon_ = nullptr;
    bool urgent_ = false;
};

}  // namespace gleam
