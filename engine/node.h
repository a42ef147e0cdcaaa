#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input.h"
#include "engine/signal.h"

namespace gleam {

class CanvasItem;
class CanvasLayer;
class SceneTree;
class Tween;
class World;

// The building block of every scene. A parent owns its children; a node learns about the tree
// through enter/ready/exit callbacks and does per-frame work only while processing is on.
class Node {
  public:
    explicit Node(std::string name = "Node");
    virtual ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    const std::string& name() const { return name_; }
    void set_name(std::string name) { name_ = std::move(name); }
    // For tests, dumps and scripts: the class name a designer would recognise.
    virtual std::string_view type_name() const { return "Node"; }
    // The drawing walk asks these of every node every frame, more cheaply than a dynamic_cast.
    virtual CanvasItem* as_canvas_item() { return nullptr; }
    virtual CanvasLayer* as_canvas_layer() { return nullptr; }

    Node* parent() const { return parent_; }
    size_t child_count() const { return children_.size(); }
    Node* child(size_t index) const { return children_[index].get(); }
    std::vector<Node*> children() const;
    int index_in_parent() const;

    // Takes ownership. When this node is inside the tree, the child enters it at once.
    template <class T>
    T* add_child(std::unique_ptr<T> child) {
        T* raw = child.get();
        attach(std::unique_ptr<Node>(std::move(child)));
        return raw;
    }
    template <class T, class... A>
    T* make_child(A&&... args) {
        return add_child(std::make_unique<T>(std::forward<A>(args)...));
    }
    // Detaches the child (it leaves the tree) and hands ownership back.
    std::unique_ptr<Node> remove_child(Node* child);
    void move_child(Node* child, size_t to_index);

    // "A/B/C" relative to this node, ".." for the parent, "/root/..." from the tree's root.
    Node* find(std::string_view path) const;
    template <class T>
    T* find_as(std::string_view path) const {
        return dynamic_cast<T*>(find(path));
    }
    std::string path() const;
    bool is_ancestor_of(const Node* other) const;

    bool is_inside_tree() const { return tree_ != nullptr; }
    SceneTree* tree() const { return tree_; }
    // Valid only inside the tree.
    World& world() const;

    void set_process(bool on);
    bool is_processing() const { return processing_; }
    // Asked of a processing node when the loop would like to rest: for how many seconds of frames
    // its processing changes nothing (it only counts time down, or watches for something rare), as
    // long as no input arrives. 0, the default: it may change something every frame.
    virtual double quiet_seconds() const { return 0.0; }
    void set_process_unhandled_input(bool on) { unhandled_input_ = on; }
    bool is_processing_unhandled_input() const { return unhandled_input_; }

    // Frees the node at the end of the current frame; outside the tree it does nothing.
    void queue_free();
    bool is_queued_for_deletion() const { return queued_for_deletion_; }

    // Runs `fn` at the end of this frame unless this node has been freed by then.
    void call_deferred(std::function<void()> fn);
    // A tween bound to this node: it stops when the node is freed.
    Tween* create_tween();

    std::weak_ptr<void> life() const { return life_; }

    // Fired after `_exit_tree`, while the node still exists.
    Signal<> tree_exiting;

  protected:
    virtual void _enter_tree() {}
    virtual void _ready() {}
    virtual void _exit_tree() {}
    virtual void _process(double /*delta*/) {}
    virtual void _unhandled_input(const InputEvent& /*event*/) {}

  private:
    friend class SceneTree;

    void attach(std::unique_ptr<Node> child);
    void propagate_enter(SceneTree* tree);
    void propagate_ready();
    void propagate_exit();

    std::string name_;
    Node* parent_ = nullptr;
    std::vector<std::unique_ptr<Node>> children_;
    SceneTree* tree_ = nullptr;
    std::shared_ptr<int> life_ = std::make_shared<int>(0);
    bool ready_done_ = false;
    bool processing_ = false;
    bool unhandled_input_ = false;
    bool queued_for_deletion_ = false;
};

}  // namespace gleam
