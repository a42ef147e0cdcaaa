/*
 * Runs a tree of nodes one frame at a time: a pass walks the tree to gather the nodes that want a
 * call, then calls them in turn. Since a call may free or detach other nodes, the input and
 * process passes pair the gathered pointers with weak life tokens and test those before each call.
 * Deferred calls and frees collect in queues and are emptied at the end of the frame, frees last,
 * so a deferred call can still use a node queued for freeing.
 */
#include "engine/scene_tree.h"

#include <algorithm>
#include <limits>

#include "engine/timer.h"
#include "engine/tween.h"

namespace gleam {

namespace {

// Pre-order: a parent is listed before its children, so walking the result backwards reaches
// children first.
void collect(Node* node, std::vector<Node*>& out, bool (*wanted)(const Node*)) {
    if (wanted(node)) {
        out.push_back(node);
    }
    for (size_t i = 0; i < node->child_count(); ++i) {
        collect(node->child(i), out, wanted);
    }
}

}  // namespace

SceneTree::SceneTree(World& world) : world_(world), root_(std::make_unique<Node>("root")) {
    root_->propagate_enter(this);
    root_->propagate_ready();
}

SceneTree::~SceneTree() {
    root_->propagate_exit();
    // Members are destroyed in reverse order of declaration, so the timer, tween and call lists
    // would go before root_. Resetting it here lets node destructors run while those lists still
    // exist.
    root_.reset();
}

void SceneTree::frame(double delta) {
    ++frames_;
    // An event pushed by a handler joins this loop and is dispatched in the same frame.
    while (!pending_input_.empty()) {
        InputEvent event = pending_input_.front();
        pending_input_.pop_front();
        dispatch_input(event);
    }
    run_process(delta);
    run_timers_and_tweens(delta);
    flush_deferred();
    flush_frees();
}

void SceneTree::dispatch_input(const InputEvent& event) {
    if (router_ && router_->route(*root_, event)) {
        return;
    }
    scratch_.clear();
    collect(root_.get(), scratch_,
            [](const Node* n) { return n->is_processing_unhandled_input(); });
    scratch_life_.clear();
    for (Node* n : scratch_) {
        scratch_life_.push_back(n->life());
    }
    // Deepest and latest nodes first, as they draw on top.
    for (size_t i = scratch_.size(); i-- > 0;) {
        // The token is tested first because the other checks dereference the pointer. The flag is
        // read again since an earlier handler may have changed it.
        if (scratch_life_[i].expired() || !scratch_[i]->is_inside_tree() ||
            !scratch_[i]->is_processing_unhandled_input()) {
            continue;
        }
        scratch_[i]->_unhandled_input(event);
        if (event.handled) {
            break;
        }
    }
}

void SceneTree::run_process(double delta) {
    scratch_.clear();
    collect(root_.get(), scratch_, [](const Node* n) { return n->is_processing(); });
    scratch_life_.clear();
    for (Node* n : scratch_) {
        scratch_life_.push_back(n->life());
    }
    // Copies: a node's process may start input or processing passes of its own.
    std::vector<Node*> nodes(scratch_);
    std::vector<std::weak_ptr<void>> lives(scratch_life_);
    for (size_t i = 0; i < nodes.size(); ++i) {
        if (lives[i].expired() || !nodes[i]->is_inside_tree() || !nodes[i]->is_processing()) {
            continue;
        }
        nodes[i]->_process(delta);
    }
}

void SceneTree::run_timers_and_tweens(double delta) {
    // A timeout may register or unregister timers, so the loop walks a copy; one added meanwhile
    // first advances next frame.
    std::vector<Timer*> timers(timers_);
    for (Timer* t : timers) {
        // A timer removed by an earlier timeout is no longer registered.
        if (std::find(timers_.begin(), timers_.end(), t) != timers_.end()) {
            t->advance(delta);
        }
    }
    // Index loop: tweens may create tweens while stepping.
    for (size_t i = 0; i < tweens_.size(); ++i) {
        Tween* tw = tweens_[i].get();
        if (tw && !tw->step(delta)) {
            // Only the slot is emptied, so indices stay valid until the loop ends.
            tweens_[i].reset();
        }
    }
    std::erase_if(tweens_, [](const auto& t) { return !t; });
}

void SceneTree::flush_deferred() {
    // Calls queued while flushing run in this same flush, after the ones already waiting.
    for (size_t i = 0; i < deferred_.size(); ++i) {
        // Moved out first, as the call may queue another and make the vector reallocate.
        Deferred d = std::move(deferred_[i]);
        // An empty weak_ptr also reports expired, so the flag is what lets unguarded calls run.
        if (d.guarded && d.guard.expired()) {
            continue;
        }
        d.fn();
    }
    deferred_.clear();
}

void SceneTree::flush_frees() {
    for (size_t i = 0; i < frees_.size(); ++i) {
        // This also covers a node queued twice: the first entry destroys it and the second is
        // skipped.
        if (frees_life_[i].expired()) {
            continue;  // already gone with a freed ancestor
        }
        Node* node = frees_[i];
        // A node its owner took out of the tree meanwhile belongs to that owner now.
        if (node->parent() && node->is_inside_tree()) {
            std::unique_ptr<Node> owned = node->parent()->remove_child(node);
        }
    }
    frees_.clear();
    frees_life_.clear();
}

// With a timer due in 2 s and a processing node quiet for 0.5 s, the result is 0.5.
double SceneTree::quiet_seconds() const {
    if (!pending_input_.empty() || !deferred_.empty() || !frees_.empty() ||
        std::any_of(tweens_.begin(), tweens_.end(), [](const auto& t) { return t != nullptr; })) {
        return 0.0;
    }
    double quiet = std::numeric_limits<double>::infinity();
    for (const Timer* t : timers_) {
        if (!t->is_stopped()) {
            quiet = std::min(quiet, t->time_left());
        }
    }
    std::vector<Node*> processing;
    collect(root_.get(), processing, [](const Node* n) { return n->is_processing(); });
    for (const Node* n : processing) {
        quiet = std::min(quiet, n->quiet_seconds());
    }
    return std::max(quiet, 0.0);
}

void SceneTree::call_deferred(std::function<void()> fn) {
    deferred_.push_back({std::move(fn), {}, false});
}

void SceneTree::call_deferred(std::weak_ptr<void> guard, std::function<void()> fn) {
    deferred_.push_back({std::move(fn), std::move(guard), true});
}

// The tree owns the tween and destroys it once step() returns false, so the returned pointer must
// not be used after that.
Tween* SceneTree::create_tween(const Node* bound) {
    tweens_.push_back(std::make_unique<Tween>(bound->life()));
    return tweens_.back().get();
}

void SceneTree::register_timer(Timer* timer) {
    timers_.push_back(timer);
}

void SceneTree::unregister_timer(Timer* timer) {
    std::erase(timers_, timer);
}

void SceneTree::queue_free(Node* node) {
    frees_.push_back(node);
    frees_life_.push_back(node->life());
}

}  // namespace gleam
