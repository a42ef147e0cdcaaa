#pragma once

#include <string>

#include "engine/math.h"
#include "game/menu/web_links.h"

namespace gleam {

class Button;
class Control;

// A wide text button that opens one of the game's fixed web pages, with the button sound.
Button* add_link_button(Control& parent, const std::string& node, const std::string& text,
                        WebLink link, Rect2 rect);

}  // namespace gleam
