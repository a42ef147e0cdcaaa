#pragma once

#include <string>

#include "engine/math.h"

namespace gleam {

class Panel;

// Places a main menu panel over `area` in the look they all share: a framed backdrop and a title
// along its top.
void dress_as_menu_panel(Panel& panel, Rect2 area, const std::string& title);

}  // namespace gleam
