#pragma once

#include <cstdint>

namespace gleam {

// Every screen the root can show in its middle layer. A new screen adds its name here and one
// builder to the game's screen list.
enum class ScreenId { main_menu, camp, expedition };

// The screen the record's `default_screen` opens at start-up: -1 the Camp, 1 the Expedition
// screen, anything else the Main Menu.
constexpr ScreenId start_screen(int64_t default_screen) {
    switch (default_screen) {
        case -1:
            return ScreenId::camp;
        case 1:
            return ScreenId::expedition;
        default:
            return ScreenId::main_menu;
    }
}

}  // namespace gleam
