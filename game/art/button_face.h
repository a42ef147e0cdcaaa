#pragma once

#include <string>

#include "engine/image.h"

namespace gleam {

// Every main button of the game wears the same face: a lit panel on a dark lip that the pressed
// look sinks onto, a gold rim, and its symbol in the middle. 22 x 24 pixels (36 wide for the long
// close face), shown x6.
inline constexpr int kButtonFaceScale = 6;
inline constexpr int kButtonFaceWidth = 22;
inline constexpr int kButtonFaceLongWidth = 36;
inline constexpr int kButtonFaceHeight = 24;

Image button_face(const Image& symbol, bool pressed, int width = kButtonFaceWidth,
                  bool attention = false);

class ArtRegistry;
struct ArtGrid;

// Registers <name>_DEFAULT and <name>_PRESSED wearing a symbol drawn from a 16 x 16 grid. The
// grid is read when the picture is built, so it must outlive the registry (the asset grids do).
void add_grid_face(ArtRegistry& art, const std::string& name, const ArtGrid& symbol);

}  // namespace gleam
