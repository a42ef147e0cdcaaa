/*
 * Places visible child controls in a row or column and reports the space they need. Measuring and
 * layout both start from the same filtered list, so hidden children and plain nodes take neither
 * room nor a gap. Layout first collects the sizes, since the total length decides where the first
 * child goes, and then assigns the rectangles in order.
 */
#include "engine/ui/box_container.h"

#include <algorithm>
#include <vector>

namespace gleam {

namespace {
std::vector<Control*> visible_controls(Node& n) {
    std::vector<Control*> out;
    for (size_t i = 0; i < n.child_count(); ++i) {
        if (auto* c = dynamic_cast<Control*>(n.child(i)); c && c->is_visible()) {
            out.push_back(c);
        }
    }
    return out;
}
}  // namespace

Vec2 BoxContainer::content_minimum_size(TextCache& text) {
    Vec2 total{};
    auto kids = visible_controls(*this);
    for (Control* c : kids) {
        Vec2 m = c->minimum_size(text);
        if (axis_ == Axis::Vertical) {
            total = {std::max(total.x, m.x), total.y + m.y};
        } else {
            total = {total.x + m.x, std::max(total.y, m.y)};
        }
    }
    // Gaps lie only between children: three with a separation of 16 add 32. The empty check keeps
    // the unsigned count from wrapping below zero.
    double gaps = kids.empty() ? 0.0 : separation_ * static_cast<double>(kids.size() - 1);
    return axis_ == Axis::Vertical ? total + Vec2{0.0, gaps} : total + Vec2{gaps, 0.0};
}

void BoxContainer::layout(TextCache& text) {
    auto kids = visible_controls(*this);
    bool vertical = axis_ == Axis::Vertical;
    double used = 0.0;
    std::vector<Vec2> sizes;
    for (Control* c : kids) {
        Vec2 m = c->minimum_size(text);
        Vec2 own = c->size();
        // Along the stacking axis a child already longer than its minimum keeps its length; across
        // it, just the minimum counts here.
        m = {std::max(m.x, vertical ? 0.0 : own.x), std::max(m.y, vertical ? own.y : 0.0)};
        sizes.push_back(m);
        used += vertical ? m.y : m.x;
    }
    used += kids.empty() ? 0.0 : separation_ * static_cast<double>(kids.size() - 1);
    double room = vertical ? size().y : size().x;
    // With 300 of room and 200 used, Center starts at 50 and End at 100.
    double pos = align_ == Align::Begin    ? 0.0
                 : align_ == Align::Center ? (room - used) / 2.0
                                           : room - used;
    // Children that do not fit start at the near edge and run past the far one.
    pos = std::max(0.0, pos);
    for (size_t i = 0; i < kids.size(); ++i) {
        Control* c = kids[i];
        Vec2 s = sizes[i];
        if (vertical) {
            double w = stretch_across_ ? size().x : std::max(s.x, c->size().x);
            // An unstretched child is centred across: 100 wide in 400 starts at 150.
            c->set_rect({{stretch_across_ ? 0.0 : (size().x - w) / 2.0, pos}, {w, s.y}});
            pos += s.y + separation_;
        } else {
            double h = stretch_across_ ? size().y : std::max(s.y, c->size().y);
            c->set_rect({{pos, stretch_across_ ? 0.0 : (size().y - h) / 2.0}, {s.x, h}});
            pos += s.x + separation_;
        }
    }
}

}  // namespace gleam
