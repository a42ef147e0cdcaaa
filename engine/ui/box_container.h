#pragma once

#include "engine/ui/control.h"

namespace gleam {

// Stacks its visible child controls one after another (down for a VBox, across for an HBox)
// at their minimum sizes, stretching them across the other direction.
class BoxContainer : public Control {
  public:
    enum class Axis { Vertical, Horizontal };
    enum class Align { Begin, Center, End };

    BoxContainer(std::string name, Axis axis) : Control(std::move(name)), axis_(axis) {
        set_mouse_filter(MouseFilter::Pass);
    }
    std::string_view type_name() const override {
        return axis_ == Axis::Vertical ? "VBoxContainer" : "HBoxContainer";
    }
    void set_separation(double s) { separation_ = s; }
    void set_alignment(Align a) { align_ = a; }
    // Children keep their own size across the stacking direction instead of stretching.
    void set_stretch_across(bool on) { stretch_across_ = on; }

    void layout(TextCache& text) override;

  protected:
    Vec2 content_minimum_size(TextCache& text) override;

  private:
    Axis axis_;
    Align align_ = Align::Begin;
    double separation_ = 16.0;
    bool stretch_across_ = true;
};

class VBoxContainer : public BoxContainer {
  public:
    explicit VBoxContainer(std::string name = "VBoxContainer")
        : BoxContainer(std::move(name), Axis::Vertical) {}
};

class HBoxContainer : public BoxContainer {
  public:
    explicit HBoxContainer(std::string name = "HBoxContainer")
        : BoxContainer(std::move(name), Axis::Horizontal) {}
};

}  // namespace gleam
