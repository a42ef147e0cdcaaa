#pragma once

#include "engine/image.h"

namespace gleam {

// The program's icons are pictures of the game's own art, drawn on the build machine: one for
// the web site's home-screen icons, one for the Windows executable's.

// The art back at its own pixel grid (the registry hands it out enlarged) and without its
// see-through margin, so an icon is filled by the picture itself.
Image native_pixels(const Image& art);

// A square icon of `side` pixels on the splash screen's backdrop colour with the art in the
// middle, enlarged by the largest whole number that keeps it within `fill` of the side (never
// below its own size), so every pixel of the art stays square and sharp. `fill` is the share of
// the side the picture may cover: an installed "maskable" web icon is cut to a circle or a
// rounded square by the phone, so its picture keeps within the middle.
Image draw_icon(const Image& art, int side, double fill);

}  // namespace gleam
