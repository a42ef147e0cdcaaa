/*
 * Draws pictures, fills and lines with OpenGL by turning them into output-pixel vertices gathered
 * in one batch, which is flushed when the texture, blend mode or scissor changes, when it is full,
 * and at the end of the frame. Beginning a frame sets the GL state and the mapping from canvas
 * units to pixels, which the draw and clip calls then rely on until end_frame. Canvas frames go to
 * a fixed-size texture that is scaled into the window; window frames are drawn at window size,
 * into a kept texture where one can be made, and copied across.
 */
#include "platform/gl/gl_renderer.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <numbers>

#include "engine/render/draw_rules.h"

namespace gleam {

namespace {

constexpr int kCanvasPixelsWide = static_cast<int>(kCanvasWidth);
constexpr int kCanvasPixelsHigh = static_cast<int>(kCanvasHeight);
constexpr Rect2 kWholeCanvas{{0.0, 0.0}, {kCanvasWidth, kCanvasHeight}};
// Follows the corner order of corners_of, clockwise from the top left, and splits the quad along
// the diagonal from corner 0 to corner 2.
constexpr uint16_t kQuadIndices[6] = {0, 1, 2, 0, 2, 3};
constexpr int kJoinSides = 8;

// As SDL turns a colour into the bytes it draws with.
uint8_t to_byte(float v) {
    // Channels are clamped before rounding: 0.5 gives lround(127.5) = 128 and 1.7 gives 255.
    return static_cast<uint8_t>(v <= 0.0f ? 0 : v >= 1.0f ? 255 : std::lround(v * 255.0f));
}

void set_colour(GlVertex& v, Color c) {
    v.rgba[0] = to_byte(c.r);
    v.rgba[1] = to_byte(c.g);
    v.rgba[2] = to_byte(c.b);
    v.rgba[3] = to_byte(c.a);
}

double monotonic_now() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

// SDL's software renderer copies and fills upright rectangles on whole pixels, each figure of the
// output rectangle cut to a whole number (a fill covering at least one pixel each way). Doing the
// same keeps labels where SDL puts them, and a picture drawn at its own size crisp rather than
// smeared across pixel boundaries by the linear filter.
Rect2 whole_pixels(Vec2 a, Vec2 b, bool at_least_one) {
    // From (10.7, 5.2) to (13.9, 5.6) the size is cut from 3.2 by 0.4 to 3 by 0, or 3 by 1 with
    // at_least_one, and the position becomes (10, 5). The size is taken from the uncut corners,
    // not from the cut ones.
    double w = std::trunc(b.x - a.x);
    double h = std::trunc(b.y - a.y);
    if (at_least_one) {
        w = std::max(w, 1.0);
        h = std::max(h, 1.0);
    }
    return {{std::trunc(a.x), std::trunc(a.y)}, {w, h}};
}

void corners_of(Rect2 r, Vec2 out[4]) {
    out[0] = r.position;
    out[1] = {r.end().x, r.position.y};
    out[2] = r.end();
    out[3] = {r.position.x, r.end().y};
}

// Leaves the new texture bound, which window_frame_buffer relies on when it changes the filters.
// The minifying filter has to be set because its default expects mipmaps, and none are made here.
// Null pixels reserve storage with undefined contents.
GLuint make_texture(int w, int h, const void* pixels) {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    return texture;
}

// Bottom-up rows, as glReadPixels gives them, turned top-down.
Image read_pixels(int w, int h) {
    Image image(w, h);
    // Rows are w * 4 bytes, already a multiple of four, so this alignment adds no padding and the
    // row arithmetic below holds.
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, image.rgba.data());
    const size_t row = static_cast<size_t>(w) * 4;
    std::vector<uint8_t> swap(row);
    // Swaps rows from the outside in; an odd height leaves the middle row in place, so h = 5 swaps
    // 0 with 4 and 1 with 3.
    for (int y = 0; y < h / 2; ++y) {
        uint8_t* top = &image.rgba[static_cast<size_t>(y) * row];
        uint8_t* bottom = &image.rgba[static_cast<size_t>(h - 1 - y) * row];
        std::memcpy(swap.data(), top, row);
        std::memcpy(top, bottom, row);
        std::memcpy(bottom, swap.data(), row);
    }
    return image;
}

}  // namespace

