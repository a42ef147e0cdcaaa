#pragma once

#include "engine/input.h"

namespace gleam {

// What the window and the operating system tell the main loop.
struct PlatformEvent {
    enum class Kind {
        Input,
        FocusIn,
        FocusOut,
        Paused,
        Resumed,
        CloseRequested,
        Minimized,
        Restored
    };
    Kind kind = Kind::Input;
    InputEvent input;  // for Kind::Input
};

}  // namespace gleam
