/*
 * Draws the trails behind moving tools. The base class runs the frame loop: it asks the subclass
 * which tool it follows and where the tip is, stores that canvas point and rebuilds the polyline
 * from the stored ones. The subclasses differ only in those two answers and in their look.
 */
#include "game/camp/line_trails.h"

#include <cmath>

namespace gleam {

ToolTrail::ToolTrail(std::string name, size_t max_length)
    : Polyline(std::move(name)), max_length_(max_length) {
    set_tail_alpha(0.1);
}

void ToolTrail::_ready() {
    set_process(true);
}

// Both lists are emptied, since the next processed frame would otherwise redraw the old canvas
// points.
void ToolTrail::stop_line() {
    set_process(false);
    canvas_points_.clear();
    clear_points();
}

void ToolTrail::_process(double /*delta*/) {
    Node2D* tool = followed();
    if (!tool) {
        queue_free();
        return;
    }
    canvas_points_.push_front(tip(*tool));
    // A loop, not a single pop, because adjust_length may cut the limit by several points at once.
    while (canvas_points_.size() > max_length_) {
        canvas_points_.pop_back();
    }
    // Taken anew each frame: the stored points stay fixed on the canvas while the trail's own
    // transform may move.
    Transform2D to_local = global_transform().inverse();
    points().clear();
    // Oldest first: the polyline fades from its first point, so the newest end is brightest.
    for (auto it = canvas_points_.rbegin(); it != canvas_points_.rend(); ++it) {
        points().push_back(to_local.apply(*it));
    }
}

LineTrail::LineTrail() : ToolTrail("LineTrail", kDefaultLength) {
    set_width(14.0);
    set_color({1.0f, 0.93f, 0.7f, 0.75f});
}

Node2D* LineTrail::followed() const {
    return dynamic_cast<Node2D*>(parent());
}

// The tip runs on an ellipse 60 wide and 40 high from its centre: rotation 0 gives (60, 0), a
// quarter turn gives (0, 40). The tool's position is in its parent's space, so the parent's
// transform takes the sum to the canvas.
Vec2 LineTrail::tip(const Node2D& tool) const {
    double r = tool.rotation();
    Vec2 along{std::cos(r) * 1.2 * kAxeLength, std::sin(r) * 0.8 * kAxeLength};
    auto* frame = dynamic_cast<const CanvasItem*>(tool.parent());
    Transform2D scene = frame ? frame->global_transform() : Transform2D{};
    return scene.apply(tool.position() + along);
}

SwordLineTrail::SwordLineTrail() : ToolTrail("SwordLineTrail", kDefaultLength) {
    set_width(1.0);
    set_color({0.85f, 0.95f, 1.0f, 0.8f});
}

void SwordLineTrail::adjust_line(double width, double height) {
    set_width(width);
    sword_height_ = height;
}

// The direct parent is the sprite, so the sword is one level further up.
Node2D* SwordLineTrail::followed() const {
    return parent() ? dynamic_cast<Node2D*>(parent()->parent()) : nullptr;
}

Vec2 SwordLineTrail::tip(const Node2D& tool) const {
    auto* frame = dynamic_cast<const CanvasItem*>(tool.parent());
    Transform2D scene = frame ? frame->global_transform() : Transform2D{};
    // The offset is added in the parent's space, so it does not turn with the sword.
    return scene.apply(tool.position() + Vec2{0.0, sword_height_});
}

}  // namespace gleam