GlRenderer::GlRenderer(size_t texture_bytes) : textures_(texture_bytes) {
    // If the texture handed in is the one the gathered triangles use, they are drawn at once,
    // while it still holds what they were gathered for.
    textures_.set_before_change([this](GLuint texture) {
        if (texture == batch_texture_) {
            flush();
        }
    });
}

// On failure the half-built renderer is destroyed here, and its destructor deletes the GL objects
// already made.
std::unique_ptr<GlRenderer> GlRenderer::create(std::string& error, size_t texture_bytes) {
    std::unique_ptr<GlRenderer> renderer(new GlRenderer(texture_bytes));
    if (!renderer->make_gl_objects(error)) {
        return nullptr;
    }
    return renderer;
}

// The body runs before the members are destroyed, so the batch deletes its own buffers after this;
// the context must be current for both.
GlRenderer::~GlRenderer() {
    delete_gl_objects();
}

bool GlRenderer::make_gl_objects(std::string& error) {
    if (!make_program(program_, error)) {
        return false;
    }
    batch_.create();
    const uint8_t white[4] = {255, 255, 255, 255};
    white_texture_ = make_texture(1, 1, white);
    // The full-size canvas costs 8 MB, and every screenshot and the headless game need it.
    canvas_texture_ = make_texture(kCanvasPixelsWide, kCanvasPixelsHigh, nullptr);
    glGenFramebuffers(1, &canvas_framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, canvas_framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, canvas_texture_, 0);
    const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (status != GL_FRAMEBUFFER_COMPLETE) {
        error = "the 1080x1920 canvas framebuffer cannot be made (status " +
                std::to_string(status) + ")";
        return false;
    }
    return true;
}

// GL ignores zero ids when deleting framebuffers and textures, so this also works on a renderer
// that is only partly built.
void GlRenderer::delete_gl_objects() {
    textures_.clear();
    const GLuint framebuffers[2] = {canvas_framebuffer_, window_framebuffer_};
    glDeleteFramebuffers(2, framebuffers);
    const GLuint textures[3] = {canvas_texture_, white_texture_, window_texture_};
    glDeleteTextures(3, textures);
    if (program_.id) {
        glDeleteProgram(program_.id);
    }
    canvas_framebuffer_ = canvas_texture_ = white_texture_ = 0;
    window_framebuffer_ = window_texture_ = 0;
    window_frame_width_ = window_frame_height_ = 0;
    window_frame_kept_ = false;
    program_ = {};
}

// The old ids died with the lost context and are forgotten, not deleted: the same numbers may name
// other objects in the new one. Everything is then built afresh, and neither the canvas nor the
// window counts as having a finished frame.
bool GlRenderer::restore_after_context_loss(std::string& error) {
    textures_.abandon();
    batch_.abandon();
    canvas_framebuffer_ = canvas_texture_ = white_texture_ = 0;
    window_framebuffer_ = window_texture_ = 0;
    window_frame_width_ = window_frame_height_ = 0;
    window_frame_kept_ = false;
    program_ = {};
    canvas_drawn_ = false;
    return make_gl_objects(error);
}

// Call this between frames, as end_frame reads the size again when it copies to the window.
void GlRenderer::set_drawable_size(int width, int height) {
    drawable_width_ = std::max(0, width);
    drawable_height_ = std::max(0, height);
}

// Fits the whole canvas into the window at one scale and centres it. A 540x1200 window gives
// min(540 / 1080, 1200 / 1920) = min(0.5, 0.625) = 0.5, so the picture is 540x960 with bars of 120
// pixels above and below. An empty window gives scale 0.
GlRenderer::Mapping GlRenderer::window_mapping() const {
    if (drawable_width_ <= 0 || drawable_height_ <= 0) {
        return {0.0, {}};
    }
    Mapping m;
    m.scale = std::min(drawable_width_ / kCanvasWidth, drawable_height_ / kCanvasHeight);
    m.offset = {(drawable_width_ - kCanvasWidth * m.scale) * 0.5,
                (drawable_height_ - kCanvasHeight * m.scale) * 0.5};
    return m;
}

