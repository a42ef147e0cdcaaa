/*
 * Counts down while registered with the scene tree, from entering the tree to leaving it. Starting
 * only loads the remaining time and sets the running flag; advance does the counting and emits the
 * signal.
 */
#include "engine/timer.h"

#include "engine/scene_tree.h"

namespace gleam {

namespace {
// Frame times like 1/60 do not add up exactly; this absorbs the rounding.
constexpr double kTimeEpsilon = 1e-9;
}  // namespace

Timer::Timer(std::string name, double wait_time, bool one_shot)
    : Node(std::move(name)), wait_time_(wait_time), one_shot_(one_shot) {}

void Timer::start(double seconds) {
    if (seconds > 0.0) {
        wait_time_ = seconds;
    }
    time_left_ = wait_time_;
    running_ = true;
}

void Timer::_enter_tree() {
    tree()->register_timer(this);
}

void Timer::_ready() {
    if (autostart_) {
        start();
    }
}

void Timer::_exit_tree() {
    tree()->unregister_timer(this);
}

void Timer::advance(double delta) {
    if (!running_) {
        return;
    }
    time_left_ -= delta;
    if (time_left_ > kTimeEpsilon) {
        return;
    }
    if (one_shot_) {
        running_ = false;
    } else {
        time_left_ += wait_time_;
    }
    // State is settled before the signal, so a handler can restart or stop the timer and have that
    // hold.
    timeout.emit();
}

}  // namespace gleam
