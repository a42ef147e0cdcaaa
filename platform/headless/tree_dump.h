#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math.h"
#include "engine/node.h"

namespace gleam {

class Control;

// Every node with its path, type, visibility, disabled state, visible text and canvas rectangle
// (and for a picture button whether it has a picture);
// a control with text also gives the canvas rectangle the text lands in in the default window
// and its number of lines.
nlohmann::ordered_json dump_tree(Node& root);

// Nodes whose path ends with `suffix` at a name boundary ("HomeButton", "StatusPanel/HomeButton").
std::vector<Node*> find_by_path_suffix(Node& root, std::string_view suffix);

// What a node shows on the canvas: a control's rectangle, a sprite's frame; else its position.
Rect2 canvas_rect_of(Node& node);

}  // namespace gleam
