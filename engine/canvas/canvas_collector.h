#pragma once

#include <optional>
#include <vector>

#include "engine/canvas/canvas_item.h"

namespace gleam {

// One visible item in the order it is drawn: lower layers first, then by z, then tree order.
struct CanvasEntry {
    CanvasItem* item = nullptr;
    Transform2D xform;
    Color tint;  // inherited modulate times self_modulate
    int layer = 0;
    int z = 0;
    size_t order = 0;
    std::optional<Rect2> clip;  // canvas-space rectangle from clipping ancestors
};

// Walks the tree once, computing transforms and tints top-down, skipping hidden branches.
void collect_canvas(Node& root, std::vector<CanvasEntry>& out);

}  // namespace gleam
