#pragma once

#include "app/options.h"
#include "engine/node.h"

namespace gleam {

class ArtRegistry;

// Fills the empty tree: the shared services first, then the game's start-up scene, or one of
// the developer screens.
void build_root_scene(Node& tree_root, const Options& options, ArtRegistry& art);

}  // namespace gleam
