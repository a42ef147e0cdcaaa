#pragma once

#include "engine/node.h"

namespace gleam {

class TextCache;

// Lets every visible control place its children, parents before children.
void layout_tree(Node& root, TextCache& text);

}  // namespace gleam
