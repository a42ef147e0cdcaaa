/*
 * Turns the argument list into an Options value in one pass from left to right, or into the
 * message for the first argument it rejects. Plain flags just set a field, while options with a
 * value take the next argument through one helper and check it before storing it. The order of
 * options is free, and a repeated one keeps its last value.
 */
#include "app/options.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>

#include "engine/world/world.h"

namespace gleam {

namespace {

// Accepts a string only if strtoll reads it to the end: "12x" stops at the x and fails. A minus
// sign is allowed, so callers check the range themselves. `out` is untouched on failure.
bool parse_whole(const std::string& s, long long& out) {
    if (s.empty()) {
        return false;
    }
    char* end = nullptr;
    // strtoll reports overflow through errno but does not clear it on success, so an older error
    // left there would make a good number fail.
    errno = 0;
    long long v = std::strtoll(s.c_str(), &end, 10);
    if (*end != '\0' || errno != 0) {
        return false;
    }
    out = v;
    return true;
}

bool parse_real(const std::string& s, double& out) {
    if (s.empty()) {
        return false;
    }
    char* end = nullptr;
    double v = std::strtod(s.c_str(), &end);
    // strtod also reads "inf" and "nan", and gives infinity for a number such as 1e999. A NaN must
    // stop here, because it would slip through a caller's `<` and `>` range checks.
    if (*end != '\0' || !std::isfinite(v)) {
        return false;
    }
    out = v;
    return true;
}

// The platforms the game knows how to behave as; anything else is a typo that would otherwise
// quietly run the desktop game under a made-up name.
constexpr const char* kPlatformNames[] = {"Android", "iOS", "Windows", "Linux", "macOS"};

bool known_platform(const std::string& name) {
    for (const char* known : kPlatformNames) {
        if (name == known) {
            return true;
        }
    }
    return false;
}

}  // namespace

const char* usage_text() {
    return "usage: gleamore [--headless] [--data-dir DIR] [--seed N] [--clock UNIX] [--frames N]\n"
           "                [--script FILE] [--screenshot PATH] [--platform NAME]\n"
           "                [--gallery] [--controls-demo] [--report-startup] [--report-frames]\n"
           "       gleamore --simulate-expeditions N [--data-dir DIR] [--seed N] [--json]\n";
}

std::variant<Options, std::string> parse_options(const std::vector<std::string>& args) {
    Options o;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Takes the argument after the current one and moves `i` onto it, so the loop's own step
        // goes past it. With `--seed 7` at 0 and 1, `i` becomes 1 and the next turn starts at 2.
        // The argument is taken even if it starts with dashes.
        auto value = [&](std::string& out) -> bool {
            if (i + 1 >= args.size()) {
                return false;
            }
            out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--gallery") {
            o.gallery = true;
        } else if (a == "--controls-demo") {
            o.controls_demo = true;
        } else if (a == "--report-startup") {
            o.report_startup = true;
        } else if (a == "--report-frames") {
            o.report_frames = true;
        } else if (a == "--json") {
            o.json = true;
        } else if (a == "--simulate-expeditions") {
            long long n = 0;
            // The order matters: `v` is filled before it is parsed, and `n` is compared only after
            // a successful parse.
            if (!value(v) || !parse_whole(v, n) || n < 1) {
                return "--simulate-expeditions needs a whole number of 1 or more";
            }
            o.simulate_expeditions = n;
        } else if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--data-dir" || a == "--script" || a == "--screenshot" ||
                   a == "--platform") {
            if (!value(v) || v.empty()) {
                return a + " needs a value";
            }
            if (a == "--data-dir") {
                o.data_dir = v;
            } else if (a == "--script") {
                o.script = v;
            } else if (a == "--screenshot") {
                o.screenshot = v;
            } else if (known_platform(v)) {
                o.platform = v;
            } else {
                return "unknown platform '" + v + "' (use Android, iOS, Windows, Linux or macOS)";
            }
        } else if (a == "--seed" || a == "--frames") {
            long long n = 0;
            if (!value(v) || !parse_whole(v, n) || n < 0) {
                return a + " needs a whole number of 0 or more";
            }
            if (a == "--seed") {
                o.seed = static_cast<uint64_t>(n);
            } else {
                o.frames = static_cast<long>(n);
            }
        } else if (a == "--clock") {
            double t = 0.0;
            if (!value(v) || !parse_real(v, t) || t < 0.0 || t > kLatestUnixTime) {
                return "--clock needs Unix seconds from 0 to " +
                       std::to_string(static_cast<int64_t>(kLatestUnixTime)) +
                       " (the end of the year 9999)";
            }
            o.clock = t;
        } else {
            return "unknown option '" + a + "'";
        }
    }
    return o;
}

}  // namespace gleam
