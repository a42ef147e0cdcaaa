#include "app/game_app.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>

#include "app/frame_report.h"
#include "app/scene_factory.h"
#include "engine/png.h"
#include "engine/time/system_clock.h"
#include "engine/ui/layout.h"
#include "game/data/save_export.h"
#include "platform/files/path_text.h"

namespace gleam {

std::chrono::steady_clock::time_point process_start() {
    static const auto start = std::chrono::steady_clock::now();
    return start;
}

GameApp::GameApp(Options options) : options_(std::move(options)) {}

GameApp::~GameApp() {
    // The tree's nodes may still talk to the platform's sound while they leave.
    tree_.reset();
    if (!scratch_data_dir_.empty()) {
        std::error_code ignored;
        std::filesystem::remove_all(scratch_data_dir_, ignored);
    }
}

// A headless run is a test or a tool: without a folder of its own it must never read or write
// the player's real save, so it gets a fresh one that goes away with it. Made by
// create_directory, which fails on a name that exists, so no other run's folder is ever taken.
bool GameApp::make_scratch_data_dir(std::string& error) {
    std::error_code ignored;
    const std::filesystem::path temp = std::filesystem::temp_directory_path(ignored);
    std::random_device entropy;
    for (int attempt = 0; attempt < 100; ++attempt) {
        char name[32];
        std::snprintf(name, sizeof name, "gleamore-headless-%08x", unsigned(entropy()));
        std::error_code failed;
        if (std::filesystem::create_directory(temp / name, failed)) {
            scratch_data_dir_ = temp / name;
            std::printf("Headless run without --data-dir: saves go to %s, removed at exit\n",
                        utf8_text(scratch_data_dir_).c_str());
            std::fflush(stdout);
            return true;
        }
        if (failed) {
            break;
        }
    }
    error = "could not create a temporary data folder in " + utf8_text(temp);
    return false;
}

bool GameApp::start(std::string& error) {
    PlatformOptions platform_options;
    platform_options.headless = options_.headless;
    if (!options_.headless) {
        // Beside the save folder, not in the record: it belongs to this computer, not the player.
        std::filesystem::path data =
            options_.data_dir ? utf8_path(*options_.data_dir) / "" : utf8_path(user_data_folder());
        if (!data.empty()) {
            platform_options.window_settings_file = utf8_text(data / "window.ini");
        }
    }
    platform_ = create_platform(platform_options, error);
    if (!platform_) {
        return false;
    }
    if (options_.headless) {
        world_.set_clock(std::make_unique<ManualClock>(options_.clock ? *options_.clock
                                                                      : SystemClock().unix_time()));
    } else {
        world_.set_clock(std::make_unique<SystemClock>());
    }
    world_.set_os(platform_->make_os(options_.platform));
    world_.set_audio(platform_->audio());
    world_.set_fonts(platform_->fonts());
    world_.set_image_provider([this](std::string_view name) { return art_.get(name); });
    if (options_.data_dir) {
        world_.set_data_dir(*options_.data_dir);
    } else if (options_.headless) {
        if (!make_scratch_data_dir(error)) {
            return false;
        }
        world_.set_data_dir(utf8_text(scratch_data_dir_));
    } else {
        world_.set_data_dir(user_data_folder());
    }
    if (options_.seed) {
        world_.random().fix_seed(*options_.seed);
    } else {
        world_.random().randomize(world_.now());
    }
    tree_ = std::make_unique<SceneTree>(world_);
    drawer_ = std::make_unique<CanvasDrawer>(platform_->renderer(), platform_->fonts());
    frame_.compare_on(&platform_->renderer());
    router_ = std::make_unique<GuiRouter>(drawer_->text());
    tree_->set_input_router(router_.get());
    build_root_scene(tree_->root(), options_, art_);
    return true;
}

void GameApp::step_logic() {
    if (auto* manual = world_.manual_clock()) {
        manual->advance(kStep);
    }
    tree_->frame(kStep);
    world_.audio().advance(kStep);
    elapsed_ += kStep;
}

void GameApp::send_app_event(AppEvent event) {
    if (event == AppEvent::CloseRequested) {
        close_sent_ = true;
    }
    world_.app_events.emit(event);
    // Nothing in charge of closing (a tool screen): close at once.
    if (event == AppEvent::CloseRequested && world_.app_events.connection_count() == 0) {
        world_.os().quit();
    }
}

void GameApp::advance_clock(double seconds) {
    if (auto* manual = world_.manual_clock()) {
        manual->advance(seconds);
    }
}

void GameApp::lay_out() {
    layout_tree(tree_->root(), drawer_->text());
}

Control* GameApp::control_at(Vec2 point) {
    return router_->control_at(tree_->root(), point);
}

bool GameApp::screenshot(const std::string& path, std::string& error) {
    drawer_->draw(*tree_, RenderTarget::Canvas, elapsed_);
    const std::string unavailable = platform_->why_no_screenshots();
    if (!unavailable.empty()) {
        error = "no screenshot '" + path + "': " + unavailable;
        return false;
    }
    Image picture = platform_->renderer().read_canvas();
    if (picture.width == 0 || !write_png(path, picture)) {
        error = "could not write '" + path + "'";
        return false;
    }
    return true;
}

void GameApp::wrote_file(const std::string& command, const std::string& path) {
    if (!print_written_files_) {
        return;
    }
    std::ifstream in(path, std::ios::binary);
    std::string contents((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (command == "screenshot") {
        std::printf("screenshot %s data:image/png;base64,%s\n", path.c_str(),
                    base64_encode(contents).c_str());
    } else {
        // The dump's JSON on one line: its strings hold no raw line breaks.
        std::erase(contents, '\n');
        std::printf("dump %s %s\n", path.c_str(), contents.c_str());
    }
    std::fflush(stdout);
}

bool GameApp::pump_events() {
    std::vector<PlatformEvent> events;
    platform_->poll(events);
    for (const PlatformEvent& e : events) {
        switch (e.kind) {
            case PlatformEvent::Kind::Input:
                tree_->push_input(e.input);
                break;
            case PlatformEvent::Kind::FocusIn:
                send_app_event(AppEvent::FocusIn);
                break;
            case PlatformEvent::Kind::FocusOut:
                send_app_event(AppEvent::FocusOut);
                break;
            case PlatformEvent::Kind::Paused:
                send_app_event(AppEvent::Paused);
                break;
            case PlatformEvent::Kind::Resumed:
                send_app_event(AppEvent::Resumed);
                break;
            case PlatformEvent::Kind::CloseRequested:
                send_app_event(AppEvent::CloseRequested);
                break;
            case PlatformEvent::Kind::Minimized:
            case PlatformEvent::Kind::Restored:
                break;  // drawing stops and resumes through should_draw()
        }
    }
    return !events.empty();
}

bool GameApp::draw_window(bool tree_changed) {
    if (!platform_->should_draw()) {
        return false;
    }
    if (!tree_changed) {
        // The frame on screen is still the tree's picture; only a lost window needs it again.
        if (!platform_->take_redraw_request()) {
            return false;
        }
        frame_.replay(platform_->renderer());
        platform_->present();
        return true;
    }
    drawer_->draw_into(frame_, *tree_, RenderTarget::Window, elapsed_);
    // A frame exactly like the one on screen is not drawn again: idle screens cost little.
    if (frame_.fingerprint() == shown_fingerprint_ && !platform_->take_redraw_request()) {
        return false;
    }
    shown_fingerprint_ = frame_.fingerprint();
    frame_.replay(platform_->renderer());
    platform_->present();
    if (!first_frame_shown_ && options_.report_startup) {
        std::printf("first frame presented %.1f ms after start\n",
                    1000.0 * std::chrono::duration<double>(std::chrono::steady_clock::now() -
                                                           process_start())
                                 .count());
    }
    first_frame_shown_ = true;
    return true;
}

void GameApp::run_frame() {
    if (options_.headless) {
        step_logic();
        return;
    }
    // A script in a real window runs at the real pace, so a person can watch it.
    pump_events();
    step_logic();
    draw_window(true);
    next_frame_ += kStep;
    double now = platform_->monotonic_seconds();
    next_frame_ = std::max(next_frame_, now - kStep);
    platform_->wait_until(next_frame_);
}

int GameApp::run_script_file() {
    std::ifstream in(*options_.script);
    if (!in) {
        std::fprintf(stderr, "gleamore: cannot read script '%s'\n", options_.script->c_str());
        return ScriptOutcome::ScriptError;
    }
    ScriptOutcome outcome = run_script(in, *options_.script, *this);
    if (outcome.exit_code != ScriptOutcome::Done) {
        std::fprintf(stderr, "%s\n", outcome.message.c_str());
    }
    return outcome.exit_code;
}

int GameApp::run_headless() {
    int code = ScriptOutcome::Done;
    if (options_.script) {
        code = run_script_file();
    } else {
        for (long i = 0; i < options_.frames && !quit_requested(); ++i) {
            run_frame();
        }
    }
    if (code != ScriptOutcome::Done) {
        return code;
    }
    if (!close_sent_) {
        send_app_event(AppEvent::CloseRequested);
    }
    if (options_.screenshot) {
        std::string error;
        if (!screenshot(*options_.screenshot, error)) {
            std::fprintf(stderr, "gleamore: %s\n", error.c_str());
            return 1;
        }
    }
    return 0;
}

bool GameApp::start_window(int& exit_code) {
    next_frame_ = platform_->monotonic_seconds();
    if (options_.report_frames) {
        frame_report_ = std::make_unique<FrameReport>(stdout);
    }
    if (options_.script) {
        exit_code = run_script_file();
        if (exit_code != ScriptOutcome::Done) {
            return false;
        }
    }
    exit_code = 0;
    last_frame_start_ = platform_->monotonic_seconds();
    backlog_ = 0.0;
    return !quit_requested();
}

// While the loop rested nothing ran, and the tree had said nothing would change before the rest's
// end: the steps owed until then only count time. All of them run, before any new input, so the
// timers, the clock and the autosave keep the wall clock's pace. True when the rest's end has not
// come yet, so the tree is as it was.
bool GameApp::catch_up_rest() {
    if (rest_left_ <= 0.0) {
        return false;
    }
    while (rest_left_ > 0.5 * kStep && backlog_ >= kStep && !quit_requested()) {
        step_logic();
        backlog_ -= kStep;
        rest_left_ -= kStep;
    }
    if (rest_left_ > 0.5 * kStep) {
        return true;
    }
    rest_left_ = 0.0;
    return false;
}

// Sleeps until an event or until something in the tree may change, when the frame on screen
// would otherwise be drawn and compared again unchanged. At most kLongestRest at a time, so the
// steps owed after a rest stay few.
bool GameApp::rest(double frame_start, bool still_quiet) {
    if (!still_quiet) {
        if (drawer_->last_frame_moves_with_time()) {
            return false;
        }
        rest_left_ = tree_->quiet_seconds();
        if (rest_left_ < kShortestRest) {
            rest_left_ = 0.0;
            return false;
        }
    }
    const double rest = std::min(rest_left_, kLongestRest);
    platform_->wait_for_event_until(frame_start + rest - backlog_);
    next_frame_ = platform_->monotonic_seconds();
    return true;
}

bool GameApp::window_frame() {
    const double now = platform_->monotonic_seconds();
    backlog_ += now - last_frame_start_;
    last_frame_start_ = now;
    const bool still_quiet = catch_up_rest();
    // After a long stall (a dragged window, a debugger) catch up a little, not all at once.
    backlog_ = std::min(backlog_, 4 * kStep);
    const bool events = pump_events();
    const bool tree_changed = events || !still_quiet;
    if (tree_changed) {
        rest_left_ = 0.0;
    }
    while (tree_changed && backlog_ >= kStep && !quit_requested()) {
        step_logic();
        backlog_ -= kStep;
    }
    const bool shown = draw_window(tree_changed);
    if (frame_report_ && tree_changed) {
        frame_report_->add(now, platform_->monotonic_seconds() - now, shown, frame_);
    }
    if (!platform_->should_draw()) {
        platform_->wait_until(now + 0.05);
        return !quit_requested();
    }
    if (!shown && rest(now, still_quiet && !events)) {
        return !quit_requested();
    }
    next_frame_ = std::max(next_frame_ + kStep, now);
    platform_->wait_until(next_frame_);
    return !quit_requested();
}

bool GameApp::begin(int& exit_code) {
    exit_code = 0;
    if (options_.help) {
        std::fputs(usage_text(), stdout);
        return false;
    }
    std::string error;
    if (!start(error)) {
        std::fprintf(stderr, "gleamore: %s\n", error.c_str());
        exit_code = 1;
        return false;
    }
    return options_.headless || start_window(exit_code);
}

int GameApp::run() {
    int code = 0;
    if (!begin(code)) {
        return code;
    }
    if (options_.headless) {
        return run_headless();
    }
    while (window_frame()) {
    }
    return 0;
}

}  // namespace gleam
