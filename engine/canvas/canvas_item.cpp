/*
 * Works out an item's visibility, z, transform and tint by climbing its parents. Nothing is kept,
 * so each call climbs again and sees the latest values.
 */
#include "engine/canvas/canvas_item.h"

namespace gleam {

namespace {
const CanvasItem* parent_item(const Node* node) {
    return dynamic_cast<const CanvasItem*>(node->parent());
}
}  // namespace

bool CanvasItem::is_visible_in_tree() const {
    for (const Node* n = this; n; n = n->parent()) {
        if (auto* item = dynamic_cast<const CanvasItem*>(n)) {
            if (!item->visible_) {
                return false;
            }
        } else if (auto* layer = dynamic_cast<const CanvasLayer*>(n)) {
            return layer->is_visible();
        }
    }
    return true;
}

int CanvasItem::effective_z() const {
    const CanvasItem* p = parent_item(this);
    return z_index_ + (p ? p->effective_z() : 0);
}

Transform2D CanvasItem::global_transform() const {
    const CanvasItem* p = parent_item(this);
    Transform2D local = local_transform();
    // The parent stands on the left because the local transform is applied first.
    return p ? p->global_transform() * local : local;
}

Color CanvasItem::inherited_modulate() const {
    const CanvasItem* p = parent_item(this);
    return p ? p->inherited_modulate() * modulate_ : modulate_;
}

void Node2D::set_global_position(Vec2 p) {
    const CanvasItem* parent = parent_item(this);
    // With a parent moved by (100, 50) and not turned or scaled, p = (120, 60) is stored as (20,
    // 10).
    position_ = parent ? parent->global_transform().inverse().apply(p) : p;
}

}  // namespace gleam
