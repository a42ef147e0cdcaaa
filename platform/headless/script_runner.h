#pragma once

#include <istream>
#include <string>

#include "engine/app_event.h"
#include "engine/scene_tree.h"
#include "engine/ui/control.h"

namespace gleam {

// What a script drives: the running game, in a window or headless.
class ScriptHost {
  public:
    virtual ~ScriptHost() = default;
    virtual SceneTree& tree() = 0;
    // One 60 Hz frame, input queued before it included.
    virtual void run_frame() = 0;
    virtual void send_app_event(AppEvent event) = 0;
    // Moves the wall clock without running frames, forward or (negative seconds) back.
    virtual void advance_clock(double seconds) = 0;
    virtual bool screenshot(const std::string& path, std::string& error) = 0;
    // The game asked to end (after a close, say).
    virtual bool quit_requested() = 0;
    // Lets every control place its children, so rectangles are current between frames.
    virtual void lay_out() = 0;
    // The topmost control that a press at `point` reaches, or null.
    virtual Control* control_at(Vec2 point) = 0;
    // Told of each file a screenshot or a dump wrote, for a host whose files nobody can open
    // (the browser's prints them on its console).
    virtual void wrote_file(const std::string& /*command*/, const std::string& /*path*/) {}
};

struct ScriptOutcome {
    enum Code { Done = 0, ScriptError = 2, ExpectationFailed = 3 };
    int exit_code = Done;
    std::string message;  // names the script line on failure
    bool closed = false;  // the script sent `close`
};

// Runs the script line by line (blank lines and # comments skipped) and stops at the first
// error. Commands: wait S, frames N, tap X Y, press PATH, hold PATH S, wheel X Y [STEPS],
// drag X1 Y1 X2 Y2 S, focus-out, focus-in, pause, resume, close, clock +S or -S, screenshot FILE,
// dump FILE, expect-text PATH TEXT, cat PATH (prints a file of the data folder). Numbers are parsed
// strictly: seconds lie within a day, frame counts and wheel steps are whole numbers, and nothing
// may follow a command's last argument.
ScriptOutcome run_script(std::istream& script, const std::string& script_name, ScriptHost& host);

}  // namespace gleam
