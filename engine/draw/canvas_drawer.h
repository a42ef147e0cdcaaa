#pragma once

#include <vector>

#include "engine/canvas/canvas_collector.h"
#include "engine/text/text_cache.h"

namespace gleam {

class SceneTree;

// Paints the whole tree through a renderer. Containers lay out their children first.
class CanvasDrawer {
  public:
    CanvasDrawer(Renderer& renderer, FontService& fonts) : renderer_(renderer), text_(fonts) {}

    void draw(SceneTree& tree, RenderTarget target, double time) {
        draw_into(renderer_, tree, target, time);
    }
    // The same through another renderer (a recording one, say), sharing the text cache.
    void draw_into(Renderer& renderer, SceneTree& tree, RenderTarget target, double time);
    TextCache& text() { return text_; }
    size_t last_item_count() const { return entries_.size(); }
    // Whether the last frame drawn would look different at a later time with the tree unchanged.
    bool last_frame_moves_with_time() const { return moves_with_time_; }

  private:
    Renderer& renderer_;
    TextCache text_;
    std::vector<CanvasEntry> entries_;
    bool moves_with_time_ = false;
};

}  // namespace gleam
