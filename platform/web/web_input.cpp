/*
 * Translates the page's events one by one into the game's, appending to the caller's list. Between
 * calls it remembers which pointer is held, where that pointer was last seen and whether the page
 * is hidden, so events have to arrive in the order they happened. Resizing and reappearing also
 * raise the caller's redraw flag, which is never lowered here.
 */
#include "platform/web/web_input.h"

namespace gleam {

namespace {

void push_input(std::vector<PlatformEvent>& out, const InputEvent& input) {
    PlatformEvent e;
    e.kind = PlatformEvent::Kind::Input;
    e.input = input;
    out.push_back(e);
}

void push_kind(std::vector<PlatformEvent>& out, PlatformEvent::Kind kind) {
    PlatformEvent e;
    e.kind = kind;
    out.push_back(e);
}

// Only the low byte names the key, so 0x102 is Enter with the Shift bit and 0x205 is a repeated M.
// An unlisted code gives None, which translate() drops.
Key key_of(int32_t code) {
    switch (code & 0xff) {
        case 1:
            return Key::Escape;
        case 2:
            return Key::Enter;
        case 3:
            return Key::Space;
        case 4:
            return Key::Tab;
        case 5:
            return Key::M;
        default:
            return Key::None;
    }
}

}  // namespace

void WebInput::translate(const WebEvent& event, std::vector<PlatformEvent>& out, bool& redraw) {
    const Vec2 at{event.x, event.y};
    switch (event.kind) {
        case WebEvent::Down:
            // A second Down from the pointer already held matches neither branch and adds nothing.
            if (!pointer_) {
                pointer_ = event.detail;
                pointer_at_ = at;
                push_input(out, InputEvent::mouse_button(at, true));
            } else if (*pointer_ != event.detail) {
                // The tap is completed at once, so this finger's own Move and Up are ignored as
                // long as the first pointer stays held.
                push_input(out, InputEvent::mouse_button(at, true));
                push_input(out, InputEvent::mouse_button(at, false));
                // The pointer is still down where it was: the game's next move starts from there.
                push_input(out, InputEvent::motion(pointer_at_, true));
            }
            break;
        case WebEvent::Move:
            // With nothing held, motion from whichever pointer passes as an unpressed hover;
            // during a press only the held pointer may move the game's.
            if (!pointer_ || *pointer_ == event.detail) {
                if (pointer_) {
                    pointer_at_ = at;
                }
                push_input(out, InputEvent::motion(at, pointer_.has_value()));
            }
            break;
        case WebEvent::Up:
        case WebEvent::Cancel:
            // An Up for a pointer that is not held, such as one already released by Hidden, must
            // not give the game a second release.
            if (pointer_ && *pointer_ == event.detail) {
                pointer_.reset();
                push_input(out, InputEvent::mouse_button(at, false));
            }
            break;
        case WebEvent::Wheel:
            // One event per step: a detail of -3 gives three events of -1, and 0 gives none.
            for (int32_t i = 0; i < (event.detail < 0 ? -event.detail : event.detail); ++i) {
                push_input(out, InputEvent::wheel(at, event.detail > 0 ? 1 : -1));
            }
            break;
        case WebEvent::Key:
            if (const Key key = key_of(event.detail); key != Key::None) {
                push_input(out, InputEvent::key_down(key, (event.detail & 0x100) != 0,
                                                     (event.detail & 0x200) != 0));
            }
            break;
        case WebEvent::Hidden:
            // The flag makes a repeated Hidden count once, and a Visible without a Hidden before
            // it do nothing.
            if (!suspended_) {
                suspended_ = true;
                // A finger held when the page went away is never released there.
                if (pointer_) {
                    // The release goes out ahead of the suspension events, at the last position
                    // recorded for the pointer.
                    pointer_.reset();
                    push_input(out, InputEvent::mouse_button(pointer_at_, false));
                }
                push_kind(out, PlatformEvent::Kind::FocusOut);
                push_kind(out, PlatformEvent::Kind::Paused);
                push_kind(out, PlatformEvent::Kind::Minimized);
            }
            break;
        case WebEvent::Visible:
            if (suspended_) {
                suspended_ = false;
                // Undoes the three events of Hidden in the opposite order, so focus returns last.
                push_kind(out, PlatformEvent::Kind::Restored);
                push_kind(out, PlatformEvent::Kind::Resumed);
                push_kind(out, PlatformEvent::Kind::FocusIn);
                redraw = true;
            }
            break;
        case WebEvent::Resized:
            redraw = true;
            break;
        default:
            break;
    }
}

}  // namespace gleam
