/*
 * Runs each control's layout before descending, so children are already placed when their own
 * layout runs; a hidden canvas item cuts off its whole subtree.
 */
#include "engine/ui/layout.h"

#include "engine/ui/control.h"

namespace gleam {

void layout_tree(Node& node, TextCache& text) {
    if (auto* item = dynamic_cast<CanvasItem*>(&node); item && !item->is_visible()) {
        return;
    }
    if (auto* control = dynamic_cast<Control*>(&node)) {
        control->layout(text);
    }
    for (size_t i = 0; i < node.child_count(); ++i) {
        layout_tree(*node.child(i), text);
    }
}

}  // namespace gleam
