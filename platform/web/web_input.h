#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/common/platform_event.h"

namespace gleam {

// One event as the page's script queues it (web_platform.js), already in canvas units.
struct WebEvent {
    enum Kind : int32_t {
        Down = 1,
        Move = 2,
        Up = 3,
        Cancel = 4,
        Wheel = 5,
        Key = 6,
        Hidden = 7,
        Visible = 8,
        Resized = 9
    };
    int32_t kind = 0;
    // The pointer's id for pointer events, the steps for the wheel, the key's code with Shift at
    // bit 8 and a repeat at bit 9.
    int32_t detail = 0;
    double x = 0.0;
    double y = 0.0;
};
static_assert(sizeof(WebEvent) == 24, "web_platform.js writes 24-byte events");

// Turns the page's events into the game's. The first pointer down (the mouse, or the first finger)
// is the pointer, pressed, moved and released as on the desktop; every other finger that comes
// down meanwhile is a tap of its own where it lands, as on a phone. A hidden page is a suspended
// app: the phone's pause and the desktop's focus loss both, so the game saves whichever rules it
// follows; showing it again is the resume.
class WebInput {
  public:
    // Appends what `event` means to the game; a page resized asks for a redraw.
    void translate(const WebEvent& event, std::vector<PlatformEvent>& out, bool& redraw);

  private:
    std::optional<int32_t> pointer_;
    Vec2 pointer_at_;
    bool suspended_ = false;
};

}  // namespace gleam
