/*
 * Maps a pointer position to a value and draws the value back at the same place. Input goes
 * through value_at, then set_value, which snaps and signals if the value changed. value_at and
 * draw both inset the track by half the height, so the grabber's centre lands under the pointer,
 * up to the step.
 */
#include "engine/ui/slider.h"

#include <algorithm>
#include <cmath>

namespace gleam {

double Slider::snap(double v) const {
    v = std::clamp(v, min_, max_);
    if (step_ > 0.0) {
        // Steps count from min_, and rounding can pass the end, hence the second clamp: with 0 to
        // 10 in steps of 4, 10 rounds to 12 and returns to 10.
        v = min_ + std::round((v - min_) / step_) * step_;
    }
    return std::clamp(v, min_, max_);
}

double Slider::value_at(double x) const {
    double grab = size().y * 0.5;
    // The floor of 1 avoids dividing by zero on a narrow control. At 420 by 40 the track is 380
    // long, so x = 210 gives the middle of the range.
    double track = std::max(1.0, size().x - 2.0 * grab);
    return min_ + (max_ - min_) * std::clamp((x - grab) / track, 0.0, 1.0);
}

void Slider::set_value_no_signal(double v) {
    value_ = snap(v);
}

void Slider::set_value(double v) {
    double next = snap(v);
    // Compared after snapping, so pointer moves within one step emit nothing.
    if (next != value_) {
        value_ = next;
        value_changed.emit(value_);
    }
}

bool Slider::gui_input(const InputEvent& event, Vec2 local) {
    if (event.type == InputType::MouseButton && event.button == MouseButton::Left) {
        if (event.pressed) {
            dragging_ = true;
            set_value(value_at(local.x));
        } else if (dragging_) {
            dragging_ = false;
            drag_ended.emit();
        }
        return true;
    }
    if (event.type == InputType::MouseMotion && dragging_) {
        set_value(value_at(local.x));
        return true;
    }
    return false;
}

void Slider::draw(DrawContext& ctx, const Transform2D& xform, Color tint) {
    double h = size().y;
    double grab = h * 0.5;
    // An empty range has no ratio, so the grabber rests at the left end.
    double ratio = max_ > min_ ? (value_ - min_) / (max_ - min_) : 0.0;
    double track_w = size().x - 2.0 * grab;
    Rect2 track{{grab, h * 0.4}, {track_w, h * 0.2}};
    ctx.renderer.fill_rect(track, xform, Color{0.08f, 0.06f, 0.1f, 1.0f} * tint);
    ctx.renderer.fill_rect({track.position, {track_w * ratio, track.size.y}}, xform,
                           Color{0.95f, 0.75f, 0.2f, 1.0f} * tint);
    double cx = grab + track_w * ratio;
    ctx.renderer.fill_rect({{cx - grab * 0.6, h * 0.1}, {grab * 1.2, h * 0.8}}, xform,
                           Color{0.08f, 0.05f, 0.04f, 1.0f} * tint);
    ctx.renderer.fill_rect({{cx - grab * 0.6 + 5, h * 0.1 + 5}, {grab * 1.2 - 10, h * 0.8 - 10}},
                           xform, Color{1.0f, 0.93f, 0.75f, 1.0f} * tint);
}

}  // namespace gleam
