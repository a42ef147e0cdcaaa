#include "game/core/transition_screen.h"

#include <cmath>

#include "engine/render/renderer.h"
#include "engine/ui/sweep_cover.h"

namespace gleam {

namespace {

// Frame times do not add up to 2.5 exactly; without this slack the fade could end one frame late.
constexpr double kSlack = 1e-9;

}  // namespace

Transition_Screen::Transition_Screen() : Control("Transition") {
    set_size({kCanvasWidth, kCanvasHeight});
    set_mouse_filter(MouseFilter::Ignore);
    blackness = make_child<SweepCover>("blackness");
}

void Transition_Screen::setup(bool isFadingIn, std::function<void()> callback) {
    fadingIn = isFadingIn;
    finished_callable = std::move(callback);
    if (isFadingIn) {
        pos = 1.0;
        multiplier = -5.0;
    } else {
        pos = -1.5;
        multiplier = 5.0;
    }
    set_mouse_filter(isFadingIn ? MouseFilter::Stop : MouseFilter::Ignore);
}

void Transition_Screen::_enter_tree() {
    blackness->set_sweep_position(pos);
    set_process(running_);
}

void Transition_Screen::_process(double delta) {
    pos += delta * multiplier;
    total_counter += delta * std::abs(multiplier);
    blackness->set_sweep_position(pos);
    if (total_counter + kSlack >= kTravel) {
        finish();
    }
}

void Transition_Screen::finish() {
    set_process(false);
    // Taken out first: whatever the callback does, it can never run a second time.
    std::function<void()> callback = std::move(finished_callable);
    finished_callable = nullptr;
    if (callback) {
        callback();
    }
    running_ = false;
    queue_free();
}

}  // namespace gleam