double GlRenderer::pixels_per_unit(RenderTarget target) const {
    return target == RenderTarget::Window ? window_mapping().scale : 1.0;
}

// The program has to be in use before its uniforms are set. batch_blend_ and batch_texture_ are
// brought into step with GL here, since use() compares against them to decide whether to flush.
void GlRenderer::bind_state(int output_width, int output_height) {
    output_width_ = output_width;
    output_height_ = output_height;
    glViewport(0, 0, output_width, output_height);
    glUseProgram(program_.id);
    glUniform2f(program_.output_size, static_cast<GLfloat>(output_width),
                static_cast<GLfloat>(output_height));
    glUniform1i(program_.texture, 0);
    glActiveTexture(GL_TEXTURE0);
    batch_.bind_attributes();
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    batch_blend_ = Blend::Normal;
    set_blend(Blend::Normal);
    batch_texture_ = white_texture_;
    glBindTexture(GL_TEXTURE_2D, white_texture_);
}

// SDL's "blend": colour = src * srcA + dst * (1 - srcA), alpha = srcA + dstA * (1 - srcA).
// Its "add": colour = src * srcA + dst, alpha kept.
void GlRenderer::set_blend(Blend blend) {
    if (blend == Blend::Normal) {
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    } else {
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
    }
}

// Makes the window-sized texture and framebuffer, or keeps them while the size is unchanged.
// False, for an empty window or an incomplete framebuffer, means the frame is drawn straight to
// the window. A rebuilt texture holds no earlier frame, so window_frame_kept_ is cleared before
// anything is replaced.
bool GlRenderer::window_frame_buffer() {
    if (window_framebuffer_ != 0 && window_frame_width_ == drawable_width_ &&
        window_frame_height_ == drawable_height_) {
        return true;
    }
    window_frame_kept_ = false;
    if (window_framebuffer_ != 0) {
        glDeleteFramebuffers(1, &window_framebuffer_);
        glDeleteTextures(1, &window_texture_);
        window_framebuffer_ = window_texture_ = 0;
    }
    window_frame_width_ = window_frame_height_ = 0;
    if (drawable_width_ <= 0 || drawable_height_ <= 0) {
        return false;
    }
    window_texture_ = make_texture(drawable_width_, drawable_height_, nullptr);
    // Copied texel for texel: nearest sampling is the software rasterisers' fast path.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glGenFramebuffers(1, &window_framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, window_framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, window_texture_, 0);
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (!complete) {
        glDeleteFramebuffers(1, &window_framebuffer_);
        glDeleteTextures(1, &window_texture_);
        window_framebuffer_ = window_texture_ = 0;
        return false;
    }
    window_frame_width_ = drawable_width_;
    window_frame_height_ = drawable_height_;
    return true;
}

void GlRenderer::start_window_frame() {
    textures_.begin_frame(monotonic_now());
    target_ = RenderTarget::Window;
    draw_calls_ = 0;
    gl_draws_ = 0;
    clips_.clear();
    frame_clip_ = kWholeCanvas;
    glDisable(GL_SCISSOR_TEST);
    // Done before the framebuffer and texture are bound for drawing, because making the buffers
    // changes both bindings.
    into_window_frame_ = window_frame_buffer();
    glBindFramebuffer(GL_FRAMEBUFFER, into_window_frame_ ? window_framebuffer_ : 0);
    bind_state(drawable_width_, drawable_height_);
    mapping_ = window_mapping();
}

// Redraws one area of the kept window frame and leaves the rest of its pixels alone. False means
// that nothing was started and a whole frame has to be drawn with begin_frame. Later clips are cut
// to the area too, because frame_clip_ lies beneath the clip stack.
bool GlRenderer::begin_frame_over_last(Rect2 canvas_area, Color clear) {
    if (!window_frame_kept_ || window_frame_width_ != drawable_width_ ||
        window_frame_height_ != drawable_height_) {
        return false;
    }
    start_window_frame();
    frame_clip_ = overlap_of(canvas_area, kWholeCanvas);
    const PixelRect area = output_pixels(frame_clip_);
    glEnable(GL_SCISSOR_TEST);
    glScissor(area.x, area.y, area.w, area.h);
    glClearColor(clear.r, clear.g, clear.b, clear.a);
    glClear(GL_COLOR_BUFFER_BIT);
    // No rectangle from output_pixels has a negative size, so this makes the next set_scissor
    // reach GL, whatever was set directly before.
    scissor_ = {-1, -1, -1, -1};
    apply_clip();
    return true;
}

