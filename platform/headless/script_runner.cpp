/*
 * Plays a text script against a running game. run_script cuts a line into a command word, an
 * argument stream and the remaining text, and Runner finds the command in its table and calls the
 * matching method, which acts through the ScriptHost. Pointer input is queued on the tree and
 * taken by the next frame, so events must be pushed before run_frame. Bad lines and failed
 * expectations travel as two exception types back to run_script, which turns them into an exit
 * code and a message with the script's name and line number.
 */
#include "platform/headless/script_runner.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <iostream>
#include <sstream>
#include <stdexcept>
#include <string_view>
#include <utility>
#include <vector>

#include "base/decimal_text.h"
#include "engine/ui/control.h"
#include "engine/world/world.h"
#include "platform/headless/data_folder_file.h"
#include "platform/headless/tree_dump.h"

namespace gleam {

namespace {

// Turns seconds into frame counts, so it has to agree with the 60 Hz frame that
// ScriptHost::run_frame stands for.
constexpr double kFrame = 1.0 / 60.0;

// The script itself is at fault or a command could not be carried out; run_script reports it as
// ScriptError.
struct LineError : std::runtime_error {
    using std::runtime_error::runtime_error;
};
// The script ran, but the game showed something else. It is kept apart from LineError, and neither
// derives from the other, so that run_script can answer with a different exit code.
struct ExpectError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A script longer than a day of game time is a mistake, and the frame count must fit a long.
constexpr double kMaxScriptSeconds = 86'400.0;
// The same day as above in frames: 86,400 * 60 = 5,184,000, which fits even a 32-bit long.
constexpr long kMaxFrames = 86'400L * 60;
constexpr long kMaxWheelSteps = 1000;

// The whole word must be a finite decimal number; "1e300" parses, but callers bound it.
double parse_number(const std::string& s, const char* what) {
    const DecimalRead read = read_decimal(s);
    if (s.empty() || read.length != s.size() || !read.in_range || !std::isfinite(read.value)) {
        throw LineError(std::string("expected ") + what + ", got '" + s + "'");
    }
    return read.value;
}

long parse_whole(const std::string& s, const char* what, long low, long high) {
    long v = 0;
    const char* end = s.data() + s.size();
    // from_chars skips no blanks and takes no leading '+', so "+3" is refused. "12x" stops at the
    // 'x' and fails the test against end, and a number too big for a long comes back as an error.
    const auto [ptr, error] = std::from_chars(s.data(), end, v);
    if (s.empty() || error != std::errc{} || ptr != end || v < low || v > high) {
        throw LineError(std::string("expected ") + what + " (a whole number from " +
                        std::to_string(low) + " to " + std::to_string(high) + "), got '" + s + "'");
    }
    return v;
}

// Seconds of game time as whole frames at 60 Hz, rounded to the nearest frame.
long parse_frames_of_seconds(const std::string& s) {
    const double seconds = parse_number(s, "seconds");
    if (seconds < 0.0 || seconds > kMaxScriptSeconds) {
        throw LineError("seconds must be from 0 to " +
                        std::to_string(static_cast<long>(kMaxScriptSeconds)) + ", got '" + s + "'");
    }
    // 0.5 s gives 30 frames. 0.01 s is 0.6 of a frame and becomes 1, while 0.005 s is 0.3 of a
    // frame and becomes 0, so a caller that needs at least one frame must see to it itself.
    return std::lround(seconds / kFrame);
}

// Blanks inside the text stay. The '\r' is cut too, so a script with Windows line ends reads the
// same; a text of blanks alone comes back empty.
std::string trim(const std::string& s) {
    size_t a = s.find_first_not_of(" \t\r");
    if (a == std::string::npos) {
        return {};
    }
    size_t b = s.find_last_not_of(" \t\r");
    return s.substr(a, b - a + 1);
}

// One line of a script: its command word, the words after it, and everything after the
// command as one text (a path or a file name may hold spaces).
struct Line {
    // The members refer to variables of run_script, so a Line is good only while its command runs.
    // Reading from args does not shorten rest.
    const std::string& command;
    std::istringstream& args;
    const std::string& rest;
};

class Runner {
  public:
    explicit Runner(ScriptHost& host) : host_(host) {}

