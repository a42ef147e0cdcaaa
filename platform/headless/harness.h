#pragma once

#include <cmath>
#include <memory>

#include "engine/scene_tree.h"
#include "engine/world/world.h"

namespace gleam {

// A world with a manual clock and a tree, stepped at a fixed rate: what every scene test and the
// scripted mode build on. The wall clock moves by exactly the frame time before each frame.
class Harness {
  public:
    static constexpr double kFrame = 1.0 / 60.0;

    explicit Harness(double start_unix_time = 1'767'225'600.0) {
        auto clock = std::make_unique<ManualClock>(start_unix_time);
        clock_ = clock.get();
        world_.set_clock(std::move(clock));
        tree_ = std::make_unique<SceneTree>(world_);
    }

    World& world() { return world_; }
    SceneTree& tree() { return *tree_; }
    Node& root() { return tree_->root(); }
    ManualClock& clock() { return *clock_; }

    template <class T>
    T* add(std::unique_ptr<T> node) {
        return root().add_child(std::move(node));
    }

    void step(int frames = 1, double delta = kFrame) {
        for (int i = 0; i < frames; ++i) {
            clock_->advance(delta);
            tree_->frame(delta);
        }
    }
    // Whole frames covering `seconds` (rounded to the nearest frame).
    void run_for(double seconds, double delta = kFrame) {
        step(static_cast<int>(std::lround(seconds / delta)), delta);
    }

  private:
    World world_;
    ManualClock* clock_ = nullptr;
    std::unique_ptr<SceneTree> tree_;
};

}  // namespace gleam
