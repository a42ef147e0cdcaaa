/*
 * Turns the tree into renderer calls: layout runs first, the tree is then flattened into
 * `entries_`, and these are painted in list order. The focus ring comes last, above the items and
 * outside their clips. One `DrawContext` is shared by the items, and its time flag is saved after
 * the ring for `last_frame_moves_with_time`.
 */
#include "engine/draw/canvas_drawer.h"

#include "engine/scene_tree.h"
#include "engine/ui/control.h"
#include "engine/ui/layout.h"

namespace gleam {

namespace {

// A light ring with a dark one inside it reads on any background.
void draw_focus_ring(Renderer& renderer, const CanvasEntry& e) {
    auto* c = dynamic_cast<const Control*>(e.item);
    if (!c) {
        return;
    }
    const Vec2 size = c->size();
    // The four bars grow inward from an outline `out` units beyond the control. The first ring
    // covers 10 to 4 units outside the edge and the second 4 to 0, so they touch without
    // overlapping.
    auto ring = [&](double out, double width, Color color) {
        const double x = -out;
        const double y = -out;
        const double w = size.x + 2 * out;
        const double h = size.y + 2 * out;
        renderer.fill_rect({{x, y}, {w, width}}, e.xform, color);
        renderer.fill_rect({{x, y + h - width}, {w, width}}, e.xform, color);
        renderer.fill_rect({{x, y}, {width, h}}, e.xform, color);
        renderer.fill_rect({{x + w - width, y}, {width, h}}, e.xform, color);
    };
    ring(10.0, 6.0, Color{1.0f, 0.95f, 0.55f, 1.0f});
    ring(4.0, 4.0, Color{0.1f, 0.05f, 0.1f, 1.0f});
}

}  // namespace

void CanvasDrawer::draw_into(Renderer& renderer, SceneTree& tree, RenderTarget target,
                             double time) {
    layout_tree(tree.root(), text_);
    collect_canvas(tree.root(), entries_);
    renderer.begin_frame(target, Color{0.0f, 0.0f, 0.0f, 1.0f});
    DrawContext ctx{renderer, text_, tree.world(), time, renderer.pixels_per_unit(target)};
    text_.set_capacity_bytes(TextCache::bytes_for_scale(ctx.pixel_scale));
    std::optional<Rect2> active_clip;
    const CanvasEntry* focused = nullptr;
    for (const CanvasEntry& e : entries_) {
        if (e.item->shows_focus_ring()) {
            focused = &e;
        }
        // Clips replace each other rather than nest: the old one is popped before the new one is
        // pushed, and neighbours with equal clips share one push.
        if (e.clip != active_clip) {
            if (active_clip) {
                renderer.pop_clip();
            }
            if (e.clip) {
                renderer.push_clip(*e.clip);
            }
            active_clip = e.clip;
        }
        if (e.tint.a > 0.0f) {
            e.item->draw(ctx, e.xform, e.tint);
        }
    }
    if (active_clip) {
        renderer.pop_clip();
    }
    if (focused) {
        draw_focus_ring(renderer, *focused);
    }
    moves_with_time_ = ctx.moves_with_time;
    renderer.end_frame();
}

}  // namespace gleam
