#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/common/letterbox.h"
#include "platform/common/platform_event.h"

union SDL_Event;
struct SDL_Window;

namespace gleam {

// Turns SDL mouse, wheel and touch events into canvas-space input. Touches become left presses
// of one pointer (the first finger down); the mouse events SDL makes up from touches are dropped
// so a tap is never delivered twice.
class InputTranslator {
  public:
    // Appends zero or more events; returns false when `event` is not an input event.
    bool translate(const SDL_Event& event, SDL_Window* window, std::vector<PlatformEvent>& out);

  private:
    static Letterbox window_box(SDL_Window* window);
    static void push(std::vector<PlatformEvent>& out, const InputEvent& input);

    std::optional<int64_t> finger_;
};

}  // namespace gleam
