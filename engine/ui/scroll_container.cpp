/*
 * Moves one child up and down behind a window by setting its position to minus the scroll offset.
 * Layout sizes the child and records content_height_, from which the scroll limit and the bar are
 * worked out, so the limit is 0 until a layout has run. Wheel and drag input change the offset and
 * move the child at once, without waiting for the next layout.
 */
#include "engine/ui/scroll_container.h"

#include <algorithm>

namespace gleam {

Control* ScrollContainer::content() const {
    for (size_t i = 0; i < child_count(); ++i) {
        // The first child that is a Control is the content; others are left alone.
        if (auto* c = dynamic_cast<Control*>(child(i))) {
            return c;
        }
    }
    return nullptr;
}

double ScrollContainer::max_scroll() const {
    return std::max(0.0, content_height_ - size().y);
}

void ScrollContainer::set_scroll(double s) {
    // This stores the offset but does not move the child; layout and gui_input do that.
    scroll_ = std::clamp(s, 0.0, max_scroll());
}

void ScrollContainer::layout(TextCache& text) {
    Control* c = content();
    if (!c) {
        content_height_ = 0.0;
        return;
    }
    Vec2 m = c->minimum_size(text);
    content_height_ = std::max(m.y, c->size().y);
    c->set_size({size().x, content_height_});
    // Clamped again because the limit may have changed: if the window grows from 400 to 500 over
    // content of 1000, an offset of 600 becomes 500.
    set_scroll(scroll_);
    c->set_position({0.0, -scroll_});
}

void ScrollContainer::begin_drag(Vec2 canvas_point) {
    dragging_ = true;
    drag_anchor_y_ = canvas_point.y;
    drag_anchor_scroll_ = scroll_;
}

bool ScrollContainer::gui_input(const InputEvent& event, Vec2 local) {
    switch (event.type) {
        case InputType::MouseWheel:
            if (max_scroll() <= 0.0) {
                return false;
            }
            set_scroll(scroll_ - event.wheel_steps * kWheelStep);
            break;
        case InputType::MouseButton:
            if (event.button != MouseButton::Left) {
                return false;
            }
            if (event.pressed) {
                begin_drag(event.position);
            } else {
                dragging_ = false;
            }
            break;
        case InputType::MouseMotion:
            if (!dragging_) {
                return false;
            }
            // Measured from the anchor, not from the last event, so clamping at an end builds up
            // no error. A pointer going from 200 to 170 turns an offset of 100 into 130.
            set_scroll(drag_anchor_scroll_ - (event.position.y - drag_anchor_y_));
            break;
        case InputType::Key:
            return false;
    }
    if (Control* c = content()) {
        c->set_position({0.0, -scroll_});
    }
    (void)local;
    return true;
}

void ScrollContainer::draw(DrawContext& ctx, const Transform2D& xform, Color tint) {
    if (max_scroll() <= 0.0) {
        return;
    }
    // A thin bar on the right tells the player there is more to see.
    double h = size().y * size().y / content_height_;
    double y = (size().y - h) * scroll_ / max_scroll();
    ctx.renderer.fill_rect({{size().x - 10.0, y}, {6.0, h}}, xform, Color{1, 1, 1, 0.35f} * tint);
}

}  // namespace gleam
