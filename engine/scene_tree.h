#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "engine/input.h"
#include "engine/node.h"

namespace gleam {

class Timer;
class Tween;
class World;

// Decides which control, if any, consumes a pointer event before nodes see it as unhandled.
class InputRouter {
  public:
    virtual ~InputRouter() = default;
    // True when a control consumed the event.
    virtual bool route(Node& root, const InputEvent& event) = 0;
    // True when a press at `point` would be consumed by a control: a key that stands for a
    // press there (Space taps the Camp's target) follows the same rule.
    virtual bool would_consume_press(Node& /*root*/, Vec2 /*point*/) { return false; }
};

// Owns the root node and runs frames. One frame is, in this order: input, per-frame processing,
// timers and tweens, deferred calls in the order queued, then the frees queued during the frame.
class SceneTree {
  public:
    explicit SceneTree(World& world);
    ~SceneTree();
    SceneTree(const SceneTree&) = delete;
    SceneTree& operator=(const SceneTree&) = delete;

    Node& root() { return *root_; }
    World& world() { return world_; }

    void frame(double delta);
    void push_input(const InputEvent& event) { pending_input_.push_back(event); }
    void set_input_router(InputRouter* router) { router_ = router; }
    bool press_taken_by_control(Vec2 point) {
        return router_ && router_->would_consume_press(*root_, point);
    }

    // Runs at the end of this frame; with a guard, only if the guarded object still lives.
    void call_deferred(std::function<void()> fn);
    void call_deferred(std::weak_ptr<void> guard, std::function<void()> fn);

    Tween* create_tween(const Node* bound);

    // For how many seconds of frames, without input, nothing in the tree changes but counts of
    // time: 0 while a node works every frame, a tween runs or a call or a free waits; otherwise
    // until the first running timer fires or a processing node's quiet time ends. Infinite when
    // nothing would ever run.
    double quiet_seconds() const;

    uint64_t frame_count() const { return frames_; }
    size_t node_count() const { return node_count_; }
    size_t tween_count() const { return tweens_.size(); }

  private:
    friend class Node;
    friend class Timer;

    struct Deferred {
        std::function<void()> fn;
        std::weak_ptr<void> guard;
        bool guarded = false;
    };

    void dispatch_input(const InputEvent& event);
    void run_process(double delta);
    void run_timers_and_tweens(double delta);
    void flush_deferred();
    void flush_frees();

    void register_timer(Timer* timer);
    void unregister_timer(Timer* timer);
    void queue_free(Node* node);
    void node_entered() { ++node_count_; }
    void node_exited() { --node_count_; }

    World& world_;
    std::unique_ptr<Node> root_;
    InputRouter* router_ = nullptr;
    std::deque<InputEvent> pending_input_;
    std::vector<Deferred> deferred_;
    std::vector<std::weak_ptr<void>> frees_life_;
    std::vector<Node*> frees_;
    std::vector<Timer*> timers_;
    std::vector<std::unique_ptr<Tween>> tweens_;
    std::vector<Node*> scratch_;
    std::vector<std::weak_ptr<void>> scratch_life_;
    uint64_t frames_ = 0;
    size_t node_count_ = 0;
};

}  // namespace gleam
