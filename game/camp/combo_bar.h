#pragma once

#include <string>

#include "engine/math.h"
#include "game/camp/combo.h"

namespace gleam {

class AnimationPlayer;
class ComboFlame;
class Control;
class Label;
class Node2D;
class Particles2D;
class ProgressBar;

// The combo bar a tapping scene shows: `ComboFillBar` holding `ComboProgressBar` with its flame,
// `ComboParticles` and the label `Bottom/Label`, which grows and rocks while the combo is lit.
// The scene keeps the combo; this shows it.
class ComboBar {
  public:
    // The label's colours, which each scene picks for itself.
    struct Look {
        Color lit_label;
        Color unlit_label;
    };

    explicit ComboBar(Look look) : look_(look) {}

    // Builds the nodes under `parent`, the fill control at `at` in the parent's space.
    void build(Control& parent, Rect2 at);

    // One frame: shows the combo after its drain, lights or puts out the flame on a change and
    // grows a freshly lit label.
    void follow(double delta, const Combo& combo, Combo::Change change);
    void show_value(double value);
    // The boost of a lit combo after the tool in hand changed.
    void show_boost(const Combo& combo);

    ProgressBar* bar() const { return bar_; }
    Label* label() const { return label_; }
    bool bar_activated() const { return bar_activated_; }
    bool label_activated() const { return label_activated_; }

  private:
    void light(const std::string& label_text);
    void douse();

    Look look_;
    ProgressBar* bar_ = nullptr;
    ComboFlame* flame_ = nullptr;
    AnimationPlayer* flame_animation_ = nullptr;
    Particles2D* particles_ = nullptr;
    Node2D* bottom_ = nullptr;
    Label* label_ = nullptr;
    AnimationPlayer* label_animation_ = nullptr;
    bool bar_activated_ = false;
    bool label_activated_ = false;
    double label_grow_elapsed_ = -1.0;
    double label_grow_from_ = 0.14;
};

}  // namespace gleam
