#include "platform/sdl/sdl_renderer.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <iostream>
#include <numbers>

#include "engine/render/draw_rules.h"

namespace gleam {

namespace {

Uint8 to_byte(float v) {
    return static_cast<Uint8>(v <= 0.0f ? 0 : v >= 1.0f ? 255 : std::lround(v * 255.0f));
}

SDL_Color to_sdl(Color c) {
    return {to_byte(c.r), to_byte(c.g), to_byte(c.b), to_byte(c.a)};
}

double monotonic_now() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

SDL_FRect to_frect(Rect2 r) {
    return {static_cast<float>(r.position.x), static_cast<float>(r.position.y),
            static_cast<float>(r.size.x), static_cast<float>(r.size.y)};
}

bool is_software(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

// Neither rotated nor mirrored: such draws can take the renderer's rectangle paths, which the
// software renderer runs many times faster than its triangle rasteriser.

// Such draws are copied as rectangles rather than drawn as triangles.
bool takes_copy_path(Rect2 src, const Transform2D& xform, Color modulate) {
    return is_upright(xform) && !tint_brightens(modulate) && takes_whole_texels(src);
}

// Turned or mirrored but not skewed (the two axes stay square to each other): SDL's software
// renderer then turns the picture as a whole, several times faster than its triangle filler
// covers it.
bool takes_turned_copy_path(Rect2 src, Rect2 dst, const Transform2D& xform, Color modulate) {
    const double across = xform.x.x * xform.y.x + xform.x.y * xform.y.y;
    const double sizes = xform.x.length() * xform.y.length();
    return sizes > 0.0 && std::abs(across) <= 1e-9 * sizes && !tint_brightens(modulate) &&
           dst.size.x > 0.0 && dst.size.y > 0.0 && takes_whole_texels(src);
}

// The cache may hold a small picture enlarged; source rectangles are in its texels.
struct Texels {
    SDL_Rect from;
    int width = 0;
    int height = 0;
};
Texels texels_of(SDL_Texture* texture, const Image& image, Rect2 src) {
    Texels t{};
    SDL_QueryTexture(texture, nullptr, nullptr, &t.width, &t.height);
    const double kx = static_cast<double>(t.width) / image.width;
    const double ky = static_cast<double>(t.height) / image.height;
    t.from = {static_cast<int>(src.position.x * kx), static_cast<int>(src.position.y * ky),
              static_cast<int>(src.size.x * kx), static_cast<int>(src.size.y * ky)};
    return t;
}

bool draws_image(Rect2 src, Color modulate) {
    return src.size.x > 0.0 && src.size.y > 0.0 && modulate.a > 0.0f;
}

// The output rectangle of an upright draw, as it is handed to SDL.
SDL_FRect upright_area(const Letterbox& mapping, Rect2 rect, const Transform2D& xform) {
    Vec2 a = mapping.to_output(xform.apply(rect.position));
    Vec2 b = mapping.to_output(xform.apply(rect.end()));
    return {static_cast<float>(a.x), static_cast<float>(a.y), static_cast<float>(b.x - a.x),
            static_cast<float>(b.y - a.y)};
}

// SDL's software renderer truncates each figure of a copied or filled rectangle, and fills at
// least one pixel each way.
Landing software_landing(const SDL_FRect& area, SDL_Color c, bool at_least_one_pixel) {
    Landing landing{static_cast<int>(area.x),
                    static_cast<int>(area.y),
                    static_cast<int>(area.w),
                    static_cast<int>(area.h),
                    {c.r, c.g, c.b, c.a}};
    if (at_least_one_pixel) {
        landing.w = std::max(landing.w, 1);
        landing.h = std::max(landing.h, 1);
    }
    return landing;
}

constexpr Rect2 kWholeCanvas{{0.0, 0.0}, {kCanvasWidth, kCanvasHeight}};
constexpr int kQuadIndices[6] = {0, 1, 2, 0, 2, 3};
constexpr int kJoinSides = 8;
// What SDL's software renderer writes for one channel of a see-through fill over a solid pixel:
// the colour premultiplied by its alpha, and what lies beneath scaled by the rest, each cut to a
// whole byte. Over a solid pixel the result is solid.
uint8_t blended_over(uint8_t colour, uint8_t alpha, uint8_t under) {
    return static_cast<uint8_t>((255u - alpha) * under / 255u + colour * alpha / 255u);
}

// Whether the software renderer blends into `format` a byte per channel, as blended_over does.
bool blends_bytewise(uint32_t format) {
    return SDL_BYTESPERPIXEL(format) == 4 && SDL_PIXELLAYOUT(format) == SDL_PACKEDLAYOUT_8888;
}

// Pictures stretched over at least this many window pixels are kept at their drawn size.
constexpr int kPrescaledArea = 256 * 256;
// Smaller stretched text is kept at its drawn size too, from this many window pixels (a pop-up's
// number), where no clip cuts it.
constexpr int kKeptStretchArea = 64 * 64;

// What the window-sized pictures kept to save drawing may take together: the scenery's
// drawn-size copy, the overlay and the kept layer, 2 MB each in the default 540 x 960 window and
// 8 MB each at 1080 x 1920. The scenery's copy is always made (a clipped redraw relies on it);
// the overlay comes next, as without it panels over moving scenery are drawn again at every step
// (measured at 1080 x 1920: two to three times the idle CPU on the Main Menu and the Expedition
// screen); the layer last, which saved no time there.
constexpr size_t kKeptWindowPictureBytes = 18u << 20;

// Opaque pictures are copied without blending, unless this draw fades them.
class FadeBlend {
  public:
    FadeBlend(SDL_Texture* texture, Uint8 alpha) : texture_(texture) {
        SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
        SDL_GetTextureBlendMode(texture, &mode);
        switched_ = mode == SDL_BLENDMODE_NONE && alpha < 255;
        if (switched_) {
            SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        }
    }
    ~FadeBlend() {
        if (switched_) {
            SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_NONE);
        }
    }
    FadeBlend(const FadeBlend&) = delete;
    FadeBlend& operator=(const FadeBlend&) = delete;

  private:
    SDL_Texture* texture_;
    bool switched_ = false;
};

}  // namespace

std::unique_ptr<SdlRenderer> SdlRenderer::create(SDL_Renderer* renderer, std::string& error) {
    if (!SDL_RenderTargetSupported(renderer)) {
        error = "the renderer cannot draw into textures, which screenshots need";
        return nullptr;
    }
    return std::unique_ptr<SdlRenderer>(new SdlRenderer(renderer));
}

SdlRenderer::SdlRenderer(SDL_Renderer* renderer)
    : renderer_(renderer), software_(is_software(renderer)), textures_(renderer, software_) {}

SdlRenderer::~SdlRenderer() {
    textures_.clear();
    if (canvas_) {
        SDL_DestroyTexture(canvas_);
    }
    if (layer_) {
        SDL_DestroyTexture(layer_);
    }
    if (overlay_) {
        SDL_DestroyTexture(overlay_);
    }
}

void SdlRenderer::forget_textures() {
    textures_.clear();
    layer_kept_ = false;
    overlay_kept_ = false;
    window_holds_last_frame_ = false;
}

bool SdlRenderer::keeps_window_pictures(int w, int h, int count) {
    return static_cast<size_t>(count) * static_cast<size_t>(w) * static_cast<size_t>(h) * 4u <=
           kKeptWindowPictureBytes;
}

void SdlRenderer::frame_begins_for_textures() {
    textures_.sweep(monotonic_now());
    textures_.next_frame();
}

// Pictures in the window's own format are copied to it as plain rows.
uint32_t SdlRenderer::window_format() const {
    if (SDL_Window* window = SDL_RenderGetWindow(renderer_)) {
        Uint32 format = SDL_GetWindowPixelFormat(window);
        if (format != SDL_PIXELFORMAT_UNKNOWN) {
            return format;
        }
    }
    return SDL_PIXELFORMAT_ARGB8888;
}

SDL_Texture* SdlRenderer::layer() {
    int w = 0;
    int h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    if (layer_ && (w != layer_width_ || h != layer_height_)) {
        SDL_DestroyTexture(layer_);
        layer_ = nullptr;
        layer_kept_ = false;
    }
    if (!layer_ && w > 0 && h > 0 && keeps_window_pictures(w, h, 3)) {
        layer_ = SDL_CreateTexture(renderer_, window_format(), SDL_TEXTUREACCESS_TARGET, w, h);
        if (!layer_) {
            return nullptr;
        }
        SDL_SetTextureBlendMode(layer_, SDL_BLENDMODE_NONE);
        SDL_SetTextureScaleMode(layer_, SDL_ScaleModeNearest);
        layer_width_ = w;
        layer_height_ = h;
    }
    return layer_;
}

bool SdlRenderer::begin_layer(Color clear) {
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_Texture* kept = layer();
    if (!kept) {
        return false;
    }
    frame_begins_for_textures();
    start_window_frame();
    window_drawn();
    layer_kept_ = false;
    // Drawn with the window's letterbox mapping, so the layer is the window's picture.
    SDL_SetRenderTarget(renderer_, kept);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    clear_around_canvas(clear, CanvasClear::Whole);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    apply_clip();
    return true;
}

void SdlRenderer::end_layer() {
    SDL_SetRenderTarget(renderer_, nullptr);
    layer_kept_ = true;
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_RenderCopy(renderer_, layer_, nullptr, nullptr);
    apply_clip();
}

bool SdlRenderer::begin_frame_on_layer() {
    SDL_SetRenderTarget(renderer_, nullptr);
    if (!layer_kept_ || !layer()) {
        return false;
    }
    frame_begins_for_textures();
    start_window_frame();
    window_drawn();
    SDL_RenderCopy(renderer_, layer_, nullptr, nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    apply_clip();
    return true;
}

// Drawn over transparent black with the usual blending, the overlay ends up holding each pixel's
// colour already multiplied by its coverage, which is what laying it over a frame needs. SDL can
// only blend pictures whose colour is not multiplied, so the colour is divided out once here.
bool SdlRenderer::begin_overlay() {
    SDL_SetRenderTarget(renderer_, nullptr);
    int w = 0;
    int h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    overlay_kept_ = false;
    if (overlay_ && (w != overlay_width_ || h != overlay_height_)) {
        SDL_DestroyTexture(overlay_);
        overlay_ = nullptr;
    }
    if (w <= 0 || h <= 0 || !keeps_window_pictures(w, h, 2)) {
        return false;
    }
    if (!overlay_) {
        overlay_ =
            SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
        if (!overlay_) {
            return false;
        }
        SDL_SetTextureBlendMode(overlay_, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(overlay_, SDL_ScaleModeNearest);
        overlay_width_ = w;
        overlay_height_ = h;
    }
    frame_begins_for_textures();
    start_window_frame();
    SDL_SetRenderTarget(renderer_, overlay_);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
    SDL_RenderClear(renderer_);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    apply_clip();
    return true;
}

// A band of rows at a time, so dividing costs no second window-sized picture.
bool SdlRenderer::end_overlay() {
    if (SDL_GetRenderTarget(renderer_) != overlay_ || !overlay_) {
        return false;
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
    constexpr int kBandRows = 32;
    std::vector<Uint32> band(static_cast<size_t>(overlay_width_) * kBandRows);
    const int pitch = overlay_width_ * 4;
    bool read = true;
    int x0 = overlay_width_;
    int y0 = overlay_height_;
    int x1 = 0;
    int y1 = 0;
    for (int y = 0; read && y < overlay_height_; y += kBandRows) {
        SDL_Rect rows{0, y, overlay_width_, std::min(kBandRows, overlay_height_ - y)};
        read = SDL_RenderReadPixels(renderer_, &rows, SDL_PIXELFORMAT_ARGB8888, band.data(),
                                    pitch) == 0;
        for (size_t i = 0; read && i < static_cast<size_t>(rows.w) * rows.h; ++i) {
            Uint32 p = band[i];
            Uint32 a = p >> 24;
            if (a == 0) {
                continue;
            }
            const int x = static_cast<int>(i % static_cast<size_t>(rows.w));
            const int row = y + static_cast<int>(i / static_cast<size_t>(rows.w));
            x0 = std::min(x0, x);
            x1 = std::max(x1, x + 1);
            y0 = std::min(y0, row);
            y1 = std::max(y1, row + 1);
            if (a == 255) {
                continue;
            }
            auto divide = [a](Uint32 c) { return std::min<Uint32>(255, (c * 255 + a / 2) / a); };
            band[i] = (a << 24) | (divide((p >> 16) & 0xff) << 16) |
                      (divide((p >> 8) & 0xff) << 8) | divide(p & 0xff);
        }
        read = read && SDL_UpdateTexture(overlay_, &rows, band.data(), pitch) == 0;
    }
    SDL_SetRenderTarget(renderer_, nullptr);
    overlay_used_ = {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
    overlay_kept_ = read;
    return read;
}

// Only the part the overlay's drawing reached is laid: the rest of it is see-through.
bool SdlRenderer::draw_overlay() {
    int w = 0;
    int h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    if (!overlay_kept_ || w != overlay_width_ || h != overlay_height_) {
        return false;
    }
    if (overlay_used_.w > 0 && overlay_used_.h > 0) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        const SDL_Rect used{overlay_used_.x, overlay_used_.y, overlay_used_.w, overlay_used_.h};
        SDL_RenderCopy(renderer_, overlay_, &used, &used);
        apply_clip();
    }
    ++draw_calls_;
    return true;
}

void SdlRenderer::window_drawn() {
    window_holds_last_frame_ = true;
    SDL_GetRendererOutputSize(renderer_, &last_frame_width_, &last_frame_height_);
}

bool SdlRenderer::begin_frame_over_last(Rect2 canvas_area, Color clear) {
    return begin_over_last(canvas_area, clear, CanvasClear::Whole);
}

bool SdlRenderer::begin_covered_frame_over_last(Rect2 canvas_area, Color clear) {
    return begin_over_last(canvas_area, clear, CanvasClear::EdgesOnly);
}

bool SdlRenderer::begin_over_last(Rect2 canvas_area, Color clear, CanvasClear canvas_clear) {
    SDL_SetRenderTarget(renderer_, nullptr);
    int w = 0;
    int h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    if (!software_ || !window_holds_last_frame_ || w != last_frame_width_ ||
        h != last_frame_height_) {
        return false;
    }
    // The rest of the window still shows the pictures the last frames drew: their drawn-size
    // copies stay, as if this were part of the frame that drew them, rather than being made
    // again and again as the areas of frames like this take them in and leave them out.
    textures_.sweep(monotonic_now());
    textures_.next_pass();
    start_window_frame();
    frame_clip_ = overlap_of(kWholeCanvas, canvas_area);
    apply_clip();
    // Cleared as a whole frame is, bars and canvas alike, within the redrawn area.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    clear_around_canvas(clear, canvas_clear);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    return true;
}

void SdlRenderer::start_window_frame() {
    target_ = RenderTarget::Window;
    draw_calls_ = 0;
    clips_.clear();
    frame_clip_ = kWholeCanvas;
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_RenderSetClipRect(renderer_, nullptr);
    int w = 0;
    int h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    mapping_ = Letterbox::fit(w, h);
}

// The full-size canvas (8 MB) is only made when a screenshot first asks for it.
SDL_Texture* SdlRenderer::canvas() {
    if (!canvas_) {
        canvas_ =
            SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET,
                              static_cast<int>(kCanvasWidth), static_cast<int>(kCanvasHeight));
        if (!canvas_) {
            std::cerr << "Could not create the 1080x1920 canvas: " << SDL_GetError() << '\n';
            return nullptr;
        }
        SDL_SetTextureBlendMode(canvas_, SDL_BLENDMODE_NONE);
        SDL_SetTextureScaleMode(canvas_, SDL_ScaleModeLinear);
    }
    return canvas_;
}

void SdlRenderer::begin_frame(RenderTarget target, Color clear) {
    begin(target, clear, CanvasClear::Whole);
}

void SdlRenderer::begin_covered_frame(Color clear) {
    begin(RenderTarget::Window, clear, CanvasClear::EdgesOnly);
}

void SdlRenderer::begin(RenderTarget target, Color clear, CanvasClear canvas_clear) {
    frame_begins_for_textures();
    target_ = target;
    draw_calls_ = 0;
    clips_.clear();
    frame_clip_ = kWholeCanvas;
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_Color c = to_sdl(clear);
    if (target == RenderTarget::Canvas && !canvas()) {
        target_ = target = RenderTarget::Window;
    }
    if (target == RenderTarget::Canvas) {
        SDL_SetRenderTarget(renderer_, canvas_);
        mapping_ = Letterbox{1.0, {}};
        SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
        SDL_RenderClear(renderer_);
    } else {
        start_window_frame();
        window_drawn();
        clear_around_canvas(clear, canvas_clear);
    }
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    apply_clip();
}

void SdlRenderer::clear_around_canvas(Color clear, CanvasClear canvas_clear) {
    const SDL_FRect area = to_frect(mapping_.viewport());
    const Landing v = software_landing(area, {}, true);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    if (software_) {
        // The canvas's fill below covers its truncated pixels: only the bars beside them are
        // cleared, rather than the whole window twice over.
        int w = 0;
        int h = 0;
        SDL_GetRendererOutputSize(renderer_, &w, &h);
        const SDL_Rect bars[4] = {{0, 0, w, v.y},
                                  {0, v.y + v.h, w, h - v.y - v.h},
                                  {0, 0, v.x, h},
                                  {v.x + v.w, 0, w - v.x - v.w, h}};
        for (const SDL_Rect& bar : bars) {
            if (bar.w > 0 && bar.h > 0) {
                SDL_RenderFillRect(renderer_, &bar);
            }
        }
    } else {
        SDL_RenderClear(renderer_);
    }
    const SDL_Color c = to_sdl(clear);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    if (canvas_clear == CanvasClear::Whole || !software_) {
        SDL_RenderFillRectF(renderer_, &area);
        return;
    }
    const SDL_Rect edges[4] = {{v.x, v.y, v.w, 1},
                               {v.x, v.y + v.h - 1, v.w, 1},
                               {v.x, v.y, 1, v.h},
                               {v.x + v.w - 1, v.y, 1, v.h}};
    SDL_RenderFillRects(renderer_, edges, 4);
}

void SdlRenderer::end_frame() {
    canvas_drawn_ = target_ == RenderTarget::Canvas;
    if (!canvas_drawn_) {
        return;
    }
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_RenderSetClipRect(renderer_, nullptr);
    window_holds_last_frame_ = false;
    int w = 0;
    int h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    SDL_FRect area = to_frect(Letterbox::fit(w, h).viewport());
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    SDL_RenderCopyF(renderer_, canvas_, nullptr, &area);
}

Image SdlRenderer::read_canvas() {
    if (!canvas_drawn_) {
        return {};
    }
    Image image(static_cast<int>(kCanvasWidth), static_cast<int>(kCanvasHeight));
    SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
    SDL_SetRenderTarget(renderer_, canvas_);
    int failed = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, image.rgba.data(),
                                      image.width * 4);
    SDL_SetRenderTarget(renderer_, previous);
    if (failed != 0) {
        return {};
    }
    return image;
}

Image SdlRenderer::read_window() {
    SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
    SDL_SetRenderTarget(renderer_, nullptr);
    int w = 0;
    int h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    Image image(w, h);
    int failed = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, image.rgba.data(),
                                      image.width * 4);
    SDL_SetRenderTarget(renderer_, previous);
    return failed != 0 ? Image{} : image;
}

void SdlRenderer::push_clip(Rect2 canvas_rect) {
    clips_.push_back(overlap_of(clips_.empty() ? frame_clip_ : clips_.back(), canvas_rect));
    apply_clip();
}

void SdlRenderer::pop_clip() {
    if (!clips_.empty()) {
        clips_.pop_back();
        apply_clip();
    }
}

// The window is always clipped to the canvas area, so nothing spills into the bars.
void SdlRenderer::apply_clip() {
    if (clips_.empty() && target_ == RenderTarget::Canvas) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    const SDL_Rect pixels = clip_pixels();
    SDL_RenderSetClipRect(renderer_, &pixels);
}

SDL_Rect SdlRenderer::clip_pixels() const {
    Rect2 r = clips_.empty() ? frame_clip_ : clips_.back();
    Vec2 lo = mapping_.to_output(r.position);
    Vec2 hi = mapping_.to_output(r.end());
    auto x0 = static_cast<int>(std::lround(lo.x));
    auto y0 = static_cast<int>(std::lround(lo.y));
    return {x0, y0, std::max(0, static_cast<int>(std::lround(hi.x)) - x0),
            std::max(0, static_cast<int>(std::lround(hi.y)) - y0)};
}

bool SdlRenderer::inside_clip(const Landing& at) const {
    const SDL_Rect clip = clip_pixels();
    return at.x >= clip.x && at.y >= clip.y && at.x + at.w <= clip.x + clip.w &&
           at.y + at.h <= clip.y + clip.h;
}

bool SdlRenderer::clipped_away() const {
    const Rect2& r = clips_.empty() ? frame_clip_ : clips_.back();
    return r.size.x <= 0.0 || r.size.y <= 0.0;
}

void SdlRenderer::emit(SDL_Texture* texture, const SDL_Vertex* vertices, int vertex_count,
                       const int* indices, int index_count) {
    SDL_RenderGeometry(renderer_, texture, vertices, vertex_count, indices, index_count);
    ++draw_calls_;
}

void SdlRenderer::draw_image(const ImageRef& image, Rect2 src, Rect2 dst, const Transform2D& xform,
                             Color modulate, Filter filter) {
    if (clipped_away()) {
        return;
    }
    if (!draws_image(src, modulate)) {
        return;
    }
    SDL_Texture* texture = textures_.texture_for(image, filter);
    if (!texture) {
        return;
    }
    double iw = image->width;
    double ih = image->height;
    if (takes_copy_path(src, xform, modulate)) {
        copy_upright(texture, image, src, dst, xform, modulate);
        return;
    }
    // Screenshots keep the triangle filler, so that pictures of the canvas stay comparable pixel
    // for pixel from one version of the game to the next; the window takes the faster turn.
    if (software_ && target_ == RenderTarget::Window &&
        takes_turned_copy_path(src, dst, xform, modulate)) {
        copy_turned(texture, image, src, dst, xform, modulate);
        return;
    }
    const Vec2 local[4] = {
        dst.position, {dst.end().x, dst.position.y}, dst.end(), {dst.position.x, dst.end().y}};
    const Vec2 uv[4] = {
        src.position, {src.end().x, src.position.y}, src.end(), {src.position.x, src.end().y}};
    SDL_Vertex v[4];
    SDL_Color base = to_sdl(modulate);
    FadeBlend blend(texture, base.a);
    for (int i = 0; i < 4; ++i) {
        Vec2 p = mapping_.to_output(xform.apply(local[i]));
        v[i].position = {static_cast<float>(p.x), static_cast<float>(p.y)};
        v[i].color = base;
        v[i].tex_coord = {static_cast<float>(uv[i].x / iw), static_cast<float>(uv[i].y / ih)};
    }
    emit(texture, v, 4, kQuadIndices, 6);
    if (tint_brightens(modulate)) {
        SDL_Color extra = to_sdl(tint_excess(modulate));
        for (SDL_Vertex& vertex : v) {
            vertex.color = extra;
        }
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_ADD);
        SDL_RenderGeometry(renderer_, texture, v, 4, kQuadIndices, 6);
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    }
}

