#pragma once

#include "engine/node.h"

namespace gleam {

// Counts down in the tree's timer pass and fires `timeout`; repeats unless one-shot. Leftover time
// carries into the next round, so a one-second timer fires N times in N seconds of frames.
class Timer : public Node {
  public:
    explicit Timer(std::string name = "Timer", double wait_time = 1.0, bool one_shot = false);
    std::string_view type_name() const override { return "Timer"; }

    void set_wait_time(double seconds) { wait_time_ = seconds; }
    double wait_time() const { return wait_time_; }
    void set_one_shot(bool on) { one_shot_ = on; }
    bool is_one_shot() const { return one_shot_; }
    void set_autostart(bool on) { autostart_ = on; }

    // Starts (or restarts) the countdown; a positive argument replaces the wait time.
    void start(double seconds = -1.0);
    void stop() { running_ = false; }
    bool is_stopped() const { return !running_; }
    double time_left() const { return running_ ? time_left_ : 0.0; }

    Signal<> timeout;

  protected:
    void _enter_tree() override;
    void _ready() override;
    void _exit_tree() override;

  private:
    friend class SceneTree;
    void advance(double delta);

    double wait_time_;
    double time_left_ = 0.0;
    bool one_shot_;
    bool autostart_ = false;
    bool running_ = false;
};

}  // namespace gleam
