#pragma once

struct SDL_Window;

namespace gleam {

// False only when the window is on an X server on which no window manager runs. Then nobody
// honours a fullscreen request, and the window has to cover the display by itself.
bool window_manager_runs(SDL_Window* window);

}  // namespace gleam
