#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace gleam {

// The command line. The scripted mode's flags are a contract that tests rely on.
struct Options {
    bool headless = false;
    std::optional<std::string> data_dir;
    std::optional<uint64_t> seed;
    std::optional<double> clock;  // simulated start, Unix seconds (headless only)
    long frames = 1;
    std::optional<std::string> script;
    std::optional<std::string> screenshot;
    std::string platform;  // empty: the real one
    bool gallery = false;
    bool controls_demo = false;
    bool help = false;
    bool report_startup = false;  // print how long the first frame took to reach the screen
    bool report_frames = false;   // print what the window's frames cost, every ten seconds
    std::optional<int64_t> simulate_expeditions;  // the balancing report instead of the game
    bool json = false;                            // the report as one JSON object
};

// The options, or a message saying what is wrong with the command line.
std::variant<Options, std::string> parse_options(const std::vector<std::string>& args);

const char* usage_text();

}  // namespace gleam
