/*
 * Fits the fixed canvas, centred and undistorted, into an output of another size, and maps output
 * points back onto it.
 */
#include "platform/common/letterbox.h"

#include <algorithm>

#include "engine/render/renderer.h"

namespace gleam {

Letterbox Letterbox::fit(double output_width, double output_height) {
    if (output_width <= 0.0 || output_height <= 0.0) {
        return {};
    }
    Letterbox box;
    // The smaller ratio keeps the whole canvas visible; the other direction gets the bars.
    box.scale = std::min(output_width / kCanvasWidth, output_height / kCanvasHeight);
    box.offset = {(output_width - kCanvasWidth * box.scale) * 0.5,
                  (output_height - kCanvasHeight * box.scale) * 0.5};
    return box;
}

Vec2 Letterbox::to_canvas(Vec2 output_point) const {
    if (scale <= 0.0) {
        return {};
    }
    return (output_point - offset) / scale;
}

Rect2 Letterbox::viewport() const {
    return {offset, Vec2{kCanvasWidth, kCanvasHeight} * scale};
}

}  // namespace gleam
