#pragma once

#include "engine/image.h"

namespace gleam {

// The pictures on buttons, as 16 x 16 outlined icons at native size.
enum class UiIcon {
    Help,
    Settings,
    Time,
    Brambleguard,
    Backpack,
    Stats,
    Community,
    Debug,
    Close,
    Lock,
    Trophy,
    TrophyDark,
    Chest,
    Expedition,
    Map,
};

Image ui_icon(UiIcon icon);

// A red badge with an exclamation mark, 10 x 10 at native size.
Image attention_marker();

}  // namespace gleam
