#pragma once

#include "engine/math.h"
#include "engine/ui/style.h"
#include "game/art/palette.h"

// Where the camp shop's parts sit. The inner panel rests below the dialogue box and above the
// wallet bar; pages fill the page area of the inner panel.
namespace gleam::shop_layout {

inline constexpr Rect2 kInnerPanel{{20.0, 436.0}, {1040.0, 1284.0}};
// The inner panel enters from above the canvas.
inline constexpr double kInnerPanelHiddenY = -1300.0;
inline constexpr Rect2 kTitle{{0.0, 20.0}, {1040.0, 84.0}};
inline constexpr Rect2 kExitButton{{920.0, 12.0}, {96.0, 96.0}};
inline constexpr Rect2 kSelection{{20.0, 112.0}, {1000.0, 136.0}};
inline constexpr Vec2 kTabSize{192.0, 136.0};
inline constexpr double kTabGap = 10.0;
inline constexpr Rect2 kPageArea{{20.0, 254.0}, {1000.0, 1000.0}};

// Owned quantities that fall short. The shared red is too dark to read on the shop's dark
// panels, so the shop takes the palette's light red; enough stays the shared green.
inline constexpr Color kShortColor = pal::RED_LIGHT;

// A row or box inside a page: the game's dark panel with a thin gold edge.
inline BoxStyle row_style() {
    BoxStyle style;
    style.fill = pal::with_alpha(pal::UI_PANEL_DARK, 0.92f);
    style.border = pal::OUTLINE;
    style.highlight = pal::with_alpha(pal::UI_PANEL_LIGHT, 0.5f);
    style.border_width = 5.0;
    style.shadow = 4.0;
    return style;
}

// The wooden price buttons the Main Menu uses too.
inline BoxStyle price_button_style() {
    BoxStyle style;
    style.fill = pal::WOOD;
    style.border = pal::OUTLINE;
    style.highlight = pal::with_alpha(pal::GOLD_LIGHT, 0.35f);
    style.border_width = 6.0;
    style.shadow = 6.0;
    return style;
}

}  // namespace gleam::shop_layout