void GlRenderer::begin_frame(RenderTarget target, Color clear) {
    if (target == RenderTarget::Canvas) {
        textures_.begin_frame(monotonic_now());
        target_ = target;
        draw_calls_ = 0;
        gl_draws_ = 0;
        clips_.clear();
        frame_clip_ = kWholeCanvas;
        glDisable(GL_SCISSOR_TEST);
        glBindFramebuffer(GL_FRAMEBUFFER, canvas_framebuffer_);
        bind_state(kCanvasPixelsWide, kCanvasPixelsHigh);
        mapping_ = {1.0, {}};
        glClearColor(clear.r, clear.g, clear.b, clear.a);
        glClear(GL_COLOR_BUFFER_BIT);
    } else {
        start_window_frame();
        // The whole window goes black first; the scissor then confines the clear colour to the
        // canvas area, which leaves the bars black.
        glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT);
        const PixelRect area = output_pixels(kWholeCanvas);
        glEnable(GL_SCISSOR_TEST);
        glScissor(area.x, area.y, area.w, area.h);
        glClearColor(clear.r, clear.g, clear.b, clear.a);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    glEnable(GL_SCISSOR_TEST);
    scissor_ = {-1, -1, -1, -1};
    apply_clip();
}

// Gathered triangles must be drawn before the target changes. A window frame that was drawn
// straight to the window needs no copy.
void GlRenderer::end_frame() {
    flush();
    canvas_drawn_ = target_ == RenderTarget::Canvas;
    if (canvas_drawn_) {
        show_canvas();
    } else if (into_window_frame_) {
        show_window_frame();
    }
}

void GlRenderer::show_window_frame() {
    window_frame_kept_ = true;
    // A blit obeys the scissor as drawing does, so the last clip would otherwise cut the copy.
    glDisable(GL_SCISSOR_TEST);
    if (gl_blit_framebuffer != nullptr) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, window_framebuffer_);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
        gl_blit_framebuffer(0, 0, drawable_width_, drawable_height_, 0, 0, drawable_width_,
                            drawable_height_, GL_COLOR_BUFFER_BIT, GL_NEAREST);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        return;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, drawable_width_, drawable_height_);
    copy_to_window(window_texture_,
                   {{0.0, 0.0}, {double(drawable_width_), double(drawable_height_)}});
}

void GlRenderer::show_canvas() {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, drawable_width_, drawable_height_);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    const Mapping m = window_mapping();
    if (m.scale <= 0.0) {
        return;
    }
    copy_to_window(canvas_texture_,
                   {m.to_output(kWholeCanvas.position), kWholeCanvas.size * m.scale});
}

// Sends one quad straight through the batch without flush(), so gl_draws_ does not count it. The
// batch must be empty, because the quad's indices start from 0; end_frame sees to that by flushing
// first. The caller sets the framebuffer and viewport.
void GlRenderer::copy_to_window(GLuint texture, Rect2 placed) {
    glUniform2f(program_.output_size, static_cast<GLfloat>(drawable_width_),
                static_cast<GLfloat>(drawable_height_));
    // Copied as it is, like SDL's unblended canvas texture; its rows run bottom-up.
    glDisable(GL_BLEND);
    glBindTexture(GL_TEXTURE_2D, texture);
    Vec2 corners[4];
    corners_of(placed, corners);
    const float u[4] = {0.0f, 1.0f, 1.0f, 0.0f};
    // The top corners take v = 1, the last row of the texture, which holds the top of the picture.
    const float v[4] = {1.0f, 1.0f, 0.0f, 0.0f};
    for (int i = 0; i < 4; ++i) {
        GlVertex vertex;
        const Vec2 p = corners[i];
        vertex.x = static_cast<float>(p.x);
        vertex.y = static_cast<float>(p.y);
        vertex.u = u[i];
        vertex.v = v[i];
        batch_.add_vertex(vertex);
    }
    for (uint16_t k : kQuadIndices) {
        batch_.add_index(k);
    }
    batch_.draw();
    glEnable(GL_BLEND);
}

