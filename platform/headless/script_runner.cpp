#include "platform/headless/script_runner.h"

#include <cmath>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "engine/ui/control.h"
#include "platform/headless/tree_dump.h"

namespace gleam {

namespace {

constexpr double kFrame = 1.0 / 60.0;

struct LineError : std::runtime_error {
    using std::runtime_error::runtime_error;
};
struct ExpectError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

double parse_number(const std::string& s, const char* what) {
    size_t used = 0;
    double v = 0.0;
    try {
        v = std::stod(s, &used);
    } catch (const std::exception&) {
        used = 0;
    }
    if (used != s.size() || !std::isfinite(v)) {
        throw LineError(std::string("expected ") + what + ", got '" + s + "'");
    }
    return v;
}

std::string trim(const std::string& s) {
    size_t a = s.find_first_not_of(" \t\r");
    if (a == std::string::npos) {
        return {};
    }
    size_t b = s.find_last_not_of(" \t\r");
    return s.substr(a, b - a + 1);
}

class Runner {
  public:
    explicit Runner(ScriptHost& host) : host_(host) {}

    // False once the script closed the game.
    bool execute(const std::string& command, std::istringstream& args, const std::string& rest) {
        if (command == "wait") {
            double s = parse_number(word(args, "seconds"), "seconds");
            frames(static_cast<long>(std::lround(s / kFrame)));
        } else if (command == "frames") {
            frames(static_cast<long>(parse_number(word(args, "a frame count"), "a frame count")));
        } else if (command == "tap" || command == "wheel") {
            double x = parse_number(word(args, "X"), "X");
            double y = parse_number(word(args, "Y"), "Y");
            if (command == "tap") {
                click({x, y});
            } else {
                // One step up, or the given number of steps (negative ones scroll down).
                std::string steps;
                args >> steps;
                int n = steps.empty() ? 1 : static_cast<int>(parse_number(steps, "STEPS"));
                host_.tree().push_input(InputEvent::wheel({x, y}, n));
                host_.run_frame();
            }
        } else if (command == "press") {
            click(centre_of(control(rest)));
        } else if (command == "hold") {
            std::string path = word(args, "a path");
            double s = parse_number(word(args, "seconds"), "seconds");
            Vec2 at = centre_of(control(path));
            host_.tree().push_input(InputEvent::mouse_button(at, true));
            frames(std::max(1L, static_cast<long>(std::lround(s / kFrame))));
            host_.tree().push_input(InputEvent::mouse_button(at, false));
            host_.run_frame();
        } else if (command == "focus-out") {
            host_.send_app_event(AppEvent::FocusOut);
        } else if (command == "focus-in") {
            host_.send_app_event(AppEvent::FocusIn);
        } else if (command == "pause") {
            host_.send_app_event(AppEvent::Paused);
        } else if (command == "resume") {
            host_.send_app_event(AppEvent::Resumed);
        } else if (command == "close") {
            host_.send_app_event(AppEvent::CloseRequested);
            return false;
        } else if (command == "clock") {
            std::string amount = word(args, "+SECONDS");
            if (amount.front() != '+') {
                throw LineError("clock takes +SECONDS, got '" + amount + "'");
            }
            host_.advance_clock(parse_number(amount.substr(1), "seconds"));
        } else if (command == "screenshot") {
            std::string error;
            if (rest.empty() || !host_.screenshot(rest, error)) {
                throw LineError("screenshot failed: " + (rest.empty() ? "no file given" : error));
            }
        } else if (command == "dump") {
            std::ofstream out(rest);
            if (rest.empty() || !out) {
                throw LineError("cannot write dump file '" + rest + "'");
            }
            out << dump_tree(host_.tree().root()).dump(2) << "\n";
        } else if (command == "expect-text") {
            std::string path = word(args, "a path");
            std::string expected;
            std::getline(args, expected);
            if (!expected.empty() && expected.front() == ' ') {
                expected.erase(0, 1);
            }
            Control* c = control(path, false);
            std::string actual = c->visible_text();
            if (actual != expected) {
                throw ExpectError("expect-text " + path + ": expected \"" + expected +
                                  "\" but the control shows \"" + actual + "\"");
            }
        } else {
            throw LineError("unknown command '" + command + "'");
        }
        return !host_.quit_requested();
    }

  private:
    static std::string word(std::istringstream& args, const char* what) {
        std::string w;
        if (!(args >> w)) {
            throw LineError(std::string("missing ") + what);
        }
        return w;
    }

    void frames(long n) {
        if (n < 0) {
            throw LineError("cannot run a negative number of frames");
        }
        for (long i = 0; i < n && !host_.quit_requested(); ++i) {
            host_.run_frame();
        }
    }

    void click(Vec2 at) {
        host_.tree().push_input(InputEvent::mouse_button(at, true));
        host_.tree().push_input(InputEvent::mouse_button(at, false));
        host_.run_frame();
    }

    Control* control(const std::string& path, bool must_be_usable = true) {
        if (path.empty()) {
            throw LineError("missing a path");
        }
        auto found = find_by_path_suffix(host_.tree().root(), path);
        std::vector<Control*> controls;
        for (Node* n : found) {
            if (auto* c = dynamic_cast<Control*>(n)) {
                controls.push_back(c);
            }
        }
        if (controls.empty()) {
            throw LineError("no control's path ends with '" + path + "'");
        }
        if (controls.size() > 1) {
            throw LineError("'" + path + "' is ambiguous: " + controls[0]->path() + " and " +
                            controls[1]->path() + (controls.size() > 2 ? " and others" : ""));
        }
        Control* c = controls.front();
        if (must_be_usable && !c->is_visible_in_tree()) {
            throw LineError("'" + c->path() + "' is hidden");
        }
        if (must_be_usable && c->is_disabled()) {
            throw LineError("'" + c->path() + "' is disabled");
        }
        return c;
    }

    static Vec2 centre_of(Control* c) { return c->global_rect().center(); }

    ScriptHost& host_;
};

}  // namespace

ScriptOutcome run_script(std::istream& script, const std::string& script_name, ScriptHost& host) {
    Runner runner(host);
    std::string raw;
    int number = 0;
    while (std::getline(script, raw)) {
        ++number;
        std::string line = trim(raw);
        if (line.empty() || line.front() == '#') {
            continue;
        }
        std::istringstream args(line);
        std::string command;
        args >> command;
        std::string rest = trim(line.substr(command.size()));
        std::string where = script_name + ":" + std::to_string(number) + ": ";
        try {
            if (!runner.execute(command, args, rest)) {
                return {ScriptOutcome::Done, {}, command == "close"};
            }
        } catch (const ExpectError& e) {
            return {ScriptOutcome::ExpectationFailed, where + e.what(), false};
        } catch (const LineError& e) {
            return {ScriptOutcome::ScriptError, where + e.what(), false};
        }
    }
    return {};
}

}  // namespace gleam
