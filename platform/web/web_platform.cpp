/*
 * Builds the browser's platform and keeps its canvas drawable. create() opens the WebGL context
 * and its renderer, then the fonts, then the audio, and last installs the page's side; a failed
 * context, renderer or font ends it with null. Each poll() drains the page's events through input_
 * and then refits the canvas. A new size, a page shown again and a restored context all raise
 * redraw_needed_, which take_redraw_request() reads and clears.
 */
#include "platform/web/web_platform.h"

#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include <array>
#include <iostream>

#include "platform/gl/gl_renderer.h"
#include "platform/web/web_audio.h"
#include "platform/web/web_fonts.h"
#include "platform/web/web_os.h"

extern "C" {
void gleam_web_install(int interactive);
int gleam_web_poll(gleam::WebEvent* out, int capacity);
int gleam_web_page_hidden();
void gleam_web_fit_canvas(int* width, int* height);
}

namespace gleam {

std::unique_ptr<WebPlatform> WebPlatform::create(bool headless, std::string& error) {
    // The constructor is private, out of reach of std::make_unique.
    std::unique_ptr<WebPlatform> platform(new WebPlatform());
    platform->headless_ = headless;
    if (!platform->open_context(error)) {
        return nullptr;
    }
    platform->fonts_ = open_web_fonts(error);
    if (!platform->fonts_) {
        return nullptr;
    }
    platform->audio_ = std::make_unique<WebAudio>(headless);
    gleam_web_install(headless ? 0 : 1);
    return platform;
}

WebPlatform::~WebPlatform() {
    // The renderer goes first, while the context it draws with still exists. After a failed start
    // context_ is zero or negative and there is nothing to destroy.
    renderer_.reset();
    if (context_ > 0) {
        emscripten_webgl_destroy_context(context_);
    }
}

bool WebPlatform::open_context(std::string& error) {
    EmscriptenWebGLContextAttributes attributes;
    emscripten_webgl_init_context_attributes(&attributes);
    attributes.alpha = false;
    attributes.depth = false;
    attributes.stencil = false;
    attributes.antialias = false;
    attributes.premultipliedAlpha = false;
    // A screenshot reads the canvas's own framebuffer, never the page's picture.
    attributes.preserveDrawingBuffer = false;
    attributes.majorVersion = 1;
    context_ = emscripten_webgl_create_context("#canvas", &attributes);
    if (context_ <= 0) {
        error = "this browser offers no WebGL";
        return false;
    }
    // GL calls act on the current context, so this has to come before the renderer is created.
    emscripten_webgl_make_context_current(context_);
    emscripten_set_webglcontextlost_callback("#canvas", this, false, &WebPlatform::context_lost);
    emscripten_set_webglcontextrestored_callback("#canvas", this, false,
                                                 &WebPlatform::context_restored);
    renderer_ = GlRenderer::create(error);
    if (!renderer_) {
        return false;
    }
    // Needs renderer_, which is told the size. The stored size starts at 0 x 0, so the canvas's
    // first real size counts as a change.
    fit_canvas();
    return true;
}

EM_BOOL WebPlatform::context_lost(int, const void*, void* self) {
    static_cast<WebPlatform*>(self)->context_lost_ = true;
    std::cout << "WebGL context lost; waiting for it to come back" << std::endl;
    return EM_TRUE;  // prevents the default, so the browser may restore it
}

EM_BOOL WebPlatform::context_restored(int, const void*, void* self) {
    auto* platform = static_cast<WebPlatform*>(self);
    emscripten_webgl_make_context_current(platform->context_);
    std::string error;
    // A restored context comes back without its textures, buffers and programs, so the renderer
    // has to rebuild them before the next draw. If that fails, context_lost_ stays true and an
    // interactive run goes on without drawing.
    if (!platform->renderer_->restore_after_context_loss(error)) {
        std::cerr << "WebGL could not be restored: " << error << std::endl;
        return EM_TRUE;
    }
    platform->context_lost_ = false;
    platform->redraw_needed_ = true;
    return true;
}

void WebPlatform::fit_canvas() {
    int width = 0;
    int height = 0;
    gleam_web_fit_canvas(&width, &height);
    // Runs on every poll(), so the renderer is told, and a redraw asked for, only when the size
    // really changed.
    if (width != drawable_width_ || height != drawable_height_) {
        drawable_width_ = width;
        drawable_height_ = height;
        renderer_->set_drawable_size(width, height);
        redraw_needed_ = true;
    }
}

Renderer& WebPlatform::renderer() {
    return *renderer_;
}

AudioService& WebPlatform::audio() {
    return *audio_;
}

std::unique_ptr<OsServices> WebPlatform::make_os(const std::string& platform_override) {
    return std::make_unique<WebOs>(
        platform_override.empty() ? browser_platform_name() : platform_override, headless_);
}

void WebPlatform::poll(std::vector<PlatformEvent>& out) {
    std::array<WebEvent, 64> events;
    for (;;) {
        const int n = gleam_web_poll(events.data(), static_cast<int>(events.size()));
        for (int i = 0; i < n; ++i) {
            input_.translate(events[static_cast<size_t>(i)], out, redraw_needed_);
        }
        // A full batch may have left more in the queue: 150 events take three calls (64, 64, 22),
        // and exactly 64 take a second call that returns 0.
        if (n < static_cast<int>(events.size())) {
            break;
        }
    }
    fit_canvas();
}

bool WebPlatform::should_draw() const {
    // A headless run draws even with the page hidden, as its screenshots need the frames.
    return headless_ || (!context_lost_ && !gleam_web_page_hidden());
}

double WebPlatform::monotonic_seconds() const {
    // The browser's clock counts milliseconds.
    return emscripten_get_now() / 1000.0;
}

}  // namespace gleam
