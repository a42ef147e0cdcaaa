/*
 * Builds a list of steps and plays it back over frame times. Append decides whether a new tweener
 * joins the last step or opens another; step feeds elapsed time to the current group, carries the
 * rest into the next one and wraps around for loops. Once the state is Dead, later calls return
 * false.
 */
#include "engine/tween.h"

#include <algorithm>

namespace gleam {

namespace {
// Frame times like 1/60 do not add up exactly; this absorbs the rounding.
constexpr double kTimeEpsilon = 1e-9;
}  // namespace

CallbackTweener& Tween::tween_callback(std::function<void()> fn) {
    auto tw = std::make_unique<CallbackTweener>(std::move(fn));
    auto& ref = *tw;
    append(std::move(tw));
    return ref;
}

IntervalTweener& Tween::tween_interval(double seconds) {
    auto tw = std::make_unique<IntervalTweener>(seconds);
    auto& ref = *tw;
    append(std::move(tw));
    return ref;
}

void Tween::append(std::unique_ptr<Tweener> tweener) {
    // A pending chain() wins over both parallel settings, and the first tweener opens a step
    // regardless.
    bool join = !steps_.empty() && !chain_next_ && (parallel_all_ || join_next_);
    if (!join) {
        steps_.emplace_back();
    }
    steps_.back().push_back(std::move(tweener));
    join_next_ = false;
    chain_next_ = false;
}

void Tween::start_step(size_t index) {
    for (auto& tw : steps_[index]) {
        tw->start();
    }
}

bool Tween::step(double delta) {
    if (state_ == State::Dead) {
        return false;
    }
    if (bound_.expired() || steps_.empty()) {
        state_ = State::Dead;
        return false;
    }
    if (!started_) {
        started_ = true;
        start_step(current_);
    }
    elapsed_ += delta;
    // A loop whose every step takes no time would spin forever within one frame.
    int zero_time_steps = 0;
    while (state_ == State::Running) {
        auto& group = steps_[current_];
        double length = 0.0;
        for (auto& tw : group) {
            length = std::max(length, tw->total_time());
        }
        if (elapsed_ + kTimeEpsilon >= length) {
            // Snapping up gives tweeners their exact end: 0.9999999999 of 1.0 becomes 1.0, and the
            // subtraction below leaves zero instead of a negative rest.
            elapsed_ = std::max(elapsed_, length);
        }
        for (auto& tw : group) {
            tw->update(elapsed_);
            // A setter or callback may kill the tween or free the bound node, so both are checked
            // after each update; finished is not emitted here.
            if (state_ != State::Running || bound_.expired()) {
                state_ = State::Dead;
                return false;
            }
        }
        if (elapsed_ < length) {
            return true;
        }
        elapsed_ -= length;
        zero_time_steps = length > 0.0 ? 0 : zero_time_steps + 1;
        ++current_;
        if (current_ == steps_.size()) {
            ++loops_done_;
            bool again = loops_ == 0 || loops_done_ < loops_;
            // With two callback steps and no delays the count reaches 2 at the first wrap, which
            // ends even an endless loop.
            if (!again || zero_time_steps >= static_cast<int>(steps_.size())) {
                state_ = State::Dead;
                finished.emit();
                return false;
            }
            current_ = 0;
        }
        start_step(current_);
    }
    return false;
}

}  // namespace gleam
