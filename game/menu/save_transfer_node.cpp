/*
 * Lets the player go back to an earlier day's save, export the current one or import one from the
 * clipboard. Three panels share the same place and show_only keeps one of them visible. Restoring
 * and importing both end in offer, which parks the new record in pending_ and asks; only holding
 * the Yes button until its timer runs out puts that record in place of the game. Results and
 * failures go through tell, and close hands control back to the owner. setup must run before any
 * of the public actions, since they all work through master_.
 */
#include "game/menu/save_transfer_node.h"

#include <iostream>

#include "engine/timer.h"
#include "engine/ui/builders.h"
#include "engine/ui/button.h"
#include "engine/ui/panel.h"
#include "engine/world/world.h"
#include "game/art/palette.h"
#include "game/core/master_node.h"
#include "game/core/numberize.h"
#include "game/core/services.h"
#include "game/core/sfx_manager.h"
#include "game/core/utils.h"
#include "game/data/save_export.h"
#include "game/data/save_file.h"
#include "game/data/save_history.h"
#include "game/menu/menu_layout.h"
#include "game/menu/menu_panel_frame.h"

namespace gleam {

namespace {

// The size of the menu's lower area but at the origin, since the panels are placed inside this
// node and the node inside its parent.
constexpr Rect2 kArea{{0.0, 0.0}, menu_layout::kLowerArea.size};
constexpr double kRowTop = 84.0;
// Rows are 48 high, so a step of 54 leaves 6 between them.
constexpr double kRowStep = 54.0;
constexpr Vec2 kDayRowSize{960.0, 48.0};
constexpr Vec2 kWideButton{380.0, 100.0};

Label* message_text(Panel& panel, const std::string& name, Rect2 rect) {
    Label* label = add_label(panel, name, "", rect,
                             {.size = 34, .color = pal::WHITE, .align = HAlign::Center});
    label->set_autowrap(true);
    return label;
}

Button* add_button(Control& parent, const std::string& name, const std::string& text, Rect2 rect,
                   int size = 40) {
    auto* button = parent.make_child<Button>(name, text);
    button->set_rect(rect);
    button->set_font_size(size);
    return button;
}

}  // namespace

// One line that sums up a record, used to compare games. Only the gold follows the chosen
// notation; levels and expeditions are written out in full.
std::string record_figures_text(const PlayerData& record, NumberNotation notation) {
    const RecordFigures figures = record_figures(record);
    return "Levels " + std::to_string(figures.level_total) + ", Gold " +
           numberize(figures.gold, notation) + ", Expeditions " +
           std::to_string(figures.expeditions);
}

// The records shown are written in the player's own notation, not in theirs.
NumberNotation SaveTransferNode::notation() const {
    return number_notation_of(master_->player_data);
}

SaveTransferNode::SaveTransferNode() : Group("SaveTransferNode") {
    set_rect(kArea);
    build_history_panel();
    build_confirm_panel();
    build_message_panel();
    hide();
}

void SaveTransferNode::setup(MasterNode* master, std::function<void()> back) {
    master_ = master;
    back_ = std::move(back);
}

void SaveTransferNode::build_history_panel() {
    history_panel_ = make_child<Panel>("HistoryPanel");
    dress_as_menu_panel(*history_panel_, kArea, "Restore an Earlier Day");
    // Centred, and tall enough for as many rows as the history keeps days.
    day_list_ = add_group(*history_panel_, "DayList",
                          {{(kArea.size.x - kDayRowSize.x) / 2.0, kRowTop},
                           {kDayRowSize.x, kRowStep * static_cast<double>(kHistoryDaysKept)}});
    history_empty_ = message_text(*history_panel_, "EmptyLabel", {{60.0, 150.0}, {960.0, 200.0}});
    history_empty_->set_text("No earlier day is kept yet.\nThe first save of each day keeps one.");
    Button* back = add_button(*history_panel_, "BackButton", "Back",
                              {{(kArea.size.x - 300.0) / 2.0, kArea.size.y - 96.0}, {300.0, 76.0}});
    back->pressed.connect(this, [this, back] {
        sfx_of(*this).play_button_pressed(back);
        close();
    });
}

void SaveTransferNode::build_confirm_panel() {
    confirm_panel_ = make_child<Panel>("ConfirmPanel");
    dress_as_menu_panel(*confirm_panel_, kArea, "Are You Sure?");
    confirm_label_ = message_text(*confirm_panel_, "Label", {{60.0, 84.0}, {960.0, 300.0}});
    // 574 - 100 - 56 = 418, which leaves the buttons clear of the text above, whose box ends at
    // 384.
    const double top = kArea.size.y - kWideButton.y - 56.0;
    yes_button_ = add_button(*confirm_panel_, "ConfirmButton", "Yes (hold)",
                             {{kArea.size.x / 2.0 - 40.0 - kWideButton.x, top}, kWideButton});
    yes_button_->style().fill = pal::RED_DARK;
    yes_button_->style().border = pal::OUTLINE;
    // Yes has no handler for a plain press: button_down starts the timer, button_up stops it, and
    // only the timeout confirms. A short tap therefore changes nothing.
    yes_button_->button_down.connect(this, [this] { on_yes_down(); });
    yes_button_->button_up.connect(this, [this] { on_yes_up(); });
    yes_timer_ = yes_button_->make_child<Timer>("ConfirmTimer", DeleteHold::kHoldSeconds, true);
    yes_timer_->timeout.connect(this, [this] { on_hold_complete(); });
    no_button_ = add_button(*confirm_panel_, "CancelButton", "No",
                            {{kArea.size.x / 2.0 + 40.0, top}, kWideButton});
    no_button_->pressed.connect(this, [this] {
        sfx_of(*this).play_button_pressed(no_button_);
        // close does not drop the offered record, so a refusal has to do it here.
        pending_.reset();
        close();
    });
}

void SaveTransferNode::build_message_panel() {
    message_panel_ = make_child<Panel>("MessagePanel");
    dress_as_menu_panel(*message_panel_, kArea, "Saves");
    message_label_ = message_text(*message_panel_, "Label", {{60.0, 84.0}, {960.0, 320.0}});
    Button* ok = add_button(*message_panel_, "OkButton", "OK",
                            {{(kArea.size.x - 300.0) / 2.0, kArea.size.y - 120.0}, {300.0, 90.0}});
    ok->pressed.connect(this, [this, ok] {
        sfx_of(*this).play_button_pressed(ok);
        close();
    });
}

// Also shows the node itself, so every way in ends with this call and needs no show of its own.
void SaveTransferNode::show_only(Panel* panel) {
    for (Panel* p : {history_panel_, confirm_panel_, message_panel_}) {
        p->set_visible(p == panel);
    }
    show();
}

// Ends any hold still running before hiding; with the timer stopped, a hidden panel cannot
// confirm. The owner is told last, when this node is already out of sight.
void SaveTransferNode::close() {
    held_.release();
    yes_timer_->stop();
    held_.free();
    set_process(false);
    hide();
    if (back_) {
        back_();
    }
}

void SaveTransferNode::open_history() {
    // An offer left from before must not survive into a new choice.
    pending_.reset();
    // Comes before the history is read, so the list is not made while a save is still being
    // written in the background.
    master_->settle_background_write();
    // The rows are built anew at each opening, because the kept days and their contents change
    // between visits.
    for (Node* row : day_list_->children()) {
        day_list_->remove_child(row);
    }
    const CalendarDay today = master_->today();
    const std::vector<HistoryEntry> days =
        SaveHistory(master_->history_data_path, std::cout).entries();
    double y = 0.0;
    for (const HistoryEntry& entry : days) {
        const std::string day = day_text(entry.day);
        // Each file is loaded in full just for its figures, and the record is then let go. A day
        // that fails to load still gets a row, disabled and marked, so the player sees that it
        // exists.
        const LoadResult loaded = load_player_data_file(entry.file);
        std::string text = day + (entry.day == today ? " (today)" : "") + ":  ";
        text += loaded.status == LoadStatus::Loaded
                    ? record_figures_text(*loaded.player_data, notation())
                    : "cannot be read";
        Button* row = add_button(*day_list_, "Day" + day, text, {{0.0, y}, kDayRowSize}, 30);
        row->set_disabled(loaded.status != LoadStatus::Loaded);
        // The path and the day are copied into the handler, since the list of entries ends with
        // this function.
        row->pressed.connect(this, [this, row, file = entry.file, day] {
            sfx_of(*this).play_button_pressed(row);
            choose_day(file, day);
        });
        y += kRowStep;
    }
    history_empty_->set_visible(days.empty());
    show_only(history_panel_);
}

void SaveTransferNode::choose_day(const std::filesystem::path& file, const std::string& day) {
    // Read again: the file is what is offered, whatever was listed a moment ago.
    LoadResult loaded = load_player_data_file(file);
    if (loaded.status != LoadStatus::Loaded) {
        tell("The copy of " + day + " cannot be read any more.\nNothing was changed.");
        return;
    }
    offer(std::move(*loaded.player_data), "Go back to the game as it was on " + day + "?");
}

// Exports the record in memory by two routes, the clipboard and a file in the save folder. One
// success is enough; the failure message appears only when both fail.
void SaveTransferNode::export_save() {
    const PlayerData& record = master_->player_data;
    const std::string text = encode_export_text(record);
    World& w = world();
    const bool copied = w.os().set_clipboard_text(text);
    const std::string name = export_file_name(master_->today());
    bool written = false;
    // Without a file name the file route is skipped and counts as not written.
    if (!name.empty()) {
        const WriteResult result = write_file_atomically(master_->save_data_path / name, text);
        written = result.ok;
        if (!result.ok) {
            std::cout << "Export not written: " << result.error << std::endl;
        }
    }
    if (!copied && !written) {
        tell(
            "The save could not be exported: neither the clipboard nor the save folder could be "
            "used.");
        return;
    }
    std::string message(copied ? "Your save is on the clipboard"
                               : "The clipboard could not be used");
    if (written) {
        message.append(",\nand in the file save/").append(name).append(".");
    } else {
        message.append(".");
    }
    // The figures let the player check which game was exported.
    message.append("\n").append(record_figures_text(record, notation()));
    message.append("\n\nOn the other computer, copy the text and choose Import Save.");
    tell(message);
}

// Only reads and decodes the clipboard; the current game stays as it is until the offer is
// confirmed.
void SaveTransferNode::import_save() {
    ImportResult imported = decode_export_text(world().os().clipboard_text());
    if (!imported.ok()) {
        tell(imported.message + "\nNothing was changed.");
        return;
    }
    offer(std::move(*imported.record), "Replace your game with the save on the clipboard?");
}

// Takes the record by value and keeps it in pending_ until Yes, No or another message settles it.
// The text must be built first, because the move into pending_ empties the record it describes.
void SaveTransferNode::offer(PlayerData record, const std::string& question) {
    confirm_label_->set_text(question + "\n" + record_figures_text(record, notation()) +
                             "\nNow: " + record_figures_text(master_->player_data, notation()) +
                             "\nYour game now is kept as today's copy.\n" + kHoldHint);
    pending_ = std::move(record);
    show_only(confirm_panel_);
}

void SaveTransferNode::tell(const std::string& message) {
    // A message ends whatever was offered, so no record waits behind it.
    pending_.reset();
    message_label_->set_text(message);
    show_only(message_panel_);
}

void SaveTransferNode::on_yes_down() {
    sfx_of(*this).play_button_pressed(yes_button_);
    // Turned on for each press, because _process switches itself off once held_ has nothing left
    // to advance.
    set_process(true);
    held_.press(*master_);
    // Started with the full time at every press, so several short holds do not add up to one long
    // one.
    yes_timer_->start(DeleteHold::kHoldSeconds);
}

// Processing stays on after the release, so that held_ can finish; _process then turns it off.
void SaveTransferNode::on_yes_up() {
    held_.release();
    yes_timer_->stop();
}

void SaveTransferNode::_process(double delta) {
    if (!held_.advance(delta)) {
        set_process(false);
    }
}

// Reached only from the timer, after an unbroken hold. On success close is not called and back_
// does not run, because the menu it would return to is being replaced.
void SaveTransferNode::on_hold_complete() {
    held_.free();
    set_process(false);
    if (!pending_) {
        return;
    }
    // The root builds a new main menu from the new record; that frees this node with the old
    // menu at the end of the frame, so nothing of it is touched after this.
    MasterNode* root = master_;
    PlayerData record = std::move(*pending_);
    // Moving the record out leaves the optional still set, with an emptied record inside; without
    // the reset, pending_ would still look like a valid offer.
    pending_.reset();
    const WriteResult replaced = root->replace_record(std::move(record));
    // When the replacement fails, no new menu is built, so this node lives on and can show the
    // reason.
    if (!replaced.ok) {
        tell(history_failure_message(replaced.error));
        return;
    }
    // Must follow replace_record, as the new menu is built from the record now in place. From here
    // on only the local root is used.
    root->instantiateMainMenu();
    utils_of(*root).spawn_notification("SAVE RESTORED", 0);
}

}  // namespace gleam