    // False once the script closed the game.
    bool execute(const std::string& command, std::istringstream& args, const std::string& rest) {
        const std::vector<Command>& table = commands();
        // The name must match exactly, upper and lower case included.
        const auto found = std::find_if(table.begin(), table.end(),
                                        [&](const Command& c) { return c.name == command; });
        if (found == table.end()) {
            throw LineError("unknown command '" + command + "'");
        }
        Line line{command, args, rest};
        if (!(this->*found->run)(line)) {
            return false;
        }
        // A command may also end the game indirectly, for instance when a tap hits a quit button,
        // so the host is asked after each command that did not itself answer false.
        return !host_.quit_requested();
    }

  private:
    // Each command answers false when it closed the game.
    using Action = bool (Runner::*)(Line&);
    struct Command {
        std::string_view name;
        Action run;
    };
    static const std::vector<Command>& commands();

    bool wait(Line& line) {
        // word runs before no_more because both read from the same stream: arguments are taken in
        // order, and what is left over is an error.
        long n = parse_frames_of_seconds(word(line.args, "seconds"));
        no_more(line.args);
        frames(n);
        return true;
    }

    bool frame_count(Line& line) {
        long n = parse_whole(word(line.args, "a frame count"), "a frame count", 0, kMaxFrames);
        no_more(line.args);
        frames(n);
        return true;
    }

    bool tap(Line& line) {
        Vec2 at = point(line.args);
        no_more(line.args);
        // One click per tap, at the point as given: unlike press, nothing checks which control
        // lies there.
        click(at);
        return true;
    }

    bool wheel(Line& line) {
        Vec2 at = point(line.args);
        std::string steps_word;
        long steps = 1;
        // The step count is optional and defaults to 1. A negative count turns the wheel the other
        // way.
        if (line.args >> steps_word) {
            steps = parse_whole(steps_word, "wheel steps", -kMaxWheelSteps, kMaxWheelSteps);
        }
        no_more(line.args);
        host_.tree().push_input(InputEvent::wheel(at, static_cast<int>(steps)));
        host_.run_frame();
        return true;
    }

    bool drag_line(Line& line) {
        Vec2 from = point(line.args);
        Vec2 to = point(line.args);
        // At least one frame, so that even a drag of 0 seconds sends a motion event that arrives
        // at the end point before the release.
        long n = std::max(1L, parse_frames_of_seconds(word(line.args, "seconds")));
        no_more(line.args);
        drag(from, to, n);
        return true;
    }

    bool press(Line& line) {
        // Takes the rest of the line as the path, so a path with spaces works here; hold reads its
        // path as one word because the seconds follow it.
        click(reachable_centre(control(line.rest)));
        return true;
    }

    bool hold(Line& line) {
        std::string path = word(line.args, "a path");
        long n = std::max(1L, parse_frames_of_seconds(word(line.args, "seconds")));
        no_more(line.args);
        // Looked up after the arguments are parsed, so a malformed line fails before any input is
        // queued. The point is fixed here: if the control moves while held, the release still goes
        // to the old place.
        Vec2 at = reachable_centre(control(path));
        host_.tree().push_input(InputEvent::mouse_button(at, true));
        frames(n);
        host_.tree().push_input(InputEvent::mouse_button(at, false));
        host_.run_frame();
        return true;
    }

    bool app_event(Line& line) {
        no_more(line.args);
        static constexpr std::pair<std::string_view, AppEvent> kEvents[] = {
            {"focus-out", AppEvent::FocusOut},   {"focus-in", AppEvent::FocusIn},
            {"pause", AppEvent::Paused},         {"resume", AppEvent::Resumed},
            {"close", AppEvent::CloseRequested},
        };
        // The result is used without a test against the end, which holds because commands() sends
        // only these five names here. A new name that is routed to this method needs an entry in
        // kEvents too.
        const auto event = std::find_if(std::begin(kEvents), std::end(kEvents),
                                        [&](const auto& e) { return e.first == line.command; });
        host_.send_app_event(event->second);
        // Answering false for a close ends the script at once, whether or not the host reports a
        // quit.
        return event->second != AppEvent::CloseRequested;
    }

