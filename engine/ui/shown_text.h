#pragma once

#include <string_view>

#include "engine/canvas/canvas_item.h"
#include "engine/text/font_service.h"

namespace gleam {

// A line of text ready to draw: its picture, and the local size to draw it at, which is about
// the size the text is set at.
struct ShownLine {
    ImageRef image;
    Vec2 size;
};

// Text shown smaller than it is set (the pop-up numbers are set large and scaled down, and a
// window smaller than the canvas shows everything smaller) is rasterised at the size it lands
// on the output: a fraction of the pixels, and no coarser on screen. Text shown at its size or
// larger is rasterised as set.
ShownLine shown_line(DrawContext& ctx, std::string_view text, const FontStyle& font,
                     const Transform2D& xform);

// The width, in local units, that shown_line gives a line when it lands at `shrink` output
// pixels per local unit: hinting at a small size makes it a little wider or narrower than set.
double shown_width(TextCache& text, std::string_view line, const FontStyle& font, double shrink);

}  // namespace gleam