void SdlRenderer::copy_upright(SDL_Texture* texture, const ImageRef& image_ref, Rect2 src,
                               Rect2 dst, const Transform2D& xform, Color modulate) {
    const Image& image = *image_ref;
    const Texels texels = texels_of(texture, image, src);
    SDL_Rect from = texels.from;
    SDL_FRect to = upright_area(mapping_, dst, xform);
    const Landing at = software_landing(to, {}, false);
    if (target_ == RenderTarget::Window && (at.w != from.w || at.h != from.h)) {
        SDL_Texture* scaled = nullptr;
        if (at.w * at.h >= kPrescaledArea) {
            scaled = textures_.scaled_for(image_ref, from, at.w, at.h, window_format());
        } else if (at.w * at.h >= kKeptStretchArea && inside_clip(at)) {
            scaled = textures_.stretched_for(image_ref, from, at.w, at.h);
        }
        if (scaled) {
            // Making it switched the render target, which forgets the clip.
            apply_clip();
            texture = scaled;
            from = {0, 0, at.w, at.h};
        }
    }
    SDL_Color c = to_sdl(modulate);
    SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(texture, c.a);
    FadeBlend blend(texture, c.a);
    SDL_RenderCopyF(renderer_, texture, &from, &to);
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
    ++draw_calls_;
}

