#include "game/core/master_node.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iostream>
#include <limits>

#include "engine/world/world.h"
#include "game/core/expedition_clock.h"
#include "game/core/master_timer.h"
#include "game/core/music_manager.h"
#include "game/core/offline_reward_panel.h"
#include "game/core/parallax_background.h"
#include "game/core/screen.h"
#include "game/core/screen_manager.h"
#include "game/core/services.h"
#include "game/core/sfx_manager.h"
#include "game/core/utils.h"
#include "game/data/save_cleanup.h"
#include "game/data/save_codec.h"
#include "game/data/save_file.h"

namespace gleam {

namespace {

// Unix seconds rounded up to a whole second, as the record keeps its timestamps.
int64_t whole_seconds_up(double unix_time) {
    return static_cast<int64_t>(std::ceil(bounded_unix_time(unix_time)));
}

// Lifetime play time grows by whole seconds; a clock set back adds nothing, and a saved total
// near the largest whole number stops there.
void add_played_seconds(int64_t& total, double from, double to) {
    const auto played = static_cast<int64_t>(std::trunc(std::max(0.0, to - from)));
    total = played > std::numeric_limits<int64_t>::max() - std::max<int64_t>(total, 0)
                ? std::numeric_limits<int64_t>::max()
                : total + played;
}

bool is_android(World& w) {
    return w.os().platform_name() == "Android";
}

}  // namespace

std::string debug_timer_text(const char* prefix, int64_t t) {
    int64_t m = (t - 1) / 60;
    int64_t s = (t - 1) % 60;
    char buf[96];
    std::snprintf(buf, sizeof buf, "%s%02lldM:%02lldS", prefix, static_cast<long long>(m),
                  static_cast<long long>(s));
    return buf;
}

MasterNode::MasterNode(ScreenRegistry screens)
    : Node2D("MasterNode"),
      screens_(std::make_unique<ScreenManager>(*this, std::move(screens),
                                               [this](ScreenId id) { screen_shown(id); })) {
    // The scenery sits below both interface layers, which are canvas layers of their own.
    UI_MIDDLE_LAYER = make_child<CanvasLayer>("UI_MIDDLE_LAYER", 1);
    UI_TOP_LAYER = make_child<CanvasLayer>("UI_TOP_LAYER", 2);
    set_process_unhandled_input(true);
    debug_actual_timer_label = UI_TOP_LAYER->make_child<Label>("DebugActualTimerLabel");
    debug_pretend_timer_label = UI_TOP_LAYER->make_child<Label>("DebugPretendTimerLabel");
    for (Label* l : {debug_actual_timer_label, debug_pretend_timer_label}) {
        l->set_font_size(28);
        l->set_color(Color{1.0f, 0.4f, 0.4f, 1.0f});
        l->hide();
    }
    debug_actual_timer_label->set_rect({{20, 1820}, {700, 40}});
    debug_pretend_timer_label->set_rect({{20, 1860}, {700, 40}});
}

MasterNode::~MasterNode() {
    settle_background_write();
}

// M mutes on every screen, as desktop players expect; the settings' button is only on one.
void MasterNode::_unhandled_input(const InputEvent& event) {
    if (!event.is_key(Key::M)) {
        return;
    }
    event.handled = true;
    music_of(*this).toggle_mute();
    mute_toggled_by_key.emit();
}

void MasterNode::_enter_tree() {
    latest_timestamp_player_focused_in = world().now();
    std::filesystem::path data_dir = world().data_path();
    save_data_path = data_dir / "save";
    backup_data_path = data_dir / "save" / "backup";
    history_data_path = history_folder(data_dir);
    if (!cave_bg) {
        World& w = world();
        cave_bg = make_child<ParallaxBackground>("ParallaxBackgroundCave", w.image("CAVE_BG"));
        camp_bg = make_child<ParallaxBackground>("ParallaxBackgroundCamp", w.image("CAMP_BG"));
        boss_bg = make_child<ParallaxBackground>("ParallaxBackgroundBoss", w.image("BOSS_BG"));
        // Below everything else, in drawing order cave, camp, boss: the boss arena covers the
        // scenery it is shown over.
        for (Node* bg : {static_cast<Node*>(boss_bg), static_cast<Node*>(camp_bg),
                         static_cast<Node*>(cave_bg)}) {
            move_child(bg, 0);
        }
        camp_bg->hide();
        boss_bg->hide();
    }
    start_up();
    last_frame_unix_time_ = world().now();
}

void MasterNode::start_up() {
    verify_save_directory(save_data_path);
    verify_save_directory(backup_data_path);
    remove_stale_save_temporaries(world().data_dir());
    load_game();
    first_steps.new_player = player_data.first_time_opened;

    const ScreenId first = start_screen(player_data.default_screen);
    call_deferred([this, first] { instantiate(first); });

    Utils& utils = utils_of(*this);
    utils.setup(this, UI_TOP_LAYER, UI_MIDDLE_LAYER);

    total_time_gone = get_time_gone();
    if (total_time_gone.total_amount_seconds >= 1) {
        call_deferred([this] { spawn_time_away_panel(7.0); });
    }

    expedition_completed_signal.connect(this, [this] { expedition_completed_callable(); });
    world().app_events.connect(this, [this](AppEvent e) { on_app_event(e); });

    rearm_master_timer();

    music_of(*this).initialize(&player_data);
    sfx_of(*this).initialize(&player_data);
    on_start_settings();
    set_process(true);
}

// The clock is counted back from the stored end times, so a restart shows exactly the minutes
// that have passed; an expedition that ended while the game was closed waits for its payout.
void MasterNode::rearm_master_timer() {
    if (!player_data.active_expedition) {
        return;
    }
    const ExpeditionSecondsLeft left =
        settle_expedition_seconds_left(player_data, whole_seconds_up(world().now()));
    if (left.actual > 0) {
        spawn_master_timer(left.actual, left.pretend);
        return;
    }
    utils_of(*this).spawn_notification("EXPEDITION COMPLETE!", 0);
    expedition_completed_while_offline = true;
    player_data.active_expedition = false;
    player_data.expedition_completed = true;
}

// A clock that did not tick while the computer slept, the phone app was suspended or a frame
// stalled is set again from the stored end times; on any platform the ticks cannot be trusted to
// have kept up.
MasterTimer* MasterNode::catch_up_master_timer() {
    MasterTimer* timer = get_master_timer_ref();
    if (!player_data.active_expedition || timer == nullptr) {
        return nullptr;
    }
    const ExpeditionSecondsLeft left =
        settle_expedition_seconds_left(player_data, whole_seconds_up(world().now()));
    timer->update_timer(left.actual, left.pretend);
    return timer;
}

// A frame that took longer than a second left the clock's ticks behind the wall clock: the
// computer slept, or the window was dragged or hidden without a focus event.
void MasterNode::catch_up_after_a_stall() {
    const double now = world().now();
    const bool stalled = now - last_frame_unix_time_ > kStallSeconds;
    last_frame_unix_time_ = now;
    if (!stalled) {
        return;
    }
    if (MasterTimer* timer = catch_up_master_timer()) {
        timer->show_on_screen();
    }
}

MasterTimer* MasterNode::spawn_master_timer(int64_t actual_seconds, int64_t pretend_seconds,
                                            Node* screen, ExpeditionView* view) {
    stop_master_timer();
    auto timer = std::make_unique<MasterTimer>();
    timer->setup(this, actual_seconds, pretend_seconds, screen, view);
    MASTER_TIMER = timer.get();
    master_timer_life_ = timer->life();
    add_child(std::move(timer));
    return MASTER_TIMER;
}

MasterTimer* MasterNode::get_master_timer_ref() const {
    if (master_timer_life_.expired() || MASTER_TIMER == nullptr || MASTER_TIMER->ended()) {
        return nullptr;
    }
    return MASTER_TIMER;
}

void MasterNode::set_expedition_ref_to_timer(Node* screen, ExpeditionView* view) {
    if (MasterTimer* timer = get_master_timer_ref()) {
        timer->setup_expedition_ref(screen, view);
    }
}

void MasterNode::stop_master_timer() {
    if (MasterTimer* timer = get_master_timer_ref()) {
        timer->stop_now();
    }
    MASTER_TIMER = nullptr;
    master_timer_life_.reset();
}

void MasterNode::adopt_record(PlayerData record) {
    player_data = std::move(record);
    player_data.notifier = &utils_of(*this);
}

bool MasterNode::verify_save_directory(const std::filesystem::path& folder) {
    return gleam::verify_save_directory(folder);
}

SaveSlot MasterNode::save_slot() const {
    return SaveSlot(main_save_file(), backup_save_file(), std::cout);
}

void MasterNode::save_game() {
    post_main_write();
}

void MasterNode::save_backup_game() {
    backup_player_data = player_data;
    writer_.post(backup_save_file(), [slot = save_slot(), record = backup_player_data]() mutable {
        const bool ok = slot.save_backup(record);
        return SaveWriter::Outcome{ok, slot.failure_reason(), false};
    });
}

void MasterNode::note_save_result(bool saved, const std::string& reason) {
    if (saved) {
        save_failures_shown_.clear();
        return;
    }
    if (std::find(save_failures_shown_.begin(), save_failures_shown_.end(), reason) !=
        save_failures_shown_.end()) {
        return;
    }
    save_failures_shown_.push_back(reason);
    if (is_inside_tree()) {
        utils_of(*this).spawn_notification("Could not save: " + reason, 0);
    }
}

void MasterNode::load_game() {
    settle_background_write();
    adopt_record(save_slot().load(static_cast<int64_t>(world().now())));
    loaded_from_disk();
}

void MasterNode::backup_game() {
    settle_background_write();
    adopt_record(save_slot().restore_from_backup(static_cast<int64_t>(world().now())));
    loaded_from_disk();
}

void MasterNode::reset_data() {
    stop_master_timer();
    adopt_record(PlayerData{});
    first_steps = FirstSteps{};
    first_steps.new_player = true;
    save_game();
}

TimeAway MasterNode::get_time_gone() {
    if (player_data.first_time_opened) {
        return {};
    }
    if (timestamp_seconds(player_data.last_seen) < 0) {
        char buf[64];
        std::snprintf(buf, sizeof buf, "%.6f", world().now());
        player_data.last_seen = buf;
    }
    time_away_measured_at_ = whole_seconds_up(world().now());
    int64_t t = time_away_measured_at_ - timestamp_seconds(player_data.last_seen);
    return split_time_away(t);
}

void MasterNode::spawn_time_away_panel(double display_time, BaseButton* button,
                                       std::function<void()> callback) {
    if (!time_away_panel_life_.expired()) {
        static_cast<OfflineRewardPanel*>(time_away_panel_ref)->make_panel_disappear();
    }
    // The paying panel marks the absence as paid, so a focus-in right after start-up, or the
    // next start after a crash, cannot pay the same time again; its save keeps the mark.
    if (!button && !player_data.time_debug_flag) {
        player_data.last_seen = std::to_string(time_away_measured_at_);
    }
    auto panel = std::make_unique<OfflineRewardPanel>();
    panel->change_countdown(display_time);
    panel->setup(this, total_time_gone, button, std::move(callback));
    time_away_panel_life_ = panel->life();
    time_away_panel_ref = spawn_to_top_ui_layer_as(std::move(panel));
    time_away_update.emit();
}

void MasterNode::spawn_to_top_ui_layer(std::unique_ptr<Node> node) {
    UI_TOP_LAYER->add_child(std::move(node));
}

Screen* MasterNode::instancedMenu() const {
    return screens_->current();
}

void MasterNode::instantiate(ScreenId id) {
    screens_->show(id);
}

void MasterNode::instantiateMainMenu() {
    instantiate(ScreenId::main_menu);
}

void MasterNode::instantiateExpeditionMenu() {
    instantiate(ScreenId::expedition);
}

// The Main Menu still sees the first opening; the flag is cleared once it stands. From then on
// the time away counts from last_seen, so the backup written here must carry one: restored after
// a lost main file, a record without it would pay time away never spent.
void MasterNode::screen_shown(ScreenId id) {
    if (id == ScreenId::main_menu && player_data.first_time_opened) {
        player_data.first_time_opened = false;
        if (!player_data.time_debug_flag) {
            player_data.last_seen = std::to_string(whole_seconds_up(world().now()));
        }
        save_backup_game();
    }
}

void MasterNode::on_app_event(AppEvent event) {
    bool android = is_android(world());
    switch (event) {
        case AppEvent::FocusIn:
            if (!android) {
                focus_in();
            }
            break;
        case AppEvent::Resumed:
            if (android) {
                focus_in();
            }
            break;
        case AppEvent::FocusOut:
            if (!android) {
                focus_out(false);
            }
            break;
        case AppEvent::Paused:
            if (android) {
                focus_out(false);
            }
            break;
        case AppEvent::CloseRequested:
            focus_out(true);
            break;
    }
}

void MasterNode::focus_out(bool closing) {
    double now = world().now();
    latest_timestamp_player_focused_out = now;
    // A close that follows a focus-out has no play time of its own to add: the game was not in
    // focus since.
    if (focused_) {
        add_played_seconds(player_data.total_time_played, latest_timestamp_player_focused_in, now);
        latest_timestamp_player_focused_in = now;
    }
    focused_ = false;
    if (!player_data.time_debug_flag) {
        player_data.last_seen = std::to_string(whole_seconds_up(now));
    }
    save_game();
    if (closing) {
        // The save at close is on disk before the process can end.
        settle_background_write();
        world().os().quit();
    }
}

void MasterNode::focus_in() {
    latest_timestamp_player_focused_in = world().now();
    focused_ = true;
    total_time_gone = get_time_gone();
    catch_up_master_timer();
    if (total_time_gone.total_amount_seconds >= 1) {
        spawn_time_away_panel(7.0);
    }
    if (player_data.active_expedition && instancedMenu() &&
        instancedMenu()->name().find("EXPEDITION") != std::string::npos) {
        instantiateExpeditionMenu();
    }
}

void MasterNode::on_start_settings() {
    toggleParallax(player_data.parallaxToggled);
}

void MasterNode::toggleParallax(bool on) {
    for (ParallaxBackground* bg : {cave_bg, camp_bg, boss_bg}) {
        if (bg) {
            bg->toggleParallax(on);
        }
    }
}

void MasterNode::toggle_cave_and_camp_bg(bool is_cave_on) {
    cave_bg->set_visible(is_cave_on);
    camp_bg->set_visible(!is_cave_on);
    cave_bg->toggleParallax(player_data.parallaxToggled);
    camp_bg->toggleParallax(player_data.parallaxToggled);
}

void MasterNode::toggle_boss_background(bool is_on, bool in_cave) {
    boss_bg->set_visible(is_on);
    boss_bg->toggleParallax(player_data.parallaxToggled);
    toggle_cave_and_camp_bg(in_cave);
}

void MasterNode::update_debug_actual_timer_label(int64_t seconds_left) {
    debug_actual_timer_label->set_text(debug_timer_text("DEBUG ACTUAL TIMER: ", seconds_left));
}

void MasterNode::update_debug_pretend_timer_label(int64_t seconds_left) {
    debug_pretend_timer_label->set_text(debug_timer_text("DEBUG PRETEND TIMER: ", seconds_left));
}

void MasterNode::expedition_completed_callable() {
    Screen* screen = instancedMenu();
    if (screen && screen->offers_expedition_complete_attention()) {
        screen->expedition_complete_attention();
    }
}

}  // namespace gleam
