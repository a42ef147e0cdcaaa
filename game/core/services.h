#pragma once

#include "engine/node.h"

namespace gleam {

class MusicManager;
class SfxManager;
class Utils;

// Adds the process-wide services to the tree's root, in this order: "Utils", "MusicManager",
// "SfxManager". They must be there before the game scene is added, and stay for the whole run.
void install_services(Node& tree_root);

// The services of the tree that `any_node_in_tree` is in. Throws std::logic_error when the node
// is outside a tree or the service was never installed.
Utils& utils_of(const Node& any_node_in_tree);
MusicManager& music_of(const Node& any_node_in_tree);
SfxManager& sfx_of(const Node& any_node_in_tree);

}  // namespace gleam
