#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/app_event.h"
#include "engine/canvas/canvas_item.h"
#include "engine/ui/label.h"
#include "game/core/first_steps.h"
#include "game/core/screen_id.h"
#include "game/core/time_away.h"
#include "game/data/autosave.h"
#include "game/data/player_data.h"
#include "game/data/save_history.h"
#include "game/data/save_slot.h"
#include "game/data/save_writer.h"

namespace gleam {

class BaseButton;
class ExpeditionView;
class MasterTimer;
class ParallaxBackground;
class Screen;
class ScreenManager;
class ScreenRegistry;

// The root of the game scene for the whole run: it owns the one player record, decides when it
// is saved (its SaveSlot decides how, and what a file that cannot be read means), shows exactly one
// screen at a time in its middle layer, and turns the platform's focus, pause, resume and close
// events into saves.
class MasterNode : public Node2D {
  public:
    // `screens` is how each screen is made: the game's screen list, or a test's own.
    explicit MasterNode(ScreenRegistry screens);
    ~MasterNode() override;
    std::string_view type_name() const override { return "MasterNode"; }

    // The live record; replaced by loading and by a data reset.
    PlayerData player_data;
    // The copy most recently written to the backup file.
    PlayerData backup_player_data;

    CanvasLayer* UI_MIDDLE_LAYER = nullptr;
    CanvasLayer* UI_TOP_LAYER = nullptr;

    std::filesystem::path save_data_path;     // <data dir>/save/
    std::filesystem::path backup_data_path;   // <data dir>/save/backup/
    std::filesystem::path history_data_path;  // <data dir>/save/history/
    std::string save_data_name = "PlayerData.json";

    double latest_timestamp_player_focused_in = 0.0;
    FirstSteps first_steps;
    double latest_timestamp_player_focused_out = 0.0;
    TimeAway total_time_gone;
    bool expedition_completed_while_offline = false;

    // The running expedition clock, when an expedition runs.
    MasterTimer* MASTER_TIMER = nullptr;
    Label* debug_actual_timer_label = nullptr;
    Label* debug_pretend_timer_label = nullptr;
    ParallaxBackground* cave_bg = nullptr;
    ParallaxBackground* camp_bg = nullptr;
    ParallaxBackground* boss_bg = nullptr;
    // The current screen, or null.
    Screen* instancedMenu() const;
    ScreenManager& screens() { return *screens_; }
    Node* time_away_panel_ref = nullptr;

    // An away panel was shown: wallets reread the record.
    Signal<> time_away_update;
    // The expedition clock ended an expedition.
    Signal<> expedition_completed_signal;
    // M toggled the music, as the settings' music button does: that button shows the new state.
    Signal<> mute_toggled_by_key;

    // Builds `id` in place of the current screen.
    void instantiate(ScreenId id);
    void instantiateMainMenu();
    void instantiateExpeditionMenu();

    // Both hand a copy of the record to the save writer, which encodes and writes it off the
    // frame, in order; a failure is told when the writer reports it.
    void save_game();
    void save_backup_game();
    void load_game();
    void backup_game();
    void reset_data();
    // The held delete: the live record first becomes today's history copy, so that Earlier Day
    // can bring it back, then reset_data. When the copy cannot be kept nothing is deleted, and
    // the result says why.
    WriteResult delete_data();
    // Puts `record` (an earlier day's, an imported one) in place of the live record at once. The
    // live record first becomes today's history copy, so the change can itself be undone; when
    // that copy cannot be kept nothing changes, and the result says why.
    WriteResult replace_record(PlayerData record);
    // Today's history copy of the live record, as it is now.
    WriteResult keep_record_in_history();
    CalendarDay today() const;
    // Writes the open screen's record now if it differs from the last write; the autosave's step.
    void autosave();
    // Waits until every save handed to the writer is on disk, and tells the player of any that
    // failed. Every read of the save folders, every history copy and the close wait first, so
    // they see the writes in the order they were made.
    void settle_background_write();
    // How many autosaves wrote (or are writing) the record.
    // A frame later than this after the last one means the machine stalled or slept.
    static constexpr double kStallSeconds = 1.0;

    int64_t autosave_writes() const { return autosave_writes_; }
    // Until the next autosave is due.
    double quiet_seconds() const override;
    bool verify_save_directory(const std::filesystem::path& folder);

    TimeAway get_time_gone();
    // The away panel. Without a button it pays the latest time away; with the Main Menu's
    // button it shows it again, and `callback` runs when it closes.
    void spawn_time_away_panel(double display_time, BaseButton* button = nullptr,
                               std::function<void()> callback = {});
    void spawn_to_top_ui_layer(std::unique_ptr<Node> node);
    template <class T>
    T* spawn_to_top_ui_layer_as(std::unique_ptr<T> node) {
        T* raw = node.get();
        spawn_to_top_ui_layer(std::move(node));
        return raw;
    }

    void on_start_settings();
    void toggleParallax(bool on);
    void toggle_cave_and_camp_bg(bool is_cave_on = true);
    void toggle_boss_background(bool is_on = true, bool in_cave = true);

    // The expedition clock. `screen` and `view` are the open Expedition screen, or null.
    MasterTimer* spawn_master_timer(int64_t actual_seconds, int64_t pretend_seconds,
                                    Node* screen = nullptr, ExpeditionView* view = nullptr);
    MasterTimer* get_master_timer_ref() const;
    void set_expedition_ref_to_timer(Node* screen, ExpeditionView* view);
    // Frees the running clock at once (an expedition stopped, a record replaced).
    void stop_master_timer();

    void update_debug_actual_timer_label(int64_t seconds_left);
    void update_debug_pretend_timer_label(int64_t seconds_left);
    void expedition_completed_callable();

    std::filesystem::path main_save_file() const { return save_data_path / save_data_name; }
    std::filesystem::path backup_save_file() const { return backup_data_path / save_data_name; }

  protected:
    void _enter_tree() override;
    void _process(double delta) override;
    void _unhandled_input(const InputEvent& event) override;

  private:
    void screen_shown(ScreenId id);
    void adopt_record(PlayerData record);
    void loaded_from_disk();
    SaveSlot save_slot() const;
    SaveHistory save_history() const;
    void post_main_write();
    void write_stamped_autosave();
    // Tells the player what the writes that ended since the last call came to.
    void report_finished_writes();
    // The player hears once about each reason a save fails, until a save works again: a full
    // disk fails every few seconds and must not bury the screen in toasts.
    void note_save_result(bool saved, const std::string& reason);
    std::vector<std::string> save_failures_shown_;
    void on_app_event(AppEvent event);
    void focus_out(bool closing);
    void focus_in();
    // Between a focus-out and the next focus-in no play time accrues.
    bool focused_ = true;
    void start_up();
    void rearm_master_timer();
    MasterTimer* catch_up_master_timer();
    void catch_up_after_a_stall();
    double last_frame_unix_time_ = 0.0;

    std::weak_ptr<void> master_timer_life_;
    std::weak_ptr<void> time_away_panel_life_;
    int64_t time_away_measured_at_ = 0;
    Autosave autosave_;
    SaveWriter writer_;
    int64_t autosave_writes_ = 0;
    // The record differed at the last check; the next frame writes it stamped as seen now.
    bool autosave_stamp_due_ = false;
    std::unique_ptr<ScreenManager> screens_;
};

// The text of the two debug read-outs for `t` seconds left (the value before the clock's tick).
std::string debug_timer_text(const char* prefix, int64_t t);

}  // namespace gleam