Image GlRenderer::read_canvas() {
    // Only a finished canvas frame can be read; after a window frame or a lost context the image
    // is empty.
    if (!canvas_drawn_) {
        return {};
    }
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    glBindFramebuffer(GL_FRAMEBUFFER, canvas_framebuffer_);
    Image image = read_pixels(kCanvasPixelsWide, kCanvasPixelsHigh);
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
    return image;
}

Image GlRenderer::read_window() {
    if (drawable_width_ <= 0 || drawable_height_ <= 0) {
        return {};
    }
    // Drawn while the current framebuffer is still bound, so the gathered triangles land in their
    // own target.
    flush();
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    Image image = read_pixels(drawable_width_, drawable_height_);
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
    return image;
}

GlRenderer::PixelRect GlRenderer::output_pixels(Rect2 r) const {
    const Vec2 lo = mapping_.to_output(r.position);
    const Vec2 hi = mapping_.to_output(r.end());
    // Both edges are rounded and the size is their difference, so rectangles that share an edge
    // meet without gap or overlap: edges at 10.4 and 20.6 give x = 10 and w = 21 - 10 = 11. For
    // the flip below, a rectangle 20 high at row 10 of a 100-pixel output starts at 100 - 30 = 70.
    const auto x0 = static_cast<GLint>(std::lround(lo.x));
    const auto y0 = static_cast<GLint>(std::lround(lo.y));
    const GLsizei w = std::max(0, static_cast<GLint>(std::lround(hi.x)) - x0);
    const GLsizei h = std::max(0, static_cast<GLint>(std::lround(hi.y)) - y0);
    // GL counts rows from the bottom.
    return {x0, output_height_ - (y0 + h), w, h};
}

void GlRenderer::set_scissor(const PixelRect& rect) {
    if (rect == scissor_) {
        return;
    }
    // The gathered triangles belong to the old clip and have to be drawn before it changes.
    flush();
    scissor_ = rect;
    glScissor(rect.x, rect.y, rect.w, rect.h);
}

// The window is always clipped to the canvas area, so nothing spills into the bars.
void GlRenderer::apply_clip() {
    if (clips_.empty() && target_ == RenderTarget::Canvas) {
        set_scissor({0, 0, output_width_, output_height_});
        return;
    }
    set_scissor(output_pixels(clips_.empty() ? frame_clip_ : clips_.back()));
}

bool GlRenderer::clipped_away() const {
    const Rect2& r = clips_.empty() ? frame_clip_ : clips_.back();
    return r.size.x <= 0.0 || r.size.y <= 0.0;
}

// Each clip is cut to the one below it, so nesting can shrink the area but not widen it, and the
// top entry alone is enough for the scissor.
void GlRenderer::push_clip(Rect2 canvas_rect) {
    clips_.push_back(overlap_of(clips_.empty() ? frame_clip_ : clips_.back(), canvas_rect));
    apply_clip();
}

void GlRenderer::pop_clip() {
    if (!clips_.empty()) {
        clips_.pop_back();
        apply_clip();
    }
}

void GlRenderer::flush() {
    if (batch_.empty()) {
        return;
    }
    // Bound again for each draw, since making or copying a texture may have left another one
    // bound.
    glBindTexture(GL_TEXTURE_2D, batch_texture_);
    if (batch_.draw()) {
        ++gl_draws_;
    }
}

// Texture 0 means the caller does not care: solid vertices ignore the texel, so they join whatever
// texture the batch has without a flush. Gathered triangles are drawn before either setting
// changes.
void GlRenderer::use(GLuint texture, Blend blend) {
    const GLuint wanted = texture ? texture : batch_texture_;
    if (wanted == batch_texture_ && blend == batch_blend_) {
        return;
    }
    flush();
    batch_texture_ = wanted;
    if (blend != batch_blend_) {
        batch_blend_ = blend;
        set_blend(blend);
    }
}

