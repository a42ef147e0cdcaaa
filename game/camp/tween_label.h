#pragma once

#include "engine/canvas/canvas_item.h"

namespace gleam {

class Label;

// The currency pop-up under the reward bar: it springs into place, flashes white and fades.
class TweenLabel : public Node2D {
  public:
    static constexpr double kDefaultScale = 0.2;
    static constexpr Vec2 kRestingPosition{0.0, -30.0};

    // `anchor` is where the text is centred, in the pop-up's own space.
    explicit TweenLabel(Vec2 anchor = {});
    std::string_view type_name() const override { return "TweenLabel"; }

    void customize(double size, double damage);
    // Fades out quickly and frees itself: newer pop-ups have taken its place.
    void leave_now();

    Label* lbl = nullptr;

  protected:
    void _enter_tree() override;

  private:
    bool leaving_ = false;
};

}  // namespace gleam
