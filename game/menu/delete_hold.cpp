#include "game/menu/delete_hold.h"

namespace gleam {

namespace {

// Frame times like 1/60 do not add up to 3 exactly; without this slack the wipe could stop a
// hair short of covering on the frame the hold completes.
constexpr double kSlack = 1e-9;

}  // namespace

void DeleteHold::press() {
    state_ = State::holding;
    held_for_ = 0.0;
    offset_ = 0.0;
    pos_ = kUncovered;
}

void DeleteHold::release() {
    if (state_ == State::holding) {
        state_ = State::retracting;
    }
}

void DeleteHold::advance(double delta) {
    switch (state_) {
        case State::idle:
            break;
        case State::holding:
            held_for_ += delta;
            offset_ += delta * kOffsetSpeed;
            pos_ = (kHoldSeconds - held_for_) / kHoldSeconds - offset_;
            if (held_for_ + kSlack >= kHoldSeconds) {
                pos_ = kCovered;
            }
            break;
        case State::retracting:
            pos_ += delta * kRetractSpeed;
            offset_ = 0.0;
            if (pos_ > kRetractedAt) {
                pos_ = 0.0;
                state_ = State::idle;
            }
            break;
    }
}

}  // namespace gleam
