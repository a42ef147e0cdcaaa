// The saves nobody asks for: the open screen's autosave, the day's history copy, and replacing
// the record with an earlier day's or an imported one.
#include <algorithm>
#include <cmath>
#include <iostream>
#include <limits>

#include "engine/time/clock.h"
#include "engine/world/world.h"
#include "game/core/master_node.h"
#include "game/core/screen.h"
#include "game/data/save_codec.h"

namespace gleam {

namespace {

int64_t seconds_now_up(double unix_time) {
    return static_cast<int64_t>(std::ceil(bounded_unix_time(unix_time)));
}

}  // namespace

void MasterNode::loaded_from_disk() {
    // What was just read needs no autosave until it changes.
    autosave_.written(player_data);
}

SaveHistory MasterNode::save_history() const {
    return SaveHistory(history_data_path, std::cout);
}

CalendarDay MasterNode::today() const {
    const LocalDate date = world().os().local_date(world().now());
    return {date.year, date.month, date.day};
}

void MasterNode::settle_background_write() {
    writer_.wait();
    report_finished_writes();
}

void MasterNode::report_finished_writes() {
    for (const SaveWriter::Outcome& outcome : writer_.take_finished()) {
        if (!outcome.ok && outcome.main_file) {
            // Whatever the record holds is written at the next autosave.
            autosave_.forget();
        }
        note_save_result(outcome.ok, outcome.failure_reason);
    }
}

// The record is copied, not encoded, here: a copy of a long log takes a tenth of a millisecond,
// its encoding ten, and the writer encodes it once for the main file and the day's history copy.
void MasterNode::post_main_write() {
    autosave_.written(player_data);
    const CalendarDay day = today();
    writer_.post(
        main_save_file() / history_file_name(day),
        [slot = save_slot(), history = save_history(), day, record = player_data]() mutable {
            const std::string text = encode_player_data(record);
            if (!slot.save_text(text)) {
                return SaveWriter::Outcome{false, slot.failure_reason(), true};
            }
            history.keep_first_save_of_day(text, day);
            return SaveWriter::Outcome{};
        });
}

void MasterNode::_process(double delta) {
    catch_up_after_a_stall();
    // On a manual clock (a script, a test) a frame takes no real time, so a write is waited for:
    // the same script then tells the same outcomes on the same frames, however fast the disk.
    if (world().manual_clock()) {
        settle_background_write();
    } else {
        report_finished_writes();
    }
    if (!instancedMenu()) {
        return;
    }
    if (autosave_stamp_due_) {
        autosave_stamp_due_ = false;
        write_stamped_autosave();
    } else if (autosave_.advance(delta)) {
        autosave();
    }
}

double MasterNode::quiet_seconds() const {
    // A write's outcome is told on the frame it arrives.
    if (autosave_stamp_due_ || !writer_.idle()) {
        return 0.0;
    }
    double quiet =
        instancedMenu() ? autosave_.seconds_left() : std::numeric_limits<double>::infinity();
    // A longer rest would look like a stall to the next frame, which sets a running expedition's
    // clock again from its end times.
    if (get_master_timer_ref()) {
        quiet = std::min(quiet, 0.5 * kStallSeconds);
    }
    return quiet;
}

void MasterNode::autosave() {
    if (!autosave_.differs_from_last_write(player_data)) {
        return;
    }
    // The player is here now: a crash before the next focus-out must not count this session as
    // time away. The record is stamped with the new time and copied for the writer in the next
    // frame, so that no frame pays for both the comparison and the copy.
    if (focused_ && !player_data.time_debug_flag) {
        autosave_stamp_due_ = true;
        return;
    }
    ++autosave_writes_;
    post_main_write();
}

void MasterNode::write_stamped_autosave() {
    if (focused_ && !player_data.time_debug_flag) {
        player_data.last_seen = std::to_string(seconds_now_up(world().now()));
    }
    ++autosave_writes_;
    post_main_write();
}

WriteResult MasterNode::keep_record_in_history() {
    settle_background_write();
    return save_history().keep(encode_player_data(player_data), today());
}

WriteResult MasterNode::delete_data() {
    WriteResult kept = keep_record_in_history();
    if (kept.ok) {
        reset_data();
    }
    return kept;
}

WriteResult MasterNode::replace_record(PlayerData record) {
    WriteResult kept = keep_record_in_history();
    if (!kept.ok) {
        return kept;
    }
    stop_master_timer();
    adopt_record(std::move(record));
    // The time since the replaced record was last seen was not spent away from this one.
    if (!player_data.time_debug_flag) {
        player_data.last_seen = std::to_string(seconds_now_up(world().now()));
    }
    expedition_completed_while_offline = false;
    rearm_master_timer();
    save_game();
    save_backup_game();
    on_start_settings();
    return kept;
}

}  // namespace gleam