void SdlRenderer::copy_turned(SDL_Texture* texture, const ImageRef& image, Rect2 src, Rect2 dst,
                              const Transform2D& xform, Color modulate) {
    const Texels texels = texels_of(texture, *image, src);
    SDL_Rect from = texels.from;
    if (from.x != 0 || from.y != 0 || from.w != texels.width || from.h != texels.height) {
        if (SDL_Texture* part = textures_.part_for(image, from)) {
            // Making it switched the render target, which forgets the clip.
            apply_clip();
            texture = part;
            from = {0, 0, from.w, from.h};
        }
    }
    // The transform is a turn of the scaled picture; a mirrored one turns the picture upside
    // down first.
    const Vec2 centre = mapping_.to_output(xform.apply(dst.position + dst.size * 0.5));
    const double w = dst.size.x * xform.x.length() * mapping_.scale;
    const double h = dst.size.y * xform.y.length() * mapping_.scale;
    const SDL_FRect to{static_cast<float>(centre.x - w / 2), static_cast<float>(centre.y - h / 2),
                       static_cast<float>(w), static_cast<float>(h)};
    const double degrees = std::atan2(xform.x.y, xform.x.x) * 180.0 / std::numbers::pi;
    const bool mirrored = xform.x.x * xform.y.y - xform.x.y * xform.y.x < 0.0;
    SDL_Color c = to_sdl(modulate);
    SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(texture, c.a);
    // Turned, even an opaque picture leaves corners of its square uncovered.
    SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
    SDL_GetTextureBlendMode(texture, &mode);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_RenderCopyExF(renderer_, texture, &from, &to, degrees, nullptr,
                      mirrored ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE);
    SDL_SetTextureBlendMode(texture, mode);
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
    ++draw_calls_;
}

