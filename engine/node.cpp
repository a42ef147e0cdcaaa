/*
 * Maintains the ownership tree: parents hold their children through unique_ptr, while `parent_`
 * and `tree_` are plain back pointers kept in step here. Attaching inside the tree runs enter from
 * parent to child, then ready from child to parent; removal runs exit from child to parent before
 * ownership is handed back. Callbacks may change child lists during these walks, so they go by
 * index rather than by iterator. Deferred work is passed to the scene tree with the node's weak
 * `life_` token.
 */
#include "engine/node.h"

#include <algorithm>
#include <stdexcept>

#include "engine/scene_tree.h"

namespace gleam {

// A receiver inside the tree gets the call queued with its life token, and a null receiver means
// the function runs at once. A receiver that exists but is outside the tree gets nothing: the
// function is dropped.
void defer_to_node(Node* receiver, std::function<void()> fn) {
    if (receiver && receiver->tree()) {
        receiver->tree()->call_deferred(receiver->life(), std::move(fn));
    } else if (receiver == nullptr) {
        fn();
    }
}

std::weak_ptr<void> life_of(const Node* node) {
    return node ? node->life() : std::weak_ptr<void>{};
}

Node::Node(std::string name) : name_(std::move(name)) {}

Node::~Node() {
    // Children go first, so their exit callbacks still see a valid parent.
    while (!children_.empty()) {
        children_.pop_back();
    }
    life_.reset();
}

// Returns a snapshot, so the caller can add or remove children while looping over it. The pointers
// do not own, and one dangles if its node is destroyed meanwhile.
std::vector<Node*> Node::children() const {
    std::vector<Node*> out;
    out.reserve(children_.size());
    for (const auto& c : children_) {
        out.push_back(c.get());
    }
    return out;
}

int Node::index_in_parent() const {
    if (!parent_) {
        return -1;
    }
    for (size_t i = 0; i < parent_->children_.size(); ++i) {
        if (parent_->children_[i].get() == this) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

void Node::attach(std::unique_ptr<Node> child) {
    if (!child) {
        throw std::invalid_argument("add_child: null node");
    }
    if (child->parent_) {
        throw std::logic_error("add_child: '" + child->name_ + "' already has a parent");
    }
    // Sibling names stay unique so that paths stay unambiguous.
    std::string base = child->name_.empty() ? std::string(child->type_name()) : child->name_;
    std::string candidate = base;
    // Numbering starts at 2: adding "Coin" twice more beside an existing "Coin" gives "Coin2" and
    // then "Coin3".
    for (int n = 2; std::any_of(children_.begin(), children_.end(),
                                [&](const auto& c) { return c->name_ == candidate; });
         ++n) {
        candidate = base + std::to_string(n);
    }
    child->name_ = candidate;
    child->parent_ = this;
    Node* raw = child.get();
    children_.push_back(std::move(child));
    // The whole subtree has entered before the first `_ready` runs, so ready code can rely on
    // nodes below it being in the tree.
    if (tree_) {
        raw->propagate_enter(tree_);
        raw->propagate_ready();
    }
}

// Only direct children are found; for others the result is null. A caller that ignores the
// returned pointer destroys the child.
std::unique_ptr<Node> Node::remove_child(Node* child) {
    auto it = std::find_if(children_.begin(), children_.end(),
                           [child](const auto& c) { return c.get() == child; });
    if (it == children_.end()) {
        return nullptr;
    }
    // Exit runs while the child is still linked, so its callbacks can reach the parent and
    // siblings.
    if (tree_) {
        child->propagate_exit();
    }
    // Look it up again: exit callbacks may have reordered the children.
    it = std::find_if(children_.begin(), children_.end(),
                      [child](const auto& c) { return c.get() == child; });
    std::unique_ptr<Node> owned = std::move(*it);
    children_.erase(it);
    owned->parent_ = nullptr;
    return owned;
}

void Node::move_child(Node* child, size_t to_index) {
    auto it = std::find_if(children_.begin(), children_.end(),
                           [child](const auto& c) { return c.get() == child; });
    if (it == children_.end()) {
        return;
    }
    std::unique_ptr<Node> owned = std::move(*it);
    children_.erase(it);
    // The index counts positions after the child is taken out: moving A to 1 in A, B, C gives B,
    // A, C. Too large an index means the end.
    to_index = std::min(to_index, children_.size());
    children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(to_index), std::move(owned));
}

// Walks the path one name at a time and gives null once a part is missing or ".." climbs above the
// top. An empty path returns this node, and empty parts from doubled slashes are skipped.
Node* Node::find(std::string_view path) const {
    const Node* current = this;
    if (!path.empty() && path.front() == '/') {
        if (!tree_) {
            return nullptr;
        }
        current = &tree_->root();
        path.remove_prefix(1);
        // An absolute path names the root itself first: "/root/Child".
        auto slash = path.find('/');
        std::string_view first = path.substr(0, slash);
        if (first != current->name_) {
            return nullptr;
        }
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    while (!path.empty() && current) {
        auto slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        if (part.empty() || part == ".") {
            continue;
        }
        if (part == "..") {
            current = current->parent_;
            continue;
        }
        const Node* next = nullptr;
        for (const auto& c : current->children_) {
            if (c->name_ == part) {
                next = c.get();
                break;
            }
        }
        current = next;
    }
    return const_cast<Node*>(current);
}

// The topmost ancestor supplies the leading slash, so a detached branch also yields a path that
// looks absolute.
std::string Node::path() const {
    if (!parent_) {
        return "/" + name_;
    }
    return parent_->path() + "/" + name_;
}

bool Node::is_ancestor_of(const Node* other) const {
    // The walk starts at the parent, so a node is not its own ancestor, and null gives false.
    for (const Node* p = other ? other->parent_ : nullptr; p; p = p->parent_) {
        if (p == this) {
            return true;
        }
    }
    return false;
}

World& Node::world() const {
    if (!tree_) {
        throw std::logic_error("Node '" + name_ + "' asked for the world outside the tree");
    }
    return tree_->world();
}

void Node::set_process(bool on) {
    processing_ = on;
}

void Node::queue_free() {
    // Repeated requests are ignored, so the node is handed to the tree once.
    if (queued_for_deletion_) {
        return;
    }
    // Outside the tree the node belongs to whoever holds it; only the tree frees nodes.
    if (tree_ && parent_) {
        queued_for_deletion_ = true;
        tree_->queue_free(this);
    }
}

void Node::call_deferred(std::function<void()> fn) {
    if (!tree_) {
        throw std::logic_error("call_deferred on '" + name_ + "' outside the tree");
    }
    tree_->call_deferred(life(), std::move(fn));
}

Tween* Node::create_tween() {
    if (!tree_) {
        throw std::logic_error("create_tween on '" + name_ + "' outside the tree");
    }
    return tree_->create_tween(this);
}

void Node::propagate_enter(SceneTree* tree) {
    tree_ = tree;
    tree_->node_entered();
    _enter_tree();
    // Index loop: children may add siblings while entering.
    for (size_t i = 0; i < children_.size(); ++i) {
        // A child added during `_enter_tree` has already entered through `attach`; entering it
        // again would repeat its callback and the tree's count.
        if (!children_[i]->tree_) {
            children_[i]->propagate_enter(tree);
        }
    }
}

void Node::propagate_ready() {
    for (size_t i = 0; i < children_.size(); ++i) {
        children_[i]->propagate_ready();
    }
    // The flag is not reset on exit, so a node that is removed and added again gets `_enter_tree`
    // a second time but not `_ready`.
    if (!ready_done_ && tree_) {
        ready_done_ = true;
        _ready();
    }
}

void Node::propagate_exit() {
    for (size_t i = children_.size(); i-- > 0;) {
        if (children_[i]->tree_) {
            children_[i]->propagate_exit();
        }
    }
    _exit_tree();
    tree_exiting.emit();
    tree_->node_exited();
    // Cleared last, so `world()` and `tree()` still work in `_exit_tree` and in `tree_exiting`
    // listeners.
    tree_ = nullptr;
}

}  // namespace gleam
