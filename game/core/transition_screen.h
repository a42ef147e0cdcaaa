#pragma once

#include <functional>

#include "engine/ui/control.h"

namespace gleam {

class SweepCover;

// The fade between screens: a black sweep that covers the canvas in 0.5 s (before a screen
// change) or uncovers it (after one). A covering fade also swallows pointer presses, so nothing
// below can be pressed twice while the screen is about to change.
class Transition_Screen : public Control {
  public:
    // Distance the sweep travels, in units of `pos`; at |multiplier| 5 this takes 0.5 s.
    static constexpr double kTravel = 2.5;

    Transition_Screen();
    std::string_view type_name() const override { return "Transition_Screen"; }

    // Call before adding. `callback` runs once the fade is complete; without one the fade simply
    // frees itself at its end.
    void setup(bool isFadingIn, std::function<void()> callback = {});

    // True until the fade has finished and run its callback (if any).
    bool is_running() const { return running_; }

    bool fadingIn = false;
    std::function<void()> finished_callable;
    double multiplier = 5.0;
    double pos = 0.0;
    double total_counter = 0.0;
    SweepCover* blackness = nullptr;

  protected:
    void _enter_tree() override;
    void _process(double delta) override;

  private:
    void finish();

    bool running_ = true;
};

}  // namespace gleam
