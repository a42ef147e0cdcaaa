#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/input.h"
#include "platform/common/letterbox.h"
#include "platform/common/platform_event.h"

namespace gleam {

// The game's key for a Windows virtual-key code; Key::None for the rest (F11 is the window's).
Key key_from_virtual_key(unsigned virtual_key);

// Touch and pen contacts, by pointer id, as canvas input. The first contact down is the pointer
// that presses, drags and releases; any other finger put down meanwhile is a tap of its own at
// its place, as fingers tapping a phone's screen are.
class ContactTracker {
  public:
    void down(uint32_t id, Vec2 canvas, std::vector<PlatformEvent>& out);
    void move(uint32_t id, Vec2 canvas, std::vector<PlatformEvent>& out);
    void up(uint32_t id, Vec2 canvas, std::vector<PlatformEvent>& out);
    // A contact the system took away (a gesture, the window losing it): released in place.
    void cancel(std::vector<PlatformEvent>& out);

  private:
    std::optional<uint32_t> pointer_;
    Vec2 last_;
};

void push_input(std::vector<PlatformEvent>& out, const InputEvent& input);

}  // namespace gleam
