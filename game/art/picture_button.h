#pragma once

#include <string>
#include <string_view>

#include "engine/math.h"

namespace gleam {

class Node;
class TextureButton;

// Dresses `button` (which must be in the tree) in the pictures `look`_DEFAULT and
// `look`_PRESSED.
void wear_looks(TextureButton& button, std::string_view look);

// A new picture button named `name` in `parent` (which must be in the tree), wearing `look`,
// its pictures stretched over `rect`.
TextureButton* add_picture_button(Node& parent, std::string name, std::string_view look,
                                  Rect2 rect);

}  // namespace gleam
