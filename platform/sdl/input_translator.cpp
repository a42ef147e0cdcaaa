/*
 * Maps SDL mouse, wheel, touch and key events to the game's input events, converting positions
 * through a letterbox fitted to the window's current size. The result of translate says whether
 * the event is used up, not whether anything was appended: an ignored button or a second finger
 * gives true with nothing added, while false leaves the event to the caller. The one thing
 * remembered between calls is the finger being followed, from its press to its release.
 */
#include "platform/sdl/input_translator.h"

#include <SDL.h>

#include <cstdlib>

namespace gleam {

namespace {

MouseButton button_from(Uint8 sdl_button) {
    switch (sdl_button) {
        case SDL_BUTTON_LEFT:
            return MouseButton::Left;
        case SDL_BUTTON_RIGHT:
            return MouseButton::Right;
        case SDL_BUTTON_MIDDLE:
            return MouseButton::Middle;
        default:
            return MouseButton::None;
    }
}

Key key_from(SDL_Keycode code) {
    switch (code) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:  // a phone's back button
            return Key::Escape;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return Key::Enter;
        case SDLK_SPACE:
            return Key::Space;
        case SDLK_TAB:
            return Key::Tab;
        case SDLK_m:
            return Key::M;
        default:
            return Key::None;
    }
}

}  // namespace

// Mouse positions arrive in window points (not drawable pixels), so the box is fitted to those.
Letterbox InputTranslator::window_box(SDL_Window* window) {
    int w = 0;
    int h = 0;
    SDL_GetWindowSize(window, &w, &h);
    return Letterbox::fit(w, h);
}

void InputTranslator::push(std::vector<PlatformEvent>& out, const InputEvent& input) {
    PlatformEvent e;
    e.kind = PlatformEvent::Kind::Input;
    e.input = input;
    out.push_back(e);
}

bool InputTranslator::translate(const SDL_Event& event, SDL_Window* window,
                                std::vector<PlatformEvent>& out) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            MouseButton b = button_from(event.button.button);
            // Mouse events SDL derives from touches carry this id; the finger cases below already
            // deliver those touches.
            if (event.button.which != SDL_TOUCH_MOUSEID && b != MouseButton::None) {
                Vec2 at =
                    window_box(window).to_canvas({double(event.button.x), double(event.button.y)});
                push(out, InputEvent::mouse_button(at, event.type == SDL_MOUSEBUTTONDOWN, b));
            }
            return true;
        }
        case SDL_MOUSEMOTION:
            if (event.motion.which != SDL_TOUCH_MOUSEID) {
                Vec2 at =
                    window_box(window).to_canvas({double(event.motion.x), double(event.motion.y)});
                // Only the left button counts as held, so a drag with the right button arrives as
                // plain motion.
                push(out, InputEvent::motion(at, (event.motion.state & SDL_BUTTON_LMASK) != 0));
            }
            return true;
        case SDL_MOUSEWHEEL: {
            if (event.wheel.which == SDL_TOUCH_MOUSEID) {
                return true;
            }
            int steps = event.wheel.y;
            // A flipped wheel reports its values reversed, so the sign is turned back before the
            // direction is read.
            if (event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) {
                steps = -steps;
            }
            Vec2 at = window_box(window).to_canvas(
                {double(event.wheel.mouseX), double(event.wheel.mouseY)});
            // Each notch becomes its own event: a value of -3 gives three events of -1, and a
            // purely horizontal scroll, with 0 here, gives none.
            for (int i = 0; i < std::abs(steps); ++i) {
                push(out, InputEvent::wheel(at, steps > 0 ? 1 : -1));
            }
            return true;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION: {
            const SDL_TouchFingerEvent& f = event.tfinger;
            if (f.touchId == SDL_MOUSE_TOUCHID) {
                return true;
            }
            // The first finger down claims the pointer. Another one landing meanwhile fails the
            // next test, and so do its later moves and its release.
            if (event.type == SDL_FINGERDOWN && !finger_) {
                finger_ = f.fingerId;
            }
            if (!finger_ || *finger_ != f.fingerId) {
                return true;
            }
            int w = 0;
            int h = 0;
            SDL_GetWindowSize(window, &w, &h);
            // SDL gives finger positions as fractions of the window, so 0.5 across a window 400
            // points wide is 200 before the letterbox is applied.
            Vec2 at = Letterbox::fit(w, h).to_canvas({double(f.x) * w, double(f.y) * h});
            if (event.type == SDL_FINGERMOTION) {
                push(out, InputEvent::motion(at, true));
            } else {
                push(out, InputEvent::mouse_button(at, event.type == SDL_FINGERDOWN));
            }
            // Let go only after the release is pushed; a finger id kept here would shut out later
            // touches with other ids.
            if (event.type == SDL_FINGERUP) {
                finger_.reset();
            }
            return true;
        }
        case SDL_KEYDOWN: {
            const Key key = key_from(event.key.keysym.sym);
            if (key == Key::None) {
                return false;  // F11 and the rest are the window's, or nobody's
            }
            push(out, InputEvent::key_down(key, (event.key.keysym.mod & KMOD_SHIFT) != 0,
                                           event.key.repeat != 0));
            return true;
        }
        default:
            return false;
    }
}

}  // namespace gleam
