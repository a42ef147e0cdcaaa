#pragma once

#include <optional>

#include "engine/math.h"
#include "engine/node.h"
#include "engine/render/renderer.h"

namespace gleam {

class TextCache;
class World;

// What an item needs while it draws itself.
struct DrawContext {
    Renderer& renderer;
    TextCache& text;
    World& world;
    double time = 0.0;  // seconds since the tree started, for animated effects
    // Output pixels per canvas unit: text is rasterised no larger than it lands.
    double pixel_scale = 1.0;
    // Set by an item whose picture changes with `time` alone: the frame cannot be kept.
    bool moves_with_time = false;
};

// Anything that draws: visibility and tint pass down to the children, `z_index` sorts within a
// canvas layer (relative to the parent's), and `draw` paints the item in its own local space.
class CanvasItem : public Node {
  public:
    using Node::Node;
    std::string_view type_name() const override { return "CanvasItem"; }
    CanvasItem* as_canvas_item() final { return this; }

    bool is_visible() const { return visible_; }
    void set_visible(bool v) { visible_ = v; }
    void show() { visible_ = true; }
    void hide() { visible_ = false; }
    bool is_visible_in_tree() const;

    Color modulate() const { return modulate_; }
    void set_modulate(Color c) { modulate_ = c; }
    Color self_modulate() const { return self_modulate_; }
    void set_self_modulate(Color c) { self_modulate_ = c; }
    // Shorthand for the alpha of `modulate`, the usual target of fades.
    double alpha() const { return modulate_.a; }
    void set_alpha(double a) { modulate_.a = static_cast<float>(a); }

    int z_index() const { return z_index_; }
    void set_z_index(int z) { z_index_ = z; }
    int effective_z() const;

    // Local space to the canvas (the parent chain up to the nearest canvas layer).
    Transform2D global_transform() const;
    virtual Transform2D local_transform() const { return {}; }
    // Tint after the parents' modulate, before self_modulate.
    Color inherited_modulate() const;

    // Draw children clipped to this rectangle (in local space), e.g. a scroll view.
    virtual std::optional<Rect2> clip_rect() const { return std::nullopt; }

    virtual void draw(DrawContext& /*ctx*/, const Transform2D& /*xform*/, Color /*tint*/) {}
    // The keyboard's focus ring is drawn around this item's rectangle, above everything.
    virtual bool shows_focus_ring() const { return false; }

  private:
    bool visible_ = true;
    Color modulate_{};
    Color self_modulate_{};
    int z_index_ = 0;
};

// An item placed by position, rotation (radians) and scale.
class Node2D : public CanvasItem {
  public:
    using CanvasItem::CanvasItem;
    std::string_view type_name() const override { return "Node2D"; }

    Vec2 position() const { return position_; }
    void set_position(Vec2 p) { position_ = p; }
    double rotation() const { return rotation_; }
    void set_rotation(double r) { rotation_ = r; }
    Vec2 scale() const { return scale_; }
    void set_scale(Vec2 s) { scale_ = s; }
    Vec2 global_position() const { return global_transform().origin; }
    void set_global_position(Vec2 p);

    Transform2D local_transform() const override {
        return Transform2D::make(position_, rotation_, scale_);
    }

  private:
    Vec2 position_{};
    double rotation_ = 0.0;
    Vec2 scale_{1.0, 1.0};
};

// A separate drawing layer; higher layers draw above lower ones, whatever the tree order.
class CanvasLayer : public Node {
  public:
    explicit CanvasLayer(std::string name = "CanvasLayer", int layer = 1)
        : Node(std::move(name)), layer_(layer) {}
    std::string_view type_name() const override { return "CanvasLayer"; }
    CanvasLayer* as_canvas_layer() final { return this; }
    int layer() const { return layer_; }
    void set_layer(int layer) { layer_ = layer; }
    bool is_visible() const { return visible_; }
    void set_visible(bool v) { visible_ = v; }

  private:
    int layer_;
    bool visible_ = true;
};

}  // namespace gleam
