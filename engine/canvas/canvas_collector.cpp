/*
 * Turns the node tree into a flat drawing list. walk() goes down parent first, handing each child
 * the state gathered so far, so siblings do not affect one another; a hidden item or layer ends
 * its branch, and nodes that are neither pass the state on unchanged.
 */
#include "engine/canvas/canvas_collector.h"

#include <algorithm>

namespace gleam {

namespace {

struct Walk {
    Transform2D xform;
    Color modulate;
    int layer = 0;
    int z = 0;
    std::optional<Rect2> clip;
};

// The result is upright, so a turned rectangle gives the box around it: a unit square turned 45
// degrees gives one about 1.41 wide.
Rect2 bounds_of(const Transform2D& xf, Rect2 r) {
    Vec2 corners[4] = {xf.apply(r.position), xf.apply({r.end().x, r.position.y}), xf.apply(r.end()),
                       xf.apply({r.position.x, r.end().y})};
    Vec2 lo = corners[0], hi = corners[0];
    for (const Vec2& c : corners) {
        lo = {std::min(lo.x, c.x), std::min(lo.y, c.y)};
        hi = {std::max(hi.x, c.x), std::max(hi.y, c.y)};
    }
    return {lo, hi - lo};
}

Rect2 intersect(Rect2 a, Rect2 b) {
    Vec2 lo{std::max(a.position.x, b.position.x), std::max(a.position.y, b.position.y)};
    Vec2 hi{std::min(a.end().x, b.end().x), std::min(a.end().y, b.end().y)};
    return {lo, Vec2{std::max(0.0, hi.x - lo.x), std::max(0.0, hi.y - lo.y)}};
}

void walk(Node* node, const Walk& state, std::vector<CanvasEntry>& out) {
    Walk next = state;
    if (auto* layer = node->as_canvas_layer()) {
        if (!layer->is_visible()) {
            return;
        }
        // A layer starts afresh: nothing of the transform, tint, z or clip above it reaches its
        // children.
        next = Walk{{}, Color{}, layer->layer(), 0, std::nullopt};
    } else if (auto* item = node->as_canvas_item()) {
        if (!item->is_visible()) {
            return;
        }
        next.xform = state.xform * item->local_transform();
        next.modulate = state.modulate * item->modulate();
        next.z = state.z + item->z_index();
        // self_modulate tints this entry alone, and the item's own clip, set below, binds only its
        // children.
        out.push_back({item, next.xform, next.modulate * item->self_modulate(), next.layer, next.z,
                       out.size(), state.clip});
        if (auto local_clip = item->clip_rect()) {
            Rect2 c = bounds_of(next.xform, *local_clip);
            next.clip = state.clip ? intersect(*state.clip, c) : c;
        }
    }
    for (size_t i = 0; i < node->child_count(); ++i) {
        walk(node->child(i), next, out);
    }
}

}  // namespace

void collect_canvas(Node& root, std::vector<CanvasEntry>& out) {
    out.clear();
    walk(&root, Walk{}, out);
    // Stable, so entries equal in layer and z keep the tree order they were added in.
    std::stable_sort(out.begin(), out.end(), [](const CanvasEntry& a, const CanvasEntry& b) {
        if (a.layer != b.layer) {
            return a.layer < b.layer;
        }
        return a.z < b.z;
    });
}

}  // namespace gleam
