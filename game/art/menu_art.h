#pragma once

namespace gleam {

class ArtRegistry;

// The Main Menu's own pictures: the camp button face, the potion row button and the all-items
// row frame.
void add_menu_art(ArtRegistry& art);

}  // namespace gleam