// Has to come before next_index, because a flush empties the batch and indices start from 0 again.
// A full batch of 65536 vertices uses indices up to 65535, the most that 16 bits hold.
void GlRenderer::reserve(size_t vertices) {
    if (!batch_.fits(vertices)) {
        flush();
    }
}

void GlRenderer::add_quad(const GlVertex v[4]) {
    reserve(4);
    const uint16_t first = batch_.next_index();
    for (int i = 0; i < 4; ++i) {
        batch_.add_vertex(v[i]);
    }
    for (uint16_t k : kQuadIndices) {
        batch_.add_index(static_cast<uint16_t>(first + k));
    }
}

// Where an upright picture or rectangle lands in a window frame: on whole pixels, as drawn.
std::optional<Landing> GlRenderer::window_landing(Rect2 rect, const Transform2D& xform, Color color,
                                                  bool at_least_one_pixel) const {
    // Uses the window's mapping instead of the current frame's, so the answer is the same during a
    // canvas frame or between frames.
    const Mapping m = window_mapping();
    const Rect2 at = whole_pixels(m.to_output(xform.apply(rect.position)),
                                  m.to_output(xform.apply(rect.end())), at_least_one_pixel);
    Landing landing{static_cast<int>(at.position.x), static_cast<int>(at.position.y),
                    static_cast<int>(at.size.x), static_cast<int>(at.size.y)};
    landing.rgba[0] = to_byte(color.r);
    landing.rgba[1] = to_byte(color.g);
    landing.rgba[2] = to_byte(color.b);
    landing.rgba[3] = to_byte(color.a);
    // The scissor cuts a draw without changing how the rest of it is sampled.
    landing.exact_when_clipped = true;
    return landing;
}

std::optional<Landing> GlRenderer::image_landing(const ImageRef&, Rect2 src, Rect2 dst,
                                                 const Transform2D& xform, Color modulate) const {
    // These tests must match the ones by which draw_image chooses whole pixels, or the answer
    // would not be where the picture lands.
    if (!is_upright(xform) || tint_brightens(modulate) || !takes_whole_texels(src)) {
        return std::nullopt;
    }
    return window_landing(dst, xform, modulate, false);
}

std::optional<Landing> GlRenderer::rect_landing(Rect2 rect, const Transform2D& xform,
                                                Color color) const {
    if (color.a <= 0.0f || !is_upright(xform)) {
        return std::nullopt;
    }
    return window_landing(rect, xform, color, true);
}

void GlRenderer::draw_image(const ImageRef& image, Rect2 src, Rect2 dst, const Transform2D& xform,
                            Color modulate, Filter filter) {
    if (clipped_away() || src.size.x <= 0.0 || src.size.y <= 0.0 || modulate.a <= 0.0f) {
        return;
    }
    const GLuint texture = textures_.texture_for(image, filter);
    if (!texture) {
        return;
    }
    Vec2 out[4];
    // Pictures that fail one of these tests have each corner mapped on its own and keep their
    // fractions of a pixel.
    if (is_upright(xform) && !tint_brightens(modulate) && takes_whole_texels(src)) {
        corners_of(whole_pixels(mapping_.to_output(xform.apply(dst.position)),
                                mapping_.to_output(xform.apply(dst.end())), false),
                   out);
    } else {
        corners_of(dst, out);
        for (Vec2& p : out) {
            p = mapping_.to_output(xform.apply(p));
        }
    }
    Vec2 uv[4];
    corners_of(src, uv);
    GlVertex v[4];
    for (int i = 0; i < 4; ++i) {
        const Vec2 p = out[i];
        v[i].x = static_cast<float>(p.x);
        v[i].y = static_cast<float>(p.y);
        // Texel positions become fractions of the picture: 32 in a width of 128 gives 0.25.
        v[i].u = static_cast<float>(uv[i].x / image->width);
        v[i].v = static_cast<float>(uv[i].y / image->height);
        set_colour(v[i], modulate);
    }
    use(texture, Blend::Normal);
    add_quad(v);
    // A vertex colour byte cannot hold more than 1.0, so the excess is added by a second quad in
    // the same place. The blend modes differ, which costs a flush between the two.
    if (tint_brightens(modulate)) {
        for (GlVertex& vertex : v) {
            set_colour(vertex, tint_excess(modulate));
        }
        use(texture, Blend::Add);
        add_quad(v);
    }
    ++draw_calls_;
}

