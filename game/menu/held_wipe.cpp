/*
 * Keeps a cover in step with a hold: press spawns or reuses it, advance moves it to the hold's
 * position, and free queues its removal once the hold is idle again.
 */
#include "game/menu/held_wipe.h"

#include "engine/ui/sweep_cover.h"
#include "game/art/settings_art.h"
#include "game/core/master_node.h"

namespace gleam {

SweepCover* HeldWipe::wipe() const {
    // The cover can be destroyed elsewhere; the weak pointer then expires and the next press
    // spawns a new one. It also starts out expired.
    return wipe_life_.expired() ? nullptr : wipe_;
}

void HeldWipe::press(MasterNode& root) {
    hold_.press();
    if (wipe() == nullptr) {
        auto cover = std::make_unique<SweepCover>(name_);
        cover->set_color(kDeleteWipeColor);
        wipe_ = root.spawn_to_top_ui_layer_as(std::move(cover));
        wipe_life_ = wipe_->life();
    }
    wipe_->set_sweep_position(hold_.pos());
}

bool HeldWipe::advance(double delta) {
    hold_.advance(delta);
    if (hold_.state() == DeleteHold::State::idle) {
        free();
        return false;
    }
    if (SweepCover* cover = wipe()) {
        cover->set_sweep_position(hold_.pos());
    }
    return true;
}

void HeldWipe::free() {
    if (SweepCover* cover = wipe()) {
        cover->queue_free();
    }
    wipe_ = nullptr;
    wipe_life_.reset();
}

}  // namespace gleam