    bool clock(Line& line) {
        std::string amount = word(line.args, "+SECONDS or -SECONDS");
        no_more(line.args);
        // A clock set back is what a player does to a phone's date; the game must cope.
        if (amount.size() < 2 || (amount.front() != '+' && amount.front() != '-')) {
            throw LineError("clock takes +SECONDS or -SECONDS, got '" + amount + "'");
        }
        const double seconds = parse_number(amount.substr(1), "seconds");
        // The sign has been cut off, so a negative value here means a doubled one: "+-5" leaves
        // "-5" and is refused.
        if (seconds < 0.0 || seconds > kLatestUnixTime) {
            throw LineError("clock moves by 0 to " +
                            std::to_string(static_cast<int64_t>(kLatestUnixTime)) +
                            " seconds either way, got '" + amount + "'");
        }
        host_.advance_clock(amount.front() == '-' ? -seconds : seconds);
        return true;
    }

    bool screenshot(Line& line) {
        std::string error;
        // An empty name is caught before the host is asked, and the message below then uses its
        // own text because error was never filled.
        if (line.rest.empty() || !host_.screenshot(line.rest, error)) {
            throw LineError("screenshot failed: " + (line.rest.empty() ? "no file given" : error));
        }
        host_.wrote_file(line.command, line.rest);
        return true;
    }

    bool dump(Line& line) {
        std::ofstream out(line.rest);
        if (line.rest.empty() || !out) {
            throw LineError("cannot write dump file '" + line.rest + "'");
        }
        // Without a layout the rectangles, and the presses tested at their centres, could be those
        // of an earlier state.
        host_.lay_out();
        const ControlAt control_at = [this](Vec2 at) { return host_.control_at(at); };
        out << dump_tree(host_.tree().root(), control_at).dump(2) << "\n";
        // Closed before the host is told, so that the buffered text has reached the file if the
        // host reads it back.
        out.close();
        host_.wrote_file(line.command, line.rest);
        return true;
    }

    bool cat(Line& line) {
        std::string reason;
        const auto contents =
            read_data_folder_file(host_.tree().world().data_dir(), line.rest, reason);
        if (!contents) {
            throw LineError("cat: " + reason);
        }
        std::cout << *contents;
        // Ends the output with a line break when the file lacks one, so that what is printed next
        // starts on its own line. An empty file prints nothing.
        if (!contents->empty() && contents->back() != '\n') {
            std::cout << '\n';
        }
        std::cout << std::flush;
        return true;
    }

    bool expect_text(Line& line) {
        std::string path = word(line.args, "a path");
        std::string expected;
        std::getline(line.args, expected);
        // Removes just the one space that separates the path from the text; further leading spaces
        // count as expected text. Spaces at the end of the line are already gone, and a line with
        // no text expects the control to show nothing.
        if (!expected.empty() && expected.front() == ' ') {
            expected.erase(0, 1);
        }
        // Passing false lets the text of a hidden or disabled control be checked as well.
        Control* c = control(path, false);
        std::string actual = c->visible_text();
        if (actual != expected) {
            throw ExpectError("expect-text " + path + ": expected \"" + expected +
                              "\" but the control shows \"" + actual + "\"");
        }
        return true;
    }

    static std::string word(std::istringstream& args, const char* what) {
        std::string w;
        if (!(args >> w)) {
            throw LineError(std::string("missing ") + what);
        }
        return w;
    }

    // Consumes a word if there is one, so it must come after the last argument has been read.
    static void no_more(std::istringstream& args) {
        std::string extra;
        if (args >> extra) {
            throw LineError("unexpected '" + extra + "' after the command");
        }
    }

    static Vec2 point(std::istringstream& args) {
        double x = parse_number(word(args, "X"), "X");
        double y = parse_number(word(args, "Y"), "Y");
        return {x, y};
    }

    void frames(long n) {
        // The quit test runs before each frame, so a long wait stops early once the game asks to
        // end.
        for (long i = 0; i < n && !host_.quit_requested(); ++i) {
            host_.run_frame();
        }
    }

