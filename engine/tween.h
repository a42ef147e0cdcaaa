#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/easing.h"
#include "engine/math.h"
#include "engine/signal.h"

namespace gleam {

// One animated piece of a tween: a property change, a wait or a call.
class Tweener {
  public:
    virtual ~Tweener() = default;
    double total_time() const { return delay_ + duration_; }
    // Called when its step begins; captures start values.
    virtual void start() {}
    // `elapsed` is the time since its step began.
    virtual void update(double elapsed) = 0;

  protected:
    double duration_ = 0.0;
    double delay_ = 0.0;
};

template <class T>
class PropertyTweener final : public Tweener {
  public:
    PropertyTweener(std::function<T()> get, std::function<void(T)> set, T final_value,
                    double duration, Trans trans, Ease ease)
        : get_(std::move(get)),
          set_(std::move(set)),
          final_(final_value),
          trans_(trans),
          ease_(ease) {
        duration_ = duration;
    }

    PropertyTweener& set_trans(Trans t) {
        trans_ = t;
        return *this;
    }
    PropertyTweener& set_ease(Ease e) {
        ease_ = e;
        return *this;
    }
    PropertyTweener& from(T value) {
        from_ = value;
        return *this;
    }
    PropertyTweener& as_relative() {
        relative_ = true;
        return *this;
    }
    PropertyTweener& set_delay(double d) {
        delay_ = d;
        return *this;
    }

    void start() override {
        start_ = from_ ? *from_ : get_();
        target_ = relative_ ? start_ + final_ : final_;
    }
    void update(double elapsed) override {
        double local = elapsed - delay_;
        if (local < 0.0) {
            return;
        }
        double t = duration_ <= 0.0 ? 1.0 : std::min(local / duration_, 1.0);
        set_(lerp(start_, target_, ease(trans_, ease_, t)));
    }

  private:
    std::function<T()> get_;
    std::function<void(T)> set_;
    T final_;
    T start_{};
    T target_{};
    std::optional<T> from_;
    bool relative_ = false;
    Trans trans_;
    Ease ease_;
};

class CallbackTweener final : public Tweener {
  public:
    explicit CallbackTweener(std::function<void()> fn) : fn_(std::move(fn)) {}
    CallbackTweener& set_delay(double d) {
        delay_ = d;
        return *this;
    }
    void start() override { done_ = false; }
    void update(double elapsed) override {
        if (!done_ && elapsed >= delay_) {
            done_ = true;
            fn_();
        }
    }

  private:
    std::function<void()> fn_;
    bool done_ = false;
};

class IntervalTweener final : public Tweener {
  public:
    explicit IntervalTweener(double seconds) { duration_ = seconds; }
    void update(double) override {}
};

// A sequence of steps; each step runs its tweeners side by side and lasts as long as its longest.
// Owned by the scene tree and bound to a node: freeing the node stops the tween.
class Tween {
  public:
    explicit Tween(std::weak_ptr<void> bound_life) : bound_(std::move(bound_life)) {}

    template <class T>
    PropertyTweener<T>& tween_property(std::function<T()> get, std::function<void(T)> set,
                                       T final_value, double duration) {
        auto tw = std::make_unique<PropertyTweener<T>>(std::move(get), std::move(set), final_value,
                                                       duration, trans_, ease_);
        auto& ref = *tw;
        append(std::move(tw));
        return ref;
    }
    // Animates through a setter only, from a fixed start value.
    template <class T>
    PropertyTweener<T>& tween_method(std::function<void(T)> set, T from_value, T to_value,
                                     double duration) {
        return tween_property<T>([from_value] { return from_value; }, std::move(set), to_value,
                                 duration);
    }
    CallbackTweener& tween_callback(std::function<void()> fn);
    IntervalTweener& tween_interval(double seconds);

    Tween& set_parallel(bool on = true) {
        parallel_all_ = on;
        return *this;
    }
    // The next tweener joins the step of the previous one.
    Tween& parallel() {
        join_next_ = true;
        return *this;
    }
    // The next tweener starts a new step, also in parallel mode.
    Tween& chain() {
        chain_next_ = true;
        return *this;
    }
    // Defaults for the tweeners added after this call.
    Tween& set_trans(Trans t) {
        trans_ = t;
        return *this;
    }
    Tween& set_ease(Ease e) {
        ease_ = e;
        return *this;
    }
    // 0 repeats forever.
    Tween& set_loops(int loops = 0) {
        loops_ = loops;
        return *this;
    }

    void kill() { state_ = State::Dead; }
    bool is_running() const { return state_ == State::Running; }
    bool is_valid() const { return state_ == State::Running; }

    // Emitted once, when the last step (of the last loop) has finished.
    Signal<> finished;

    // Advances by `delta`; false once the tween is over and can be dropped.
    bool step(double delta);

  private:
    enum class State { Running, Dead };

    void append(std::unique_ptr<Tweener> tweener);
    void start_step(size_t index);

    std::weak_ptr<void> bound_;
    std::vector<std::vector<std::unique_ptr<Tweener>>> steps_;
    size_t current_ = 0;
    double elapsed_ = 0.0;
    bool started_ = false;
    bool parallel_all_ = false;
    bool join_next_ = false;
    bool chain_next_ = false;
    Trans trans_ = Trans::Linear;
    Ease ease_ = Ease::InOut;
    int loops_ = 1;
    int loops_done_ = 0;
    State state_ = State::Running;
};

}  // namespace gleam
