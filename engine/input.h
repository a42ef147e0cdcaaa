#pragma once

#include "engine/math.h"

namespace gleam {

enum class InputType { MouseButton, MouseMotion, MouseWheel, Key };

enum class MouseButton { None = 0, Left = 1, Right = 2, Middle = 3 };

// One input event in logical canvas coordinates (1080 x 1920). Touches arrive as left presses.
struct InputEvent {
    InputType type = InputType::MouseButton;
    Vec2 position;
    bool pressed = false;
    MouseButton button = MouseButton::Left;
    int wheel_steps = 0;  // positive away from the player
    int key = 0;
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
    bool is_press() const {
        return (type == InputType::MouseButton && pressed) || type == InputType::MouseWheel;
    }
};

}  // namespace gleam
