#pragma once

#include "engine/ui/control.h"

namespace gleam {

// Shows a tall child through a window, scrolled by dragging or the mouse wheel. A drag that
// starts on a button inside takes over once the finger has moved a little, so rows full of
// buttons still scroll on a phone.
class ScrollContainer : public Control {
  public:
    static constexpr double kDragThreshold = 24.0;
    static constexpr double kWheelStep = 120.0;

    explicit ScrollContainer(std::string name = "ScrollContainer") : Control(std::move(name)) {}
    std::string_view type_name() const override { return "ScrollContainer"; }

    double scroll() const { return scroll_; }
    void set_scroll(double s);
    double max_scroll() const;

    void begin_drag(Vec2 canvas_point);
    bool gui_input(const InputEvent& event, Vec2 local) override;
    void gui_cancel() override { dragging_ = false; }
    void layout(TextCache& text) override;
    std::optional<Rect2> clip_rect() const override { return Rect2{{}, size()}; }
    void draw(DrawContext& ctx, const Transform2D& xform, Color tint) override;

  private:
    Control* content() const;

    double scroll_ = 0.0;
    double content_height_ = 0.0;
    bool dragging_ = false;
    double drag_anchor_y_ = 0.0;
    double drag_anchor_scroll_ = 0.0;
};

}  // namespace gleam
