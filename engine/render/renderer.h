#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/image.h"
#include "engine/math.h"

namespace gleam {

// The logical canvas every position in the game refers to.
inline constexpr double kCanvasWidth = 1080.0;
inline constexpr double kCanvasHeight = 1920.0;

enum class RenderTarget {
    Window,  // the visible window, scaled with letterboxing
    Canvas,  // an off-screen 1080 x 1920 picture, for screenshots
};

enum class Filter { Nearest, Linear };

// Where a draw lands on the output: the whole pixels it covers and the colour bytes it is drawn
// with.
struct Landing {
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
    uint8_t rgba[4] = {};
    // Whether a clip that cuts the draw leaves the rest of its pixels as they would be uncut
    // (a plain copy or fill does; a stretched picture samples differently once cut).
    bool exact_when_clipped = false;
    bool operator==(const Landing&) const = default;
};

// Window pixels on the canvas: pixel edge p lies at (p - offset) / scale.
struct PixelGrid {
    Vec2 offset;
    double scale = 1.0;
    Vec2 to_canvas(Vec2 pixel) const { return (pixel - offset) / scale; }
};

// What the engine asks of a drawing backend. Coordinates are logical canvas units; transforms
// map an item's local space onto the canvas. Images are uploaded once and cached by Image::id.
class Renderer {
  public:
    virtual ~Renderer() = default;

    virtual void begin_frame(RenderTarget target, Color clear) = 0;
    virtual void end_frame() = 0;

    // Draws the `src` region of `image` (image pixels) stretched over the local rectangle
    // `dst`, mapped through `xform`, tinted by `modulate` (alpha included).
    virtual void draw_image(const ImageRef& image, Rect2 src, Rect2 dst, const Transform2D& xform,
                            Color modulate, Filter filter) = 0;
    virtual void fill_rect(Rect2 rect, const Transform2D& xform, Color color) = 0;
    // A fill that lands wholly inside the solid fill drawn just before it (or inside one drawn
    // so in its turn), and so on one known colour: a renderer may write the blended colour
    // without blending pixel by pixel. The same pixels as fill_rect.
    virtual void fill_rect_on_solid(Rect2 rect, const Transform2D& xform, Color color) {
        fill_rect(rect, xform, color);
    }
    // A quad with one colour per corner (top-left, top-right, bottom-right, bottom-left).
    virtual void fill_gradient(Rect2 rect, const Transform2D& xform, const Color corners[4]) = 0;
    // Points already in canvas units.
    virtual void draw_polyline(const std::vector<Vec2>& points, double width, Color color) = 0;

    // Canvas-space clip rectangles nest; drawing outside the innermost is dropped.
    virtual void push_clip(Rect2 canvas_rect) = 0;
    virtual void pop_clip() = 0;

    // How many output pixels one canvas unit covers on `target`, at least where it is shown
    // smaller than the canvas (a window smaller than 1080 x 1920).
    virtual double pixels_per_unit(RenderTarget /*target*/) const { return 1.0; }

    // The pixels of the finished Canvas target (empty for the window).
    virtual Image read_canvas() = 0;

    // Counters for tests and benchmarks.
    virtual size_t draw_calls() const = 0;

    // A window frame's unchanging first part (the scenery under what moves) may be kept as a
    // picture of its own, drawn once and afterwards only copied. A renderer that cannot keep one
    // answers false, and the frame is drawn in full from begin_frame.
    //
    // Begins a window frame whose drawing up to end_layer() is kept.
    virtual bool begin_layer(Color /*clear*/) { return false; }
    // Puts the kept part on screen; drawing goes on over it as in any frame.
    virtual void end_layer() {}
    // Begins a window frame with the kept part already drawn. False when it was lost (a resize, a
    // lost device): the frame must then be drawn in full.
    virtual bool begin_frame_on_layer() { return false; }
    // Forgets the kept part, so the next frame is drawn in full.
    virtual void drop_layer() {}

    // A window frame's unchanging last part (panels over scenery that moves) may be kept as a
    // see-through picture of its own and laid over the frame, so that what changes under it is
    // all that is drawn.
    //
    // Drawing from begin_overlay() to end_overlay() goes into the kept see-through picture, not
    // into a frame; call them outside a frame. False when no such picture can be kept.
    virtual bool begin_overlay() { return false; }
    virtual bool end_overlay() { return false; }
    // Lays the kept see-through picture over the frame being drawn. False when it was lost (a
    // resize, a lost device): its part must then be drawn as it is.
    virtual bool draw_overlay() { return false; }
    virtual void drop_overlay() {}

    // Begins a window frame drawn over the last one shown, changing only the pixels inside
    // `canvas_area`: all drawing is clipped to it, and it is cleared first. False when the
    // window may not hold the last frame (a renderer that swaps buffers, a resize, a picture of
    // the canvas shown meanwhile): the frame must then be drawn another way.
    virtual bool begin_frame_over_last(Rect2 /*canvas_area*/, Color /*clear*/) { return false; }

    // The same as begin_frame on the window and begin_frame_over_last, for a frame whose first
    // draws paint every pixel of the canvas opaque (scenery that fills it), as rect_landing puts
    // the whole canvas: the canvas need not be cleared under them, only the bars beside it.
    virtual void begin_covered_frame(Color clear) { begin_frame(RenderTarget::Window, clear); }
    virtual bool begin_covered_frame_over_last(Rect2 canvas_area, Color clear) {
        return begin_frame_over_last(canvas_area, clear);
    }

    // A renderer that puts upright pictures and rectangles on whole window pixels tells where
    // each would land in a window frame. Two draws that land alike look alike, so a recording of
    // frames may take one for the other: a label bobbing by fractions of a pixel then costs no
    // redraw. Empty where the draw is placed with sub-pixel precision (the default).
    virtual std::optional<Landing> image_landing(const ImageRef& /*image*/, Rect2 /*src*/,
                                                 Rect2 /*dst*/, const Transform2D& /*xform*/,
                                                 Color /*modulate*/) const {
        return std::nullopt;
    }
    virtual std::optional<Landing> rect_landing(Rect2 /*rect*/, const Transform2D& /*xform*/,
                                                Color /*color*/) const {
        return std::nullopt;
    }
    // Where the window's pixel edges lie on the canvas, for a renderer whose clips keep exactly
    // the pixels between the edges they are put on: what lies beside a landing can then be
    // redrawn up to its edge and not a pixel into it.
    virtual std::optional<PixelGrid> window_pixel_grid() const { return std::nullopt; }
};

}  // namespace gleam
