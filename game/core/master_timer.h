#pragma once

#include <cstdint>
#include <memory>

#include "engine/timer.h"

namespace gleam {

class ExpeditionView;
class MasterNode;
class Node;

// Counts a running expedition down once a second as a child of the root, so it keeps going on
// every screen. It drives the Expedition screen while one is open and, when the expedition ends
// elsewhere, only marks the record completed: the screen pays on its next opening.
class MasterTimer : public Timer {
  public:
    MasterTimer();
    std::string_view type_name() const override { return "MasterTimer"; }

    // `screen` is the Expedition screen's node and its view, or null for a clock without one.
    void setup(MasterNode* master, int64_t actual_seconds, int64_t pretend_seconds,
               Node* screen = nullptr, ExpeditionView* view = nullptr);
    int64_t get_actual_time() const { return actual_time; }
    int64_t get_pretend_time() const { return pretend_time; }
    void update_timer(int64_t actual_seconds, int64_t pretend_seconds);
    void setup_expedition_ref(Node* screen, ExpeditionView* view);
    // The open Expedition screen shows the log and the countdown of the times now held, as after
    // a catch-up that skipped minute marks.
    void show_on_screen();

    // Stops at once, without a tick: an expedition that was stopped or whose record was replaced
    // must not be counted, completed or paid by a clock that is still queued.
    void stop_now();
    bool ended() const { return stopped_; }

    int64_t actual_time = 0;
    int64_t pretend_time = 0;
    int64_t total_time = 0;
    bool first_time = false;
    bool stop_timer_button_pressed = true;

  private:
    void tick();
    ExpeditionView* screen() const;

    MasterNode* master_ = nullptr;
    ExpeditionView* view_ = nullptr;
    std::weak_ptr<void> screen_life_;
    bool stopped_ = false;
};

}  // namespace gleam
