#pragma once

namespace gleam {

// The press-and-hold that guards deleting the player's data, and the position of the wipe that
// shows it: held from the start, the wipe runs from uncovered (1.0) to covered (-1.5) in exactly
// kHoldSeconds; let go, it is drawn back at kRetractSpeed per second and gone once it passes
// kRetractedAt. The hold's own timer decides when it completes; this only moves the wipe.
class DeleteHold {
  public:
    static constexpr double kHoldSeconds = 3.0;
    static constexpr double kUncovered = 1.0;
    static constexpr double kCovered = -1.5;
    static constexpr double kOffsetSpeed = 0.5;
    static constexpr double kRetractSpeed = 6.0;
    static constexpr double kRetractedAt = 3.0;

    enum class State { idle, holding, retracting };

    // A new hold starts from the uncovered position, also while a let-go is being drawn back.
    void press();
    void release();
    // One frame.
    void advance(double delta);

    State state() const { return state_; }
    double pos() const { return pos_; }

  private:
    State state_ = State::idle;
    double held_for_ = 0.0;
    double offset_ = 0.0;
    double pos_ = kUncovered;
};

}  // namespace gleam
