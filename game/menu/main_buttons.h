#pragma once

#include <array>
#include <string_view>

namespace gleam {

// The content area a main button's panel takes the place of while it is open.
enum class ContentArea { none, attributes, potions };

// One main button: its key, its node, the panel it opens (none for "time", whose panel belongs to
// the root), the area that panel covers, its own face, and whether an open panel swaps that face
// for the close face.
struct MainButton {
    std::string_view key;
    std::string_view button_node;
    std::string_view panel_node;
    ContentArea covers;
    std::string_view face;
    bool swaps_face;
};

// In the order the row shows them.
inline constexpr std::array<MainButton, 8> kMainButtons = {{
    {"debug", "EnableDebugButton", "DebugPanel", ContentArea::potions, "DEBUG_BUTTON", false},
    {"help", "HelpButton", "HelpNode", ContentArea::attributes, "HELP_BUTTON", true},
    {"settings", "SettingsButton", "SettingsNode", ContentArea::potions, "SETTINGS_BUTTON", true},
    {"time", "OfflineRewardsButton", "", ContentArea::none, "OFFLINE_REWARDS_BUTTON", false},
    {"brambleguard", "BrambleguardButton", "SupportUsNode", ContentArea::potions,
     "BRAMBLEGUARD_BUTTON", true},
    {"backpack", "BackpackButton", "InventoryNode", ContentArea::attributes, "BACKPACK_BUTTON",
     true},
    {"stats", "PlayerStatsButton", "PlayerStatsNode", ContentArea::attributes,
     "PLAYER_STATS_BUTTON", true},
    {"discord", "DiscordButton", "DiscordNode", ContentArea::potions, "DISCORD_BUTTON", true},
}};

// The face every swapping button wears while its panel is open.
inline constexpr std::string_view kCloseFace = "X_30_BUTTON";

// The table's row for `key`, or null for a key that is not in it.
inline const MainButton* main_button(std::string_view key) {
    for (const MainButton& entry : kMainButtons) {
        if (entry.key == key) {
            return &entry;
        }
    }
    return nullptr;
}

}  // namespace gleam
