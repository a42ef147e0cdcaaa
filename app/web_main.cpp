// The browser's entry point. The page (platform/web/site/site.js) turns its address into a command
// line: `--platform NAME` from ?platform=, and for a scripted run `--headless --script FILE
// --clock UNIX --seed N --data-dir /data/` with the script already fetched into the file system.
// A scripted run plays in one go and ends with the line "script exit N"; otherwise the game runs a
// frame per animation frame of the page.
#include <emscripten/emscripten.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "app/game_app.h"
#include "app/options.h"

extern "C" void gleam_web_report_script_exit(int code);

namespace {

std::unique_ptr<gleam::GameApp> app;

void frame(void*) {
    if (app && !app->window_frame()) {
        emscripten_cancel_main_loop();
        app.reset();
    }
}

}  // namespace

// The page calls this when it is hidden: a hidden page gets no more animation frames, and the
// game must hear of its suspension (and save) now.
extern "C" EMSCRIPTEN_KEEPALIVE void gleamore_web_step() {
    frame(nullptr);
}

int main(int argc, char** argv) {
    gleam::process_start();
    std::vector<std::string> args(argv + 1, argv + argc);
    auto parsed = gleam::parse_options(args);
    if (auto* error = std::get_if<std::string>(&parsed)) {
        std::fprintf(stderr, "gleamore: %s\n", error->c_str());
        return 2;
    }
    gleam::Options options = std::get<gleam::Options>(std::move(parsed));
    if (options.headless) {
        gleam::GameApp scripted(options);
        scripted.print_written_files();
        const int code = scripted.run();
        std::fflush(stdout);
        gleam_web_report_script_exit(code);
        return code;
    }
    app = std::make_unique<gleam::GameApp>(std::move(options));
    int code = 0;
    if (!app->begin(code)) {
        app.reset();
        return code;
    }
    emscripten_set_main_loop_arg(&frame, nullptr, 0, false);
    return 0;
}
