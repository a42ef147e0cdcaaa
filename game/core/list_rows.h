#pragma once

#include <string>

namespace gleam {

class Node;

// Takes every row out of `list` at once, so a refill never shows or finds a stale row, and frees
// the rows at the end of the frame: the row whose press started the refill is still running its
// handler.
void clear_rows(Node& list);

// A node name made of the item's name without blanks ("Health Potion" -> "HealthPotion").
std::string row_node_name(const std::string& object_name);

}  // namespace gleam
