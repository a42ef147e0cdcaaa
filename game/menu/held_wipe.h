#pragma once

#include <memory>
#include <string>

#include "game/menu/delete_hold.h"

namespace gleam {

class MasterNode;
class SweepCover;

// The wipe over the whole screen while a confirmation button is held down, with its hold: what
// deleting the data, restoring an earlier day and importing a save all show before they act.
class HeldWipe {
  public:
    explicit HeldWipe(std::string name) : name_(std::move(name)) {}

    // Starts the hold (again from uncovered); the wipe goes into the root's top layer on the
    // first press and is reused while it is drawn back.
    void press(MasterNode& root);
    void release() { hold_.release(); }
    // One frame; false once a let-go has been drawn back all the way, which frees the wipe.
    bool advance(double delta);
    void free();

  private:
    SweepCover* wipe() const;

    std::string name_;
    DeleteHold hold_;
    SweepCover* wipe_ = nullptr;
    std::weak_ptr<void> wipe_life_;
};

}  // namespace gleam
