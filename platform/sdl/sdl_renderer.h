#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/renderer.h"
#include "platform/common/letterbox.h"
#include "platform/sdl/texture_cache.h"

struct SDL_Color;
struct SDL_FRect;
struct SDL_Rect;
struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Vertex;

namespace gleam {

// Draws through SDL_RenderGeometry, so every item may carry any affine transform and per-corner
// colours. The Canvas target is a 1080 x 1920 render texture that is shown letterboxed in the
// window when the frame ends and can be read back; the Window target draws straight into the
// window, mapped through the letterbox.
class SdlRenderer final : public Renderer {
  public:
    // Null (with `error`) when the canvas texture cannot be made. Does not own `renderer`.
    static std::unique_ptr<SdlRenderer> create(SDL_Renderer* renderer, std::string& error);
    ~SdlRenderer() override;
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    void begin_frame(RenderTarget target, Color clear) override;
    void end_frame() override;
    void draw_image(const ImageRef& image, Rect2 src, Rect2 dst, const Transform2D& xform,
                    Color modulate, Filter filter) override;
    void fill_rect(Rect2 rect, const Transform2D& xform, Color color) override;
    void fill_rect_on_solid(Rect2 rect, const Transform2D& xform, Color color) override;
    void fill_gradient(Rect2 rect, const Transform2D& xform, const Color corners[4]) override;
    void draw_polyline(const std::vector<Vec2>& points, double width, Color color) override;
    void push_clip(Rect2 canvas_rect) override;
    void pop_clip() override;
    Image read_canvas() override;
    double pixels_per_unit(RenderTarget target) const override;
    // What the window shows now, at its own size (tests and benchmarks).
    Image read_window();
    size_t draw_calls() const override { return draw_calls_; }
    bool begin_layer(Color clear) override;
    void end_layer() override;
    bool begin_frame_on_layer() override;
    void drop_layer() override { layer_kept_ = false; }
    bool begin_overlay() override;
    bool end_overlay() override;
    bool draw_overlay() override;
    void drop_overlay() override { overlay_kept_ = false; }
    std::optional<Landing> image_landing(const ImageRef& image, Rect2 src, Rect2 dst,
                                         const Transform2D& xform, Color modulate) const override;
    bool begin_frame_over_last(Rect2 canvas_area, Color clear) override;
    void begin_covered_frame(Color clear) override;
    bool begin_covered_frame_over_last(Rect2 canvas_area, Color clear) override;
    std::optional<Landing> rect_landing(Rect2 rect, const Transform2D& xform,
                                        Color color) const override;
    std::optional<PixelGrid> window_pixel_grid() const override;

    // begin_frame sweeps with the monotonic clock; tests call it with a time of their own.
    void sweep_textures(double now_seconds) { textures_.sweep(now_seconds); }
    size_t cached_textures() const { return textures_.size(); }
    size_t texture_uploads() const { return textures_.uploads(); }
    size_t scaled_copies() const { return textures_.scaled_copies(); }
    // After the graphics device lost its textures.
    void forget_textures();

  private:
    explicit SdlRenderer(SDL_Renderer* renderer);
    SDL_Texture* canvas();
    void frame_begins_for_textures();
    // Window-sized, made again when the window's size changes; null when it cannot be made.
    SDL_Texture* layer();
    // Whether `count` pictures of w x h window pixels fit in what the kept ones may take.
    static bool keeps_window_pictures(int w, int h, int count);
    // How much of the canvas a window frame's clear paints: all of it, or only its outermost
    // pixels when the frame's first draws cover it.
    enum class CanvasClear { Whole, EdgesOnly };
    void begin(RenderTarget target, Color clear, CanvasClear canvas_clear);
    bool begin_over_last(Rect2 canvas_area, Color clear, CanvasClear canvas_clear);
    void start_window_frame();
    // Black bars beside the canvas, and the canvas in `clear`, in the current target. The edges
    // are cleared even under draws that cover the canvas: the frame's clip rounds the canvas's
    // edges where a fill truncates them, so such a draw may leave a row or column of them out.
    void clear_around_canvas(Color clear, CanvasClear canvas_clear);
    // A window frame begins: the window will hold it, at today's size.
    void window_drawn();
    // Whether `image` drawn from `src` onto `at` is copied texel for texel (or from its kept
    // drawn-size copy), so that any clip leaves the rest of it exact.
    bool copies_exactly(const ImageRef& image, Rect2 src, const Landing& at) const;

    // The mapping a window frame drawn now would use.
    Letterbox window_mapping() const;
    void apply_clip();
    // The window pixels the current clip keeps; whether a draw that lands on `at` keeps all.
    SDL_Rect clip_pixels() const;
    bool inside_clip(const Landing& at) const;
    bool clipped_away() const;
    void copy_upright(SDL_Texture* texture, const ImageRef& image, Rect2 src, Rect2 dst,
                      const Transform2D& xform, Color modulate);
    uint32_t window_format() const;
    void copy_turned(SDL_Texture* texture, const ImageRef& image, Rect2 src, Rect2 dst,
                     const Transform2D& xform, Color modulate);
    void draw_quad(Rect2 rect, const Transform2D& xform, const Color corners[4]);
    void fill_upright(const SDL_FRect& area, const SDL_Color& color);
    void emit(SDL_Texture* texture, const SDL_Vertex* vertices, int vertex_count,
              const int* indices, int index_count);

    SDL_Renderer* renderer_;
    bool software_;
    SDL_Texture* canvas_ = nullptr;
    SDL_Texture* layer_ = nullptr;
    int layer_width_ = 0;
    int layer_height_ = 0;
    bool layer_kept_ = false;
    SDL_Texture* overlay_ = nullptr;  // drawn into, then laid over frames
    int overlay_width_ = 0;
    int overlay_height_ = 0;
    bool overlay_kept_ = false;
    // The window pixels the overlay's drawing reached.
    struct PixelArea {
        int x = 0;
        int y = 0;
        int w = 0;
        int h = 0;
    };
    PixelArea overlay_used_;
    // Whether the window holds the last window frame, at the size it was drawn.
    bool window_holds_last_frame_ = false;
    int last_frame_width_ = 0;
    int last_frame_height_ = 0;
    Rect2 frame_clip_;  // in canvas units: the whole canvas, or what a frame over the last redraws
    TextureCache textures_;
    RenderTarget target_ = RenderTarget::Canvas;
    bool canvas_drawn_ = false;
    Letterbox mapping_;
    std::vector<Rect2> clips_;  // each already cut by the one below it
    size_t draw_calls_ = 0;
    // The colour of the last solid fill, which fill_rect_on_solid lands on.
    uint8_t last_solid_[3] = {0, 0, 0};
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
};

}  // namespace gleam
