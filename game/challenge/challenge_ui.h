#pragma once

#include <string>

#include "engine/math.h"

namespace gleam {

class Button;
class Node;
class Panel;

// The look the challenge's panels share with the rest of the game: framed panels, wooden text
// buttons with gold highlights, shadowed labels.
namespace challenge_ui {

void dress_panel(Panel& panel, Rect2 area);
Button* text_button(Node& parent, const std::string& name, const std::string& text, Rect2 at);
// The warm white of the challenge's texts.
inline constexpr Color kTextColor{1.0f, 0.96f, 0.86f, 1.0f};

}  // namespace challenge_ui
}  // namespace gleam
