#pragma once

#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math.h"
#include "engine/node.h"

namespace gleam {

class Control;

// The topmost control that a press at a point reaches, or null.
using ControlAt = std::function<Control*(Vec2)>;

// Every node with its path, type, visibility, disabled state, visible text and canvas rectangle
// (and for a button whether it shows a face at all, "shows_face"). A control with text also gives
// the canvas rectangle the text lands in in the default window ("text_rect") and its number of
// lines. With `control_at`, each control also says whether a press at its centre reaches it now
// ("pressable"), and, when it is shown, enabled and takes presses but cannot be pressed, the path
// of the control that takes the press instead ("covered_by"; null when nothing takes it).
nlohmann::ordered_json dump_tree(Node& root, const ControlAt& control_at = {});

// Whether a press that `hit` takes reaches `control`: the control itself or one of its children.
bool press_reaches(const Control& control, const Control* hit);

// Nodes whose path ends with `suffix` at a name boundary ("HomeButton", "StatusPanel/HomeButton").
std::vector<Node*> find_by_path_suffix(Node& root, std::string_view suffix);

// What a node shows on the canvas: a control's rectangle, a sprite's frame; else its position.
Rect2 canvas_rect_of(Node& node);

}  // namespace gleam
