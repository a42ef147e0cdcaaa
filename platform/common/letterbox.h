#pragma once

#include "engine/math.h"

namespace gleam {

// Where the logical canvas sits inside a window: as large as fits, aspect kept, centred, with
// black bars on the two sides that are left over. Pure arithmetic, so it is tested on its own.
struct Letterbox {
    double scale = 0.0;  // output pixels per canvas unit
    Vec2 offset;         // top-left corner of the canvas in output pixels

    // A window of zero or negative size (minimised on some systems) gets scale 0.
    static Letterbox fit(double output_width, double output_height);

    Vec2 to_output(Vec2 canvas_point) const { return offset + canvas_point * scale; }
    // Window points inside the bars map outside 0..1080 x 0..1920, so nothing on the canvas
    // is hit by a press there.
    Vec2 to_canvas(Vec2 output_point) const;
    Rect2 viewport() const;
};

}  // namespace gleam
