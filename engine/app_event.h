#pragma once

namespace gleam {

// What the platform tells the game about the application as a whole. The game root decides what
// each means (on a phone, pausing counts as losing focus).
enum class AppEvent { FocusIn, FocusOut, Paused, Resumed, CloseRequested };

inline const char* app_event_name(AppEvent e) {
    switch (e) {
        case AppEvent::FocusIn:
            return "focus-in";
        case AppEvent::FocusOut:
            return "focus-out";
        case AppEvent::Paused:
            return "pause";
        case AppEvent::Resumed:
            return "resume";
        case AppEvent::CloseRequested:
            return "close";
    }
    return "?";
}

}  // namespace gleam