void GlRenderer::draw_quad(Rect2 rect, const Transform2D& xform, const Color corners[4],
                           bool on_whole_pixels) {
    if (clipped_away()) {
        return;
    }
    Vec2 out[4];
    if (on_whole_pixels) {
        corners_of(whole_pixels(mapping_.to_output(xform.apply(rect.position)),
                                mapping_.to_output(xform.apply(rect.end())), true),
                   out);
    } else {
        corners_of(rect, out);
        for (Vec2& p : out) {
            p = mapping_.to_output(xform.apply(p));
        }
    }
    GlVertex v[4];
    for (int i = 0; i < 4; ++i) {
        const Vec2 p = out[i];
        v[i].x = static_cast<float>(p.x);
        v[i].y = static_cast<float>(p.y);
        v[i].solid = 255;
        set_colour(v[i], corners[i]);
    }
    use(0, Blend::Normal);
    add_quad(v);
    ++draw_calls_;
}

void GlRenderer::fill_rect(Rect2 rect, const Transform2D& xform, Color color) {
    if (color.a <= 0.0f) {
        return;
    }
    const Color corners[4] = {color, color, color, color};
    draw_quad(rect, xform, corners, is_upright(xform));
}

void GlRenderer::fill_gradient(Rect2 rect, const Transform2D& xform, const Color corners[4]) {
    // Gradients keep their fractional edges even when upright, unlike fill_rect.
    draw_quad(rect, xform, corners, false);
}

// One quad per segment and a small octagon on every inner point, as SdlRenderer draws them.
void GlRenderer::draw_polyline(const std::vector<Vec2>& points, double width, Color color) {
    if (points.size() < 2 || width <= 0.0 || color.a <= 0.0f || clipped_away()) {
        return;
    }
    use(0, Blend::Normal);
    auto vertex_at = [&](Vec2 canvas_point) {
        GlVertex v;
        const Vec2 p = mapping_.to_output(canvas_point);
        v.x = static_cast<float>(p.x);
        v.y = static_cast<float>(p.y);
        v.solid = 255;
        set_colour(v, color);
        return v;
    };
    const double half = width * 0.5;
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        const Vec2 a = points[i];
        const Vec2 b = points[i + 1];
        const Vec2 dir = (b - a).normalized();
        // Two equal points in a row give no direction, so there is no segment to draw.
        if (dir == Vec2{}) {
            continue;
        }
        // The normal is half the width long: along (1, 0) with width 4 it is (0, 2), so the quad
        // reaches 2 canvas units to each side.
        const Vec2 n{-dir.y * half, dir.x * half};
        const GlVertex quad[4] = {vertex_at(a + n), vertex_at(b + n), vertex_at(b - n),
                                  vertex_at(a - n)};
        add_quad(quad);
    }
    for (size_t i = 1; i + 1 < points.size(); ++i) {
        // The centre and its eight rim points must be in the same batch, since the indices refer
        // to them by number.
        reserve(kJoinSides + 1);
        const uint16_t centre = batch_.next_index();
        batch_.add_vertex(vertex_at(points[i]));
        for (int s = 0; s < kJoinSides; ++s) {
            const double angle = 2.0 * std::numbers::pi * s / kJoinSides;
            batch_.add_vertex(vertex_at(points[i] + Vec2{std::cos(angle), std::sin(angle)} * half));
        }
        for (int s = 0; s < kJoinSides; ++s) {
            batch_.add_index(centre);
            batch_.add_index(static_cast<uint16_t>(centre + 1 + s));
            // The remainder closes the ring: the last side, s = 7, joins rim point 8 back to rim
            // point 1.
            batch_.add_index(static_cast<uint16_t>(centre + 1 + (s + 1) % kJoinSides));
        }
    }
    // The whole polyline counts once here, while gl_draws_ counts the batches actually sent.
    ++draw_calls_;
}

}  // namespace gleam
