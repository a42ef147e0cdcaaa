#pragma once

#include <chrono>
#include <filesystem>
#include <memory>

#include "app/options.h"
#include "engine/draw/canvas_drawer.h"
#include "engine/render/recording_renderer.h"
#include "engine/ui/gui_router.h"
#include "engine/world/world.h"
#include "game/art/art_registry.h"
#include "platform/common/platform.h"
#include "platform/headless/script_runner.h"

namespace gleam {

class FrameReport;

// The moment main() began, for the start-up report.
std::chrono::steady_clock::time_point process_start();

// One run of the game: the platform, the world, the tree and the loop that drives them, in a
// window or headless.
class GameApp final : public ScriptHost {
  public:
    explicit GameApp(Options options);
    ~GameApp() override;

    // The process exit code.
    int run();

    // The windowed game in steps, for a host that calls it once per frame (the browser): begin()
    // once, then window_frame() until it answers false. begin() answers false with `exit_code`
    // set when there is nothing to loop over: help was asked for, the start failed, or a script
    // given on the command line failed. A headless game is run by run() alone.
    bool begin(int& exit_code);
    bool window_frame();

    // Prints each file a script's screenshot or dump writes on the console, as one line: where
    // nobody can open the files (the browser).
    void print_written_files() { print_written_files_ = true; }

    SceneTree& tree() override { return *tree_; }
    void run_frame() override;
    void send_app_event(AppEvent event) override;
    void advance_clock(double seconds) override;
    bool screenshot(const std::string& path, std::string& error) override;
    bool quit_requested() override { return world_.os().quit_requested(); }
    void lay_out() override;
    Control* control_at(Vec2 point) override;
    void wrote_file(const std::string& command, const std::string& path) override;

  private:
    static constexpr double kStep = 1.0 / 60.0;
    // A rest shorter than this is not worth a wait of its own.
    static constexpr double kShortestRest = 2 * kStep;
    static constexpr double kLongestRest = 1.0;

    bool start(std::string& error);
    bool make_scratch_data_dir(std::string& error);
    void step_logic();
    // Whether a frame was shown (one just like the last is not). A tree that did not change is
    // not even drawn.
    bool draw_window(bool tree_changed);
    // Whether any event arrived.
    bool pump_events();
    bool catch_up_rest();
    bool rest(double frame_start, bool still_quiet);
    bool start_window(int& exit_code);
    int run_headless();
    int run_script_file();

    Options options_;
    std::unique_ptr<Platform> platform_;
    World world_;
    ArtRegistry art_;
    std::unique_ptr<SceneTree> tree_;
    std::unique_ptr<CanvasDrawer> drawer_;
    std::unique_ptr<GuiRouter> router_;
    double elapsed_ = 0.0;
    double next_frame_ = 0.0;
    double last_frame_start_ = 0.0;
    double backlog_ = 0.0;
    // Seconds of frames the tree stays quiet for, while the loop rests.
    double rest_left_ = 0.0;
    bool close_sent_ = false;
    bool first_frame_shown_ = false;
    bool print_written_files_ = false;
    RecordingRenderer frame_;
    std::unique_ptr<FrameReport> frame_report_;
    uint64_t shown_fingerprint_ = 0;
    std::filesystem::path scratch_data_dir_;  // the headless run's own data folder, if made
};

}  // namespace gleam