void SdlRenderer::draw_quad(Rect2 rect, const Transform2D& xform, const Color corners[4]) {
    if (clipped_away()) {
        return;
    }
    const Vec2 local[4] = {rect.position,
                           {rect.end().x, rect.position.y},
                           rect.end(),
                           {rect.position.x, rect.end().y}};
    SDL_Vertex v[4];
    for (int i = 0; i < 4; ++i) {
        Vec2 p = mapping_.to_output(xform.apply(local[i]));
        v[i].position = {static_cast<float>(p.x), static_cast<float>(p.y)};
        v[i].color = to_sdl(corners[i]);
        v[i].tex_coord = {0.0f, 0.0f};
    }
    emit(nullptr, v, 4, kQuadIndices, 6);
}

void SdlRenderer::fill_rect(Rect2 rect, const Transform2D& xform, Color color) {
    if (color.a <= 0.0f) {
        return;
    }
    if (is_upright(xform) && !clipped_away()) {
        fill_upright(upright_area(mapping_, rect, xform), to_sdl(color));
        return;
    }
    const Color corners[4] = {color, color, color, color};
    draw_quad(rect, xform, corners);
}

void SdlRenderer::fill_rect_on_solid(Rect2 rect, const Transform2D& xform, Color color) {
    if (color.a <= 0.0f) {
        return;
    }
    if (!software_ || !is_upright(xform) || clipped_away() || !blends_bytewise(window_format())) {
        fill_rect(rect, xform, color);
        return;
    }
    const SDL_Color c = to_sdl(color);
    fill_upright(upright_area(mapping_, rect, xform),
                 {blended_over(c.r, c.a, last_solid_[0]), blended_over(c.g, c.a, last_solid_[1]),
                  blended_over(c.b, c.a, last_solid_[2]), 255});
}