    void click(Vec2 at) {
        // Press and release are queued together, so both are handled in the same frame; hold is
        // the command that keeps frames between them.
        host_.tree().push_input(InputEvent::mouse_button(at, true));
        host_.tree().push_input(InputEvent::mouse_button(at, false));
        host_.run_frame();
    }

    // A pressed pointer moved in a straight line, one step a frame, as a finger scrolls a list.
    void drag(Vec2 from, Vec2 to, long n) {
        host_.tree().push_input(InputEvent::mouse_button(from, true));
        // The press gets a frame of its own before the first motion. With the release, a full drag
        // of n steps takes n + 2 frames.
        host_.run_frame();
        for (long i = 1; i <= n && !host_.quit_requested(); ++i) {
            // Starts at 1 / n and ends at exactly 1. With n = 4 the pointer visits 0.25, 0.5, 0.75
            // and then the end point.
            const double t = static_cast<double>(i) / static_cast<double>(n);
            host_.tree().push_input(InputEvent::motion(from + (to - from) * t, true));
            host_.run_frame();
        }
        host_.tree().push_input(InputEvent::mouse_button(to, false));
        host_.run_frame();
    }

    // The control's centre, when a press there reaches it (or a child of it).
    Vec2 reachable_centre(Control* c) {
        const Vec2 at = centre_of(c);
        // Asks the host what really lies at the centre, so a script cannot press through a popup
        // or another control on top.
        Control* hit = host_.control_at(at);
        if (press_reaches(*c, hit)) {
            return at;
        }
        throw LineError("'" + c->path() + "' cannot be pressed: " +
                        (hit ? "'" + hit->path() + "' covers its centre"
                             : std::string("nothing takes a press at its centre")));
    }

    Control* control(const std::string& path, bool must_be_usable = true) {
        if (path.empty()) {
            throw LineError("missing a path");
        }
        // Rows placed by their containers report their rectangles only after a layout.
        host_.lay_out();
        auto found = find_by_path_suffix(host_.tree().root(), path);
        std::vector<Control*> controls;
        // Nodes that are not controls are dropped before counting, so a plain node with the same
        // name does not make a path ambiguous.
        for (Node* n : found) {
            if (auto* c = dynamic_cast<Control*>(n)) {
                controls.push_back(c);
            }
        }
        if (controls.empty()) {
            throw LineError("no control's path ends with '" + path + "'");
        }
        // Two matches are an error instead of a silent first pick, since the first one depends on
        // the order of the tree. A longer suffix such as "StatusPanel/HomeButton" can settle it.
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

const std::vector<Runner::Command>& Runner::commands() {
    // Built once, on the first call. A new command needs a row here and a method of the Action
    // type.
    static const std::vector<Command> table = {
        {"wait", &Runner::wait},
        {"frames", &Runner::frame_count},
        {"tap", &Runner::tap},
        {"wheel", &Runner::wheel},
        {"drag", &Runner::drag_line},
        {"press", &Runner::press},
        {"hold", &Runner::hold},
        {"focus-out", &Runner::app_event},
        {"focus-in", &Runner::app_event},
        {"pause", &Runner::app_event},
        {"resume", &Runner::app_event},
        {"close", &Runner::app_event},
        {"clock", &Runner::clock},
        {"screenshot", &Runner::screenshot},
        {"dump", &Runner::dump},
        {"expect-text", &Runner::expect_text},
        {"cat", &Runner::cat},
    };
    return table;
}

}  // namespace

ScriptOutcome run_script(std::istream& script, const std::string& script_name, ScriptHost& host) {
    Runner runner(host);
    std::string raw;
    int number = 0;
    while (std::getline(script, raw)) {
        // Counted before blank lines and comments are skipped, so the number in a message is the
        // one an editor shows.
        ++number;
        std::string line = trim(raw);
        if (line.empty() || line.front() == '#') {
            continue;
        }
        std::istringstream args(line);
        std::string command;
        args >> command;
        // The line was trimmed and so begins with the command; cutting off that many characters
        // leaves the arguments.
        std::string rest = trim(line.substr(command.size()));
        std::string where = script_name + ":" + std::to_string(number) + ": ";
        try {
            if (!runner.execute(command, args, rest)) {
                // The game may also have ended during another command. That is still Done, but
                // closed is true only when the line was a close.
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
