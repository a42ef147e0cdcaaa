/*
 * Turns Windows key codes and touch contacts into the game's input events, appended to the
 * caller's list. ContactTracker follows one contact, whose id pointer_ holds from its down to its
 * up or cancel.
 */
#include "platform/win32/win32_input.h"

#include <windows.h>

namespace gleam {

Key key_from_virtual_key(unsigned virtual_key) {
    switch (virtual_key) {
        case VK_ESCAPE:
        case VK_BROWSER_BACK:
            return Key::Escape;
        case VK_RETURN:
            return Key::Enter;
        case VK_SPACE:
            return Key::Space;
        case VK_TAB:
            return Key::Tab;
        case 'M':
            return Key::M;
        default:
            return Key::None;
    }
}

void push_input(std::vector<PlatformEvent>& out, const InputEvent& input) {
    PlatformEvent e;
    e.kind = PlatformEvent::Kind::Input;
    e.input = input;
    out.push_back(e);
}

void ContactTracker::down(uint32_t id, Vec2 canvas, std::vector<PlatformEvent>& out) {
    // Pressed and released at once, because this contact's later moves and up are dropped:
    // pointer_ keeps the first one's id.
    if (pointer_) {
        push_input(out, InputEvent::mouse_button(canvas, true));
        push_input(out, InputEvent::mouse_button(canvas, false));
        return;
    }
    pointer_ = id;
    last_ = canvas;
    push_input(out, InputEvent::mouse_button(canvas, true));
}

void ContactTracker::move(uint32_t id, Vec2 canvas, std::vector<PlatformEvent>& out) {
    // An empty pointer_ differs from every id, so a move with no contact down ends here too.
    if (pointer_ != id) {
        return;
    }
    last_ = canvas;
    push_input(out, InputEvent::motion(canvas, true));
}

void ContactTracker::up(uint32_t id, Vec2 canvas, std::vector<PlatformEvent>& out) {
    if (pointer_ != id) {
        return;
    }
    pointer_.reset();
    push_input(out, InputEvent::mouse_button(canvas, false));
}

void ContactTracker::cancel(std::vector<PlatformEvent>& out) {
    // A cancel brings no position, so the last known one serves.
    if (pointer_) {
        up(*pointer_, last_, out);
    }
}

}  // namespace gleam
