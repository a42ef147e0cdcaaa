#pragma once

#include "engine/math.h"

namespace gleam {

enum class InputType { MouseButton, MouseMotion, MouseWheel, Key };

enum class MouseButton { None = 0, Left = 1, Right = 2, Middle = 3 };

// The keys the game answers; the platform drops every other key.
enum class Key { None, Escape, Enter, Space, Tab, M };

// One input event in logical canvas coordinates (1080 x 1920). Touches arrive as left presses.
struct InputEvent {
    InputType type = InputType::MouseButton;
    Vec2 position;
    bool pressed = false;
    MouseButton button = MouseButton::Left;
    int wheel_steps = 0;  // positive away from the player
    Key key = Key::None;
    bool shift = false;   // for Key: Shift was held
    bool repeat = false;  // for Key: the system repeating a held key
    mutable bool handled = false;

    static InputEvent mouse_button(Vec2 at, bool down, MouseButton b = MouseButton::Left) {
        InputEvent e;
        e.type = InputType::MouseButton;
        e.position = at;
        e.pressed = down;
        e.button = b;
        return e;
    }
    static InputEvent motion(Vec2 at, bool button_held) {
        InputEvent e;
        e.type = InputType::MouseMotion;
        e.position = at;
        e.pressed = button_held;
        return e;
    }
    static InputEvent wheel(Vec2 at, int steps) {
        InputEvent e;
        e.type = InputType::MouseWheel;
        e.position = at;
        e.wheel_steps = steps;
        e.pressed = true;
        return e;
    }
    static InputEvent key_down(Key k, bool with_shift = false, bool repeated = false) {
        InputEvent e;
        e.type = InputType::Key;
        e.key = k;
        e.pressed = true;
        e.shift = with_shift;
        e.repeat = repeated;
        return e;
    }
    // A key going down for the first time, not the system's repeat of a held one.
    bool is_key(Key k) const { return type == InputType::Key && pressed && !repeat && key == k; }
    bool is_press() const {
        return (type == InputType::MouseButton && pressed) || type == InputType::MouseWheel;
    }
};

}  // namespace gleam