void SdlRenderer::fill_upright(const SDL_FRect& area, const SDL_Color& c) {
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    // SDL blends every pixel of a fill in blend mode, even an opaque one, to the same bytes its
    // plain fill writes several times faster.
    const bool solid = c.a == 255;
    if (solid) {
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    }
    SDL_RenderFillRectF(renderer_, &area);
    if (solid) {
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
        last_solid_[0] = c.r;
        last_solid_[1] = c.g;
        last_solid_[2] = c.b;
    }
    ++draw_calls_;
}

double SdlRenderer::pixels_per_unit(RenderTarget target) const {
    return target == RenderTarget::Window ? window_mapping().scale : 1.0;
}

Letterbox SdlRenderer::window_mapping() const {
    if (SDL_GetRenderTarget(renderer_) != nullptr) {
        return mapping_;  // in the middle of a frame on a texture: the frame's own mapping
    }
    int w = 0;
    int h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return Letterbox::fit(w, h);
}

std::optional<Landing> SdlRenderer::image_landing(const ImageRef& image, Rect2 src, Rect2 dst,
                                                  const Transform2D& xform, Color modulate) const {
    if (!software_ || !draws_image(src, modulate) || !takes_copy_path(src, xform, modulate)) {
        return std::nullopt;
    }
    Landing at =
        software_landing(upright_area(window_mapping(), dst, xform), to_sdl(modulate), false);
    at.exact_when_clipped = copies_exactly(image, src, at);
    return at;
}

