#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/renderer.h"
#include "platform/gl/gl_api.h"
#include "platform/gl/gl_batch.h"
#include "platform/gl/gl_program.h"
#include "platform/gl/gl_texture_cache.h"

namespace gleam {

// Draws with OpenGL ES 2.0 level calls only, so the same code serves WebGL, desktop GL and GL ES.
// Every draw becomes tinted triangles in output pixels, gathered into batches that break only
// where the texture, the blending or the clip changes. The Canvas target is a 1080 x 1920
// framebuffer of its own, shown letterboxed in the window when the frame ends and readable
// afterwards; the Window target draws into the default framebuffer, mapped through the
// letterbox. Blending matches SDL's "blend" mode (straight alpha), so pictures look the same as
// through SdlRenderer.
//
// A window frame is drawn into a framebuffer of the drawable's size that outlives the frame and
// is copied to the window at its end: the next frame may then redraw only what changed over it
// (begin_frame_over_last), whatever the swap did to the window's own buffers. With software GL a
// full frame of the game's layered scenery costs many times that copy. Upright pictures and
// rectangles are put on whole pixels as SDL's software renderer puts them, and say so
// (image_landing, rect_landing): two frames whose draws land alike are alike, and only what
// moved is drawn again.
//
// The platform owns the context and swaps buffers; it tells the drawable's size in pixels.
class GlRenderer final : public Renderer {
  public:
    // Needs the GL context current (and, on Windows, load_gl_functions done). Null with `error`
    // when the shaders or the canvas framebuffer cannot be made.
    static std::unique_ptr<GlRenderer> create(std::string& error,
                                              size_t texture_bytes = GlTextureCache::kDefaultBytes);
    ~GlRenderer() override;
    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;

    // The default framebuffer's size in pixels; before it is told, the window shows nothing.
    void set_drawable_size(int width, int height);

    void begin_frame(RenderTarget target, Color clear) override;
    bool begin_frame_over_last(Rect2 canvas_area, Color clear) override;
    void end_frame() override;
    void draw_image(const ImageRef& image, Rect2 src, Rect2 dst, const Transform2D& xform,
                    Color modulate, Filter filter) override;
    void fill_rect(Rect2 rect, const Transform2D& xform, Color color) override;
    void fill_gradient(Rect2 rect, const Transform2D& xform, const Color corners[4]) override;
    void draw_polyline(const std::vector<Vec2>& points, double width, Color color) override;
    void push_clip(Rect2 canvas_rect) override;
    void pop_clip() override;
    double pixels_per_unit(RenderTarget target) const override;
    std::optional<Landing> image_landing(const ImageRef& image, Rect2 src, Rect2 dst,
                                         const Transform2D& xform, Color modulate) const override;
    std::optional<Landing> rect_landing(Rect2 rect, const Transform2D& xform,
                                        Color color) const override;
    Image read_canvas() override;
    // What the default framebuffer holds now, at the drawable's size (tests and benchmarks).
    Image read_window();
    size_t draw_calls() const override { return draw_calls_; }

    // GL draw calls issued since the frame began: what batching saved against draw_calls().
    size_t gl_draws() const { return gl_draws_; }
    size_t cached_textures() const { return textures_.size(); }
    size_t texture_uploads() const { return textures_.uploads(); }
    size_t texture_bytes() const { return textures_.bytes(); }
    // begin_frame sweeps with the monotonic clock; tests call it with a time of their own.
    void sweep_textures(double now_seconds) { textures_.begin_frame(now_seconds); }

    // After the context was lost and a new one made current (a browser may take WebGL's away):
    // every GL object is made anew and pictures are uploaded again as they are drawn.
    bool restore_after_context_loss(std::string& error);

  private:
    enum class Blend { Normal, Add };
    struct Mapping {
        double scale = 1.0;  // output pixels per canvas unit
        Vec2 offset;
        Vec2 to_output(Vec2 p) const { return offset + p * scale; }
    };
    struct PixelRect {
        GLint x = 0;
        GLint y = 0;
        GLsizei w = 0;
        GLsizei h = 0;
        bool operator==(const PixelRect&) const = default;
    };

    explicit GlRenderer(size_t texture_bytes);
    bool make_gl_objects(std::string& error);
    void delete_gl_objects();
    // Program, buffers, attributes and blending as the renderer draws: set at every frame, since
    // the platform may have used the context in between.
    void bind_state(int output_width, int output_height);
    void set_blend(Blend blend);
    Mapping window_mapping() const;
    // The output rectangle of the canvas rectangle `r`, rounded as SDL rounds its clips.
    PixelRect output_pixels(Rect2 r) const;
    void set_scissor(const PixelRect& rect);
    void apply_clip();
    bool clipped_away() const;

    // Draws queued from now on use `texture` (0: whichever is bound, for untextured triangles)
    // with `blend`; the batch so far is drawn first if either differs.
    void use(GLuint texture, Blend blend);
    // Room for `vertices` more in the batch, drawing it first when full.
    void reserve(size_t vertices);
    void flush();
    void add_quad(const GlVertex v[4]);
    // `on_whole_pixels`: an upright fill, placed as SDL places its rectangle fills.
    void draw_quad(Rect2 rect, const Transform2D& xform, const Color corners[4],
                   bool on_whole_pixels);
    // Where an upright draw of `rect` lands in a window frame, on whole pixels as drawn there.
    std::optional<Landing> window_landing(Rect2 rect, const Transform2D& xform, Color color,
                                          bool at_least_one_pixel) const;
    // The finished canvas, letterboxed into the default framebuffer.
    void show_canvas();
    // The finished window frame, from the kept frame buffer into the default framebuffer.
    void show_window_frame();
    // The frame buffer window frames are drawn into, made or remade at the drawable's size; false
    // when it cannot be (frames then go straight to the window, each in full).
    bool window_frame_buffer();
    // Starts a window frame into the kept frame buffer (or the window's own): bookkeeping,
    // binding and mapping; clears nothing.
    void start_window_frame();
    // Copies the whole of `texture` (rows bottom-up, as a framebuffer holds them) unblended onto
    // the default framebuffer at `placed`, in the drawable's pixels from its top left.
    void copy_to_window(GLuint texture, Rect2 placed);

    GlProgram program_;
    GlBatch batch_;
    GlTextureCache textures_;
    GLuint white_texture_ = 0;
    GLuint canvas_texture_ = 0;
    GLuint canvas_framebuffer_ = 0;
    GLuint window_texture_ = 0;
    GLuint window_framebuffer_ = 0;
    int window_frame_width_ = 0;
    int window_frame_height_ = 0;
    bool into_window_frame_ = false;  // this window frame is drawn into the kept frame buffer
    bool window_frame_kept_ = false;  // the kept frame buffer holds the last window frame

    int drawable_width_ = 0;
    int drawable_height_ = 0;
    int output_width_ = 0;
    int output_height_ = 0;
    RenderTarget target_ = RenderTarget::Canvas;
    bool canvas_drawn_ = false;
    Mapping mapping_;
    Rect2 frame_clip_;
    std::vector<Rect2> clips_;  // each already cut by the one below it
    PixelRect scissor_;

    GLuint batch_texture_ = 0;
    Blend batch_blend_ = Blend::Normal;
    size_t draw_calls_ = 0;
    size_t gl_draws_ = 0;
};

}  // namespace gleam
