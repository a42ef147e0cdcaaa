/*
 * Holds a number within a range and on its steps, changed by code or by dragging. Both setters
 * snap, but value_changed comes from set_value alone. Set the range first, since a value set
 * earlier is clamped to the old one.
 */
#pragma once

#include "engine/ui/control.h"

namespace gleam {

// A horizontal slider from 0 to 100 in whole steps by default; dragging anywhere on it moves the
// grabber there.
class Slider : public Control {
  public:
    explicit Slider(std::string name = "HSlider") : Control(std::move(name)) {}
    std::string_view type_name() const override { return "HSlider"; }

    // Needs min no greater than max, as std::clamp requires. The current value is snapped without
    // a signal: 80 becomes 50 when the range shrinks to 0 to 50.
    void set_range(double min, double max, double step = 1.0) {
        min_ = min;
        max_ = max;
        step_ = step;
        set_value_no_signal(value_);
    }
    double value() const { return value_; }
    void set_value(double v);
    void set_value_no_signal(double v);
    bool is_dragging() const { return dragging_; }

    Signal<double> value_changed;
    Signal<> drag_ended;

    bool gui_input(const InputEvent& event, Vec2 local) override;
    void gui_cancel() override { dragging_ = false; }
    void draw(DrawContext& ctx, const Transform2D& xform, Color tint) override;

  private:
    double snap(double v) const;
    double value_at(double x) const;

    double min_ = 0.0;
    double max_ = 100.0;
    double step_ = 1.0;
    double value_ = 0.0;
    bool dragging_ = false;
};

}  // namespace gleam
