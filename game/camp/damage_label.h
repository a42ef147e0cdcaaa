#pragma once

#include "engine/canvas/canvas_item.h"

namespace gleam {

class Label;

// The damage number a hit throws up: it hops off to one side, falls back and fades.
class DamageLabel : public Node2D {
  public:
    static constexpr double kFallBelowStart = 150.0;
    static constexpr double kLaunchSpeed = -400.0;
    static constexpr double kGravityPerFrame = 7.0;
    static constexpr double kFadePerSecond = 1.3;
    static constexpr double kSideSpeed = 250.0;

    DamageLabel();
    std::string_view type_name() const override { return "DamageLabel"; }

    // Before adding. A whole damage is written as a real ("5.0").
    void setup(double lbl, bool dir, bool critical);
    // A challenge run deals whole damage and shows it without a decimal.
    void setup_whole(int64_t lbl, bool dir, bool critical);

    bool critical() const { return critical_; }
    double label_scale() const { return scale_; }
    Label* label() const { return label_; }
    // Fades out within a fraction of a second: newer numbers have taken its place.
    void fade_quickly() { quick_fade_ = true; }
    static constexpr double kQuickFadePerSecond = 7.0;

  protected:
    void _enter_tree() override;
    void _process(double delta) override;

  private:
    void apply(const std::string& text, double amount, bool dir, bool critical);

    Label* label_ = nullptr;
    double scale_ = 1.0;
    bool dir_left_ = true;
    bool critical_ = false;
    double limit_ = 0.0;
    bool quick_fade_ = false;
    Vec2 velocity_;
};

}  // namespace gleam
