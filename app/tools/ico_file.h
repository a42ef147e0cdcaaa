#pragma once

#include <cstdint>
#include <vector>

#include "engine/image.h"

namespace gleam {

// A Windows icon file holding square pictures of up to 256 pixels a side: the small ones as
// 32-bit bitmaps with an AND mask (what every part of Windows reads), the 256-pixel one as a PNG
// (as Windows stores its large icons, a tenth of the size).
std::vector<uint8_t> encode_ico(const std::vector<Image>& pictures);

// The Windows executable's icon file: `art` (at its own pixel grid) drawn at the sizes Windows
// shows, from the title bar's 16 pixels to Explorer's largest view.
std::vector<uint8_t> windows_icon_file(const Image& art);

}  // namespace gleam
