#pragma once

namespace gleam {

struct PlayerData;

// Presses each hidden step needs. The secret steps stay open once reached; the debug access
// opens on the exact press only.
inline constexpr int kSecretButtonPresses = 5;
inline constexpr int kSecretMenuButtonPresses = 5;
inline constexpr int kShowDebugButtonPresses = 7;

// The press counters of one build of the main menu: leaving the screen starts them again.
struct HiddenPresses {
    int secret_count = 0;
    int menu_count = 0;
    int show_debug_button_press_count = 0;

    // Each counts one press and tells whether its step is reached.
    bool press_secret_button() { return ++secret_count >= kSecretButtonPresses; }
    bool press_secret_menu_button() { return ++menu_count >= kSecretMenuButtonPresses; }
    bool press_show_debug_button() {
        return ++show_debug_button_press_count == kShowDebugButtonPresses;
    }
};

// The secret panel's one-time reward: currencies, building materials, ore and a set of potions,
// each item with its "Obtained" toast. Pays and marks it paid at once, or changes nothing when it
// was paid before; tells which.
bool pay_secret_reward(PlayerData& record);

}  // namespace gleam
