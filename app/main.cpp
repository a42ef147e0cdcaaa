/*
 * Turns the command line into one run of the program and its exit code. The parsed options go
 * either to the expedition report or to a GameApp, and the chosen one supplies the code; a
 * rejected command line gives 2 and unreadable art gives 1.
 */
#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "app/expedition_report.h"
#include "app/game_app.h"
#include "app/options.h"
#include "game/art/grid_library.h"
#include "game/art/pixel_sprite.h"
#ifdef _WIN32
#include "platform/win32/win32_console.h"
#endif

int main(int argc, char** argv) {
    gleam::process_start();
    std::vector<std::string> args(argv + 1, argv + argc);
    auto parsed = gleam::parse_options(args);
#ifdef _WIN32
    // Null after a failed parse, so an error passes false, as do help, a headless run and the
    // report; just the windowed game passes true.
    const auto* options = std::get_if<gleam::Options>(&parsed);
    gleam::route_console(options && !options->headless && !options->simulate_expeditions &&
                         !options->help);
#endif
    if (auto* error = std::get_if<std::string>(&parsed)) {
        std::fprintf(stderr, "gleamore: %s\n%s", error->c_str(), gleam::usage_text());
        return 2;
    }
    if (std::get<gleam::Options>(parsed).simulate_expeditions) {
        return gleam::run_expedition_report(std::get<gleam::Options>(parsed), std::cout, std::cerr);
    }
    // A picture that cannot be read (a damaged art file) stops the start with its file and line.
    try {
        gleam::GameApp app(std::get<gleam::Options>(std::move(parsed)));
        return app.run();
    } catch (const gleam::ArtAssetError& error) {
        std::fprintf(stderr, "gleamore: %s\n", error.what());
        return 1;
    } catch (const gleam::SpriteGridError& error) {
        std::fprintf(stderr, "gleamore: %s\n", error.what());
        return 1;
    }
}
