/*
 * Runs an expedition's countdown on two clocks: the actual one decides when it ends, the pretend
 * one only feeds labels. A tick first checks whether the clock is still wanted, then shows the
 * held times, takes a second off both and, once the actual time is used up, marks the record
 * completed, saves and retires the clock. setup() has to come before the first tick, because
 * tick() reaches the record through master_.
 */
#include "game/core/master_timer.h"

#include "game/core/expedition_view.h"
#include "game/core/master_node.h"
#include "game/core/services.h"
#include "game/core/utils.h"

namespace gleam {

MasterTimer::MasterTimer() : Timer("MasterTimer", 1.0, false) {
    set_autostart(true);
    timeout.connect(this, [this] { tick(); });
}

void MasterTimer::setup(MasterNode* master, int64_t actual_seconds, int64_t pretend_seconds,
                        Node* screen, ExpeditionView* view) {
    master_ = master;
    update_timer(actual_seconds, pretend_seconds);
    if (screen && view) {
        setup_expedition_ref(screen, view);
    }
}

void MasterTimer::update_timer(int64_t actual_seconds, int64_t pretend_seconds) {
    total_time = actual_seconds;
    actual_time = actual_seconds;
    pretend_time = pretend_seconds;
}

void MasterTimer::setup_expedition_ref(Node* screen, ExpeditionView* view) {
    screen_life_ = screen->life();
    view_ = view;
}

void MasterTimer::show_on_screen() {
    if (ExpeditionView* view = screen()) {
        view->prefill_log(actual_time);
        view->update_master_timer_label(pretend_time);
    }
}

// view_ is used only while the screen node's life token lasts. A default weak_ptr counts as
// expired, so a clock that never got a screen also yields null.
ExpeditionView* MasterTimer::screen() const {
    return screen_life_.expired() ? nullptr : view_;
}

void MasterTimer::stop_now() {
    if (stopped_) {
        return;
    }
    // Set before the queued free, so a timeout that still arrives finds the flag and does nothing.
    stopped_ = true;
    stop();
    queue_free();
}

void MasterTimer::tick() {
    if (stopped_) {
        return;
    }
    first_time = true;
    PlayerData& record = master_->player_data;
    // The record is asked first: a clock left over from a stopped expedition or a replaced record
    // must never complete whatever the record holds now.
    if (!record.active_expedition && stop_timer_button_pressed) {
        if (ExpeditionView* view = screen()) {
            view->update_attributes_label();
        }
        master_->save_game();
        stop_now();
        return;
    }
    // Labels get the times before the decrement: a clock set to 3 shows 3, 2 and 1, and the third
    // tick goes on to show 0 and complete.
    if (ExpeditionView* view = screen()) {
        view->update_master_timer_label(pretend_time);
    }
    master_->update_debug_actual_timer_label(actual_time);
    master_->update_debug_pretend_timer_label(pretend_time);
    --actual_time;
    --pretend_time;

    // Tested after the decrement, so a clock set to 125 refills the log at 120 and 60.
    if (actual_time % 60 == 0) {
        if (ExpeditionView* view = screen()) {
            view->prefill_log(actual_time);
        }
    }
    if (actual_time > 0) {
        return;
    }
    if (ExpeditionView* view = screen()) {
        view->prefill_log(actual_time);
        view->update_master_timer_label(actual_time);
        view->expedition_over();
        master_->save_game();
    }
    utils_of(*this).spawn_notification("EXPEDITION COMPLETE! ", 0);
    // Completion is recorded and saved before the signal goes out, so listeners find the final
    // state.
    stop_timer_button_pressed = false;
    record.start_timestamp = "0.0";
    record.active_expedition = false;
    record.expedition_completed = true;
    record.time_left = 0;
    master_->save_game();
    master_->expedition_completed_signal.emit();
    stop_now();
}

}  // namespace gleam
