/*
 * Draws one frame of the tree. Layout comes first because the collected entries hold copies of the
 * transforms, which later moves would not reach.
 */
#include "engine/canvas/canvas_drawer.h"

#include "engine/scene_tree.h"
#include "engine/ui/layout.h"

namespace gleam {

void CanvasDrawer::draw_into(Renderer& renderer, SceneTree& tree, RenderTarget target,
                             double time) {
    layout_tree(tree.root(), text_);
    collect_canvas(tree.root(), entries_);
    renderer.begin_frame(target, Color{0.0f, 0.0f, 0.0f, 1.0f});
    DrawContext ctx{renderer, text_, tree.world(), time};
    std::optional<Rect2> active_clip;
    for (const CanvasEntry& e : entries_) {
        // Each entry's clip already takes in those of its ancestors, so at most one is pushed at a
        // time, and neighbours with the same clip share it.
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
    renderer.end_frame();
}

}  // namespace gleam