bool SdlRenderer::copies_exactly(const ImageRef& image, Rect2 src, const Landing& at) const {
    bool opaque = false;
    auto size = textures_.texture_size(image, opaque);
    if (!size) {
        return false;
    }
    // The texture may hold the picture enlarged; the copy reads source rectangles in its texels.
    double kx = static_cast<double>(size->first) / image->width;
    double ky = static_cast<double>(size->second) / image->height;
    if (static_cast<int>(src.size.x * kx) == at.w && static_cast<int>(src.size.y * ky) == at.h) {
        return true;
    }
    return at.w * at.h >= kPrescaledArea && textures_.keeps_scaled(image);
}

std::optional<Landing> SdlRenderer::rect_landing(Rect2 rect, const Transform2D& xform,
                                                 Color color) const {
    if (!software_ || color.a <= 0.0f || !is_upright(xform)) {
        return std::nullopt;
    }
    Landing at = software_landing(upright_area(window_mapping(), rect, xform), to_sdl(color), true);
    at.exact_when_clipped = true;
    return at;
}

// apply_clip rounds a clip's edges to the nearest pixel: an edge put on a pixel's edge stays
// there.
std::optional<PixelGrid> SdlRenderer::window_pixel_grid() const {
    const Letterbox mapping = window_mapping();
    if (!software_ || mapping.scale <= 0.0) {
        return std::nullopt;
    }
    return PixelGrid{mapping.offset, mapping.scale};
}

