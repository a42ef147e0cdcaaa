#include "game/core/master_node.h"

#include <cmath>
#include <cstdio>
#include <iostream>

#include "engine/world.h"
#include "game/camp/tapper_menu.h"
#include "game/challenge/challenge_scenes.h"
#include "game/core/music_manager.h"
#include "game/core/parallax_background.h"
#include "game/core/screen.h"
#include "game/core/services.h"
#include "game/core/sfx_manager.h"
#include "game/core/utils.h"
#include "game/data/save_codec.h"
#include "game/data/save_file.h"
#include "game/expedition/expedition_menu.h"
#include "game/menu/main_menu.h"

namespace gleam {

namespace {

// Unix seconds rounded up to a whole second, as the record keeps its timestamps.
int64_t whole_seconds_up(double unix_time) {
    return static_cast<int64_t>(std::ceil(unix_time));
}

// The whole-number part of a timestamp kept as decimal text; empty or unreadable text reads as 0.
int64_t whole_part(const std::string& text) {
    if (text.empty()) {
        return 0;
    }
    char* end = nullptr;
    double v = std::strtod(text.c_str(), &end);
    if (end == text.c_str() || !std::isfinite(v)) {
        return 0;
    }
    return static_cast<int64_t>(std::trunc(v));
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

MasterNode::MasterNode() : Node2D("MasterNode") {
    // The scenery sits below both interface layers, which are canvas layers of their own.
    UI_MIDDLE_LAYER = make_child<CanvasLayer>("UI_MIDDLE_LAYER", 1);
    UI_TOP_LAYER = make_child<CanvasLayer>("UI_TOP_LAYER", 2);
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

MasterNode::~MasterNode() = default;

void MasterNode::_enter_tree() {
    latest_timestamp_player_focused_in = world().now();
    std::filesystem::path data_dir = world().data_dir();
    save_data_path = data_dir / "save";
    backup_data_path = data_dir / "save" / "backup";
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
}

void MasterNode::start_up() {
    verify_save_directory(save_data_path);
    verify_save_directory(backup_data_path);
    remove_stale_temporaries(main_save_file());
    remove_stale_temporaries(backup_save_file());
    load_game();

    switch (player_data.default_screen) {
        case -1:
            call_deferred([this] { instantiateTapperMenu(); });
            break;
        case 1:
            call_deferred([this] { instantiateExpeditionMenu(); });
            break;
        default:
            call_deferred([this] { instantiateMainMenu(); });
            break;
    }

    Utils& utils = utils_of(*this);
    utils.setup(this, UI_TOP_LAYER, UI_MIDDLE_LAYER);

    total_time_gone = get_time_gone();

    expedition_completed_signal.connect(this, [this] { expedition_completed_callable(); });
    world().app_events.connect(this, [this](AppEvent e) { on_app_event(e); });

    // An expedition still running keeps its record as it is; it is counted down from its end
    // time whenever the expedition screen reads it.
    if (player_data.active_expedition &&
        whole_part(player_data.actual_start_timestamp) - whole_seconds_up(world().now()) <= 0) {
        utils.spawn_notification("EXPEDITION COMPLETE!", 0);
        expedition_completed_while_offline = true;
        player_data.active_expedition = false;
        player_data.expedition_completed = true;
    }

    music_of(*this).initialize(&player_data);
    sfx_of(*this).initialize(&player_data);
    on_start_settings();
}

void MasterNode::adopt_record(PlayerData record) {
    player_data = std::move(record);
    player_data.notifier = &utils_of(*this);
}

bool MasterNode::verify_save_directory(const std::filesystem::path& folder) {
    return gleam::verify_save_directory(folder);
}

bool MasterNode::write_record(const PlayerData& record, const std::filesystem::path& folder) {
    verify_save_directory(folder);
    WriteResult result = write_file_atomically(folder / save_data_name, encode_player_data(record));
    if (!result.ok) {
        std::cout << "Save failed: " << result.error << std::endl;
    }
    return result.ok;
}

void MasterNode::save_game() {
    write_record(player_data, save_data_path);
}

void MasterNode::save_backup_game() {
    backup_player_data = player_data;
    write_record(backup_player_data, backup_data_path);
}

void MasterNode::keep_unusable_file(const std::filesystem::path& file) {
    std::filesystem::path kept = keep_corrupt_file(file, static_cast<int64_t>(world().now()));
    if (!kept.empty()) {
        std::cout << "Kept the unreadable save as " << kept.string() << std::endl;
    }
}

bool MasterNode::load_file_into_record(const std::filesystem::path& file) {
    LoadResult result = load_player_data_file(file);
    if (result.status != LoadStatus::Loaded) {
        return false;
    }
    for (const std::string& repair : result.repairs) {
        std::cout << "Save repaired: " << repair << std::endl;
    }
    adopt_record(std::move(*result.player_data));
    return true;
}

void MasterNode::load_game() {
    std::filesystem::path main = main_save_file();
    std::error_code ec;
    bool main_exists = std::filesystem::exists(main, ec);
    if (main_exists) {
        if (load_file_into_record(main)) {
            return;
        }
        keep_unusable_file(main);
        backup_game();
        return;
    }
    // With no main file a loadable backup is still the player's progress: never start over
    // while a copy exists.
    if (std::filesystem::exists(backup_save_file(), ec) &&
        load_file_into_record(backup_save_file())) {
        save_game();
        std::cout << "Restored from backup." << std::endl;
        return;
    }
    adopt_record(PlayerData{});
    save_game();
}

void MasterNode::backup_game() {
    std::filesystem::path backup = backup_save_file();
    std::error_code ec;
    if (!std::filesystem::exists(backup, ec)) {
        std::cout << "No save or backup found. Creating new player data." << std::endl;
        reset_data();
        return;
    }
    if (load_file_into_record(backup)) {
        save_game();
        std::cout << "Restored from backup." << std::endl;
        return;
    }
    std::cout << "Backup file exists but couldn't be loaded. TRYING AGAIN" << std::endl;
    if (load_file_into_record(backup)) {
        save_game();
        std::cout << "Restored from backup." << std::endl;
        return;
    }
    // The next backup save would overwrite it, so it is kept aside first.
    keep_unusable_file(backup);
    reset_data();
}

void MasterNode::reset_data() {
    adopt_record(PlayerData{});
    save_game();
}

TimeAway MasterNode::get_time_gone() {
    if (player_data.first_time_opened) {
        return {};
    }
    if (whole_part(player_data.last_seen) < 0) {
        char buf[64];
        std::snprintf(buf, sizeof buf, "%.6f", world().now());
        player_data.last_seen = buf;
    }
    int64_t t = whole_seconds_up(world().now()) - whole_part(player_data.last_seen);
    return split_time_away(t);
}

void MasterNode::spawn_to_top_ui_layer(std::unique_ptr<Node> node) {
    UI_TOP_LAYER->add_child(std::move(node));
}

template <class S>
void MasterNode::build_screen() {
    if (instancedMenu) {
        instancedMenu->queue_free();
    }
    auto screen = std::make_unique<S>();
    screen->setUp(this);
    instancedMenu = UI_MIDDLE_LAYER->add_child(std::move(screen));
    // The pointer must not outlive the screen, whoever frees it.
    Screen* built = instancedMenu;
    built->tree_exiting.connect(this, [this, built] {
        if (instancedMenu == built) {
            instancedMenu = nullptr;
        }
    });
}

void MasterNode::instantiateMainMenu() {
    build_screen<MainMenu>();
    if (player_data.first_time_opened) {
        player_data.first_time_opened = false;
        save_backup_game();
    }
}

void MasterNode::instantiateTapperMenu() {
    build_screen<TapperMenu>();
    static_cast<TapperMenu*>(instancedMenu)->scenes = challenge_mode_scenes();
}

void MasterNode::instantiateExpeditionMenu() {
    build_screen<ExpeditionMenu>();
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
    player_data.total_time_played +=
        static_cast<int64_t>(std::trunc(now - latest_timestamp_player_focused_in));
    if (!player_data.time_debug_flag) {
        player_data.last_seen = std::to_string(whole_seconds_up(now));
    }
    save_game();
    if (closing) {
        world().os().quit();
    }
}

void MasterNode::focus_in() {
    latest_timestamp_player_focused_in = world().now();
    total_time_gone = get_time_gone();
    if (player_data.active_expedition && instancedMenu &&
        instancedMenu->name().find("EXPEDITION") != std::string::npos) {
        instancedMenu->queue_free();
        instancedMenu = nullptr;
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
    if (instancedMenu && instancedMenu->offers_expedition_complete_attention()) {
        instancedMenu->expedition_complete_attention();
    }
}

}  // namespace gleam