void SdlRenderer::fill_gradient(Rect2 rect, const Transform2D& xform, const Color corners[4]) {
    draw_quad(rect, xform, corners);
}

// One quad per segment and a small octagon on every inner point, all in one geometry call.
void SdlRenderer::draw_polyline(const std::vector<Vec2>& points, double width, Color color) {
    if (points.size() < 2 || width <= 0.0 || color.a <= 0.0f) {
        return;
    }
    if (clipped_away()) {
        return;
    }
    vertices_.clear();
    indices_.clear();
    SDL_Color c = to_sdl(color);
    auto add_vertex = [&](Vec2 canvas_point) {
        Vec2 p = mapping_.to_output(canvas_point);
        vertices_.push_back({{static_cast<float>(p.x), static_cast<float>(p.y)}, c, {0.0f, 0.0f}});
        return static_cast<int>(vertices_.size()) - 1;
    };
    double half = width * 0.5;
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        Vec2 a = points[i];
        Vec2 b = points[i + 1];
        Vec2 dir = (b - a).normalized();
        if (dir == Vec2{}) {
            continue;
        }
        Vec2 n{-dir.y * half, dir.x * half};
        int first = add_vertex(a + n);
        add_vertex(b + n);
        add_vertex(b - n);
        add_vertex(a - n);
        for (int k : kQuadIndices) {
            indices_.push_back(first + k);
        }
    }
    for (size_t i = 1; i + 1 < points.size(); ++i) {
        int centre = add_vertex(points[i]);
        for (int s = 0; s < kJoinSides; ++s) {
            double angle = 2.0 * std::numbers::pi * s / kJoinSides;
            add_vertex(points[i] + Vec2{std::cos(angle), std::sin(angle)} * half);
        }
        for (int s = 0; s < kJoinSides; ++s) {
            indices_.push_back(centre);
            indices_.push_back(centre + 1 + s);
            indices_.push_back(centre + 1 + (s + 1) % kJoinSides);
        }
    }
    if (!indices_.empty()) {
        emit(nullptr, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
             static_cast<int>(indices_.size()));
    }
}

}  // namespace gleam
