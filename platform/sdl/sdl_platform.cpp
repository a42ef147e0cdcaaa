#include "platform/sdl/sdl_platform.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <iostream>
#include <limits>
#include <thread>

#include "platform/sdl/font_locator.h"
#include "platform/sdl/sdl_audio.h"
#include "platform/sdl/sdl_fonts.h"
#include "platform/sdl/sdl_os.h"
#include "platform/sdl/sdl_renderer.h"
#include "platform/sdl/window_manager_probe.h"

namespace gleam {

namespace {

constexpr Uint32 kVideoSystems = SDL_INIT_VIDEO | SDL_INIT_EVENTS;
// How long a window manager may take to tell the size of its frame.
constexpr double kFrameWaitSeconds = 2.0;

void report(std::vector<PlatformEvent>& out, PlatformEvent::Kind kind) {
    PlatformEvent e;
    e.kind = kind;
    out.push_back(e);
}

bool mentions(const char* text, const char* word) {
    return text && SDL_strstr(text, word) != nullptr;
}

// Whether an OpenGL renderer runs on the CPU (Mesa's llvmpipe or softpipe, or another "Software
// Rasterizer"). Its context is current once the renderer exists.
bool is_software_gl(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) != 0 || !mentions(info.name, "opengl")) {
        return false;
    }
    using GetString = const unsigned char* (*)(unsigned int);
    auto get_string = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    if (!get_string) {
        return false;
    }
    constexpr unsigned int kGlRenderer = 0x1F01;
    const char* name = reinterpret_cast<const char*>(get_string(kGlRenderer));
    return mentions(name, "llvmpipe") || mentions(name, "softpipe") ||
           mentions(name, "Software Rasterizer");
}

}  // namespace

std::unique_ptr<SdlPlatform> SdlPlatform::create(const SdlOptions& options, std::string& error) {
    std::unique_ptr<SdlPlatform> platform(new SdlPlatform());
    platform->headless_ = options.headless;
    if (options.headless && !std::getenv("SDL_VIDEODRIVER")) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    }
    // Touch and mouse each report once: no mouse events made up as touches.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    bool started = SDL_InitSubSystem(kVideoSystems) == 0;
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    if (!started) {
        error = std::string("SDL video could not start: ") + SDL_GetError();
        return nullptr;
    }
    platform->video_ = true;

    std::string font_error;
    std::string font = locate_font(options.font_path, font_error);
    if (font.empty()) {
        error = font_error;
        return nullptr;
    }
    platform->fonts_ = SdlFonts::open(font, font_error);
    if (!platform->fonts_) {
        error = font_error;
        return nullptr;
    }
    if (!platform->open_window(options, error) ||
        !platform->open_renderer(options.headless, error)) {
        return nullptr;
    }
    // After the renderer: an accelerated one may make the window anew, at its first place.
    if (!options.headless) {
        platform->place_window(options.window_settings_file);
    }
    platform->audio_ = SdlAudio::open(options.headless);
    return platform;
}

bool SdlPlatform::open_window(const SdlOptions& options, std::string& error) {
    // Hidden until placed, so it never flashes up at a size that does not fit the display.
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN;
    window_ =
        SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                         options.window_width, options.window_height, flags);
    if (!window_) {
        error = std::string("The window could not be created: ") + SDL_GetError();
        return false;
    }
    SDL_SetWindowMinimumSize(window_, 135, 240);
    return true;
}

WindowBorders SdlPlatform::borders() const {
    WindowBorders b;
    if (SDL_GetWindowBordersSize(window_, &b.top, &b.left, &b.bottom, &b.right) != 0) {
        return {};
    }
    return b;
}

std::vector<WindowRect> SdlPlatform::usable_display_areas() const {
    std::vector<WindowRect> areas;
    for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i) {
        SDL_Rect r{};
        if (SDL_GetDisplayUsableBounds(i, &r) == 0) {
            areas.push_back({r.x, r.y, r.w, r.h});
        }
    }
    return areas;
}

// The last size and place come back only while they still fit a connected display: a laptop
// taken away from its big screen must not open the game off-screen.
void SdlPlatform::place_window(const std::string& settings_file) {
    settings_file_ = settings_file;
    const WindowSettings saved =
        settings_file.empty() ? WindowSettings{} : load_window_settings(settings_file);
    int w = 0;
    int h = 0;
    int x = 0;
    int y = 0;
    SDL_GetWindowSize(window_, &w, &h);
    SDL_GetWindowPosition(window_, &x, &y);
    windowed_ = {x, y, w, h};
    if (saved.windowed && fits_a_display(*saved.windowed, borders(), usable_display_areas())) {
        windowed_ = *saved.windowed;
    } else {
        SDL_Rect usable{};
        if (SDL_GetDisplayUsableBounds(std::max(0, SDL_GetWindowDisplayIndex(window_)), &usable) ==
            0) {
            windowed_ = opening_window({usable.x, usable.y, usable.w, usable.h}, borders());
        }
    }
    SDL_SetWindowSize(window_, windowed_.w, windowed_.h);
    SDL_ShowWindow(window_);
    // Placed once shown: X forgets the place of a window that was never mapped.
    SDL_SetWindowPosition(window_, windowed_.x, windowed_.y);
    refit_until_ = monotonic_seconds() + kFrameWaitSeconds;
    if (saved.fullscreen) {
        toggle_fullscreen();
    }
}

// A window manager's frame is known only a little after the window shows; a title bar that
// pushes the window past the display makes it start again from the opening size.
void SdlPlatform::refit_after_showing() {
    const WindowBorders frame = borders();
    const bool framed = frame.top || frame.left || frame.bottom || frame.right;
    if (!framed && monotonic_seconds() < refit_until_) {
        return;  // no frame yet: look again at the next poll
    }
    refit_until_ = 0.0;
    if (fullscreen_) {
        return;
    }
    const std::vector<WindowRect> displays = usable_display_areas();
    if (displays.empty() || fits_a_display(windowed_, frame, displays)) {
        return;
    }
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(std::max(0, SDL_GetWindowDisplayIndex(window_)), &usable) != 0) {
        return;
    }
    windowed_ = opening_window({usable.x, usable.y, usable.w, usable.h}, frame);
    SDL_SetWindowSize(window_, windowed_.w, windowed_.h);
    SDL_SetWindowPosition(window_, windowed_.x, windowed_.y);
}

void SdlPlatform::remember_windowed_rect() {
    const Uint32 flags = SDL_GetWindowFlags(window_);
    if (fullscreen_ || (flags & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_MAXIMIZED |
                                 SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) != 0) {
        return;
    }
    SDL_GetWindowPosition(window_, &windowed_.x, &windowed_.y);
    SDL_GetWindowSize(window_, &windowed_.w, &windowed_.h);
}

bool SdlPlatform::open_renderer(bool headless, std::string& error) {
    constexpr Uint32 kAccelerated = SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE;
    const char* asked = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    bool software_asked = asked && SDL_strcasecmp(asked, "software") == 0;
    if (!headless && !software_asked) {
        sdl_renderer_ = SDL_CreateRenderer(window_, -1, kAccelerated | SDL_RENDERER_PRESENTVSYNC);
        if (!sdl_renderer_) {
            sdl_renderer_ = SDL_CreateRenderer(window_, -1, kAccelerated);
        }
        // OpenGL on a software rasteriser costs far more than SDL's own software renderer.
        if (sdl_renderer_ && is_software_gl(sdl_renderer_)) {
            SDL_DestroyRenderer(sdl_renderer_);
            sdl_renderer_ = nullptr;
        }
    }
    if (!sdl_renderer_) {
        // Without this the window surface itself may be backed by an accelerated renderer.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        sdl_renderer_ =
            SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
    }
    if (!sdl_renderer_) {
        error = std::string("No renderer could be created: ") + SDL_GetError();
        return false;
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(sdl_renderer_, &info);
    renderer_name_ = info.name ? info.name : "unknown";
    std::string renderer_error;
    renderer_ = SdlRenderer::create(sdl_renderer_, renderer_error);
    if (!renderer_) {
        error = "The " + renderer_name_ + " renderer cannot draw the canvas: " + renderer_error;
        return false;
    }
    return true;
}

SdlPlatform::~SdlPlatform() {
    if (window_ && !settings_file_.empty() &&
        !save_window_settings(settings_file_, {windowed_, fullscreen_})) {
        std::cerr << "The window's size could not be kept in " << settings_file_ << '\n';
    }
    audio_.reset();
    renderer_.reset();
    if (sdl_renderer_) {
        SDL_DestroyRenderer(sdl_renderer_);
    }
    if (window_) {
        SDL_DestroyWindow(window_);
    }
    fonts_.reset();
    if (video_) {
        SDL_QuitSubSystem(kVideoSystems);
    }
}

Renderer& SdlPlatform::renderer() {
    return *renderer_;
}

FontService& SdlPlatform::fonts() {
    return *fonts_;
}

AudioService& SdlPlatform::audio() {
    return *audio_;
}

const std::string& SdlPlatform::audio_driver() const {
    return audio_->driver();
}

std::unique_ptr<OsServices> SdlPlatform::make_os(const std::string& platform_override) {
    return std::make_unique<SdlOs>(
        platform_override.empty() ? SDL_GetPlatform() : platform_override,
        headless_ ? SdlOs::Links::print : SdlOs::Links::open,
        headless_ ? SdlOs::Clipboard::in_memory : SdlOs::Clipboard::system);
}

std::string SdlPlatform::pref_path() {
    char* path = SDL_GetPrefPath("Gleamore", "Gleamore");
    if (!path) {
        return {};
    }
    std::string result(path);
    SDL_free(path);
    if (!result.empty() && result.back() != '/' && result.back() != '\\') {
        result += '/';
    }
    return result;
}

void SdlPlatform::poll(std::vector<PlatformEvent>& out) {
    if (refit_until_ > 0.0) {
        refit_after_showing();
    }
    SDL_Event event;
    bool close_reported = false;
    while (SDL_PollEvent(&event)) {
        if (input_.translate(event, window_, out)) {
            continue;
        }
        switch (event.type) {
            case SDL_QUIT:
                // Closing the last window sends both a window close and a quit: report once.
                if (!close_reported) {
                    report(out, PlatformEvent::Kind::CloseRequested);
                    close_reported = true;
                }
                break;
            case SDL_WINDOWEVENT:
                if (event.window.event == SDL_WINDOWEVENT_CLOSE) {
                    if (!close_reported) {
                        report(out, PlatformEvent::Kind::CloseRequested);
                        close_reported = true;
                    }
                } else {
                    window_event(event, out);
                }
                break;
            case SDL_APP_WILLENTERBACKGROUND:
                report(out, PlatformEvent::Kind::Paused);
                break;
            case SDL_APP_DIDENTERFOREGROUND:
                report(out, PlatformEvent::Kind::Resumed);
                break;
            case SDL_KEYDOWN:
                // The translator passes F11 on: fullscreen is the window's business.
                if (event.key.keysym.sym == SDLK_F11 && !event.key.repeat) {
                    toggle_fullscreen();
                }
                break;
            case SDL_RENDER_DEVICE_RESET:
                renderer_->forget_textures();
                redraw_needed_ = true;
                break;
            case SDL_RENDER_TARGETS_RESET:
                // The kept layer is a render target: its pixels are gone.
                renderer_->drop_layer();
                redraw_needed_ = true;
                break;
            default:
                break;
        }
    }
}

void SdlPlatform::window_event(const SDL_Event& event, std::vector<PlatformEvent>& out) {
    switch (event.window.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            report(out, PlatformEvent::Kind::FocusIn);
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            report(out, PlatformEvent::Kind::FocusOut);
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
            set_drawable(false, out);
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_MAXIMIZED:
            set_drawable(true, out);
            redraw_needed_ = true;
            break;
        case SDL_WINDOWEVENT_EXPOSED:
            redraw_needed_ = true;
            break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_MOVED:
            // The renderer fits the canvas to the drawable's size on every frame; a changed
            // size only has to be drawn at once and, when windowed, remembered.
            redraw_needed_ = true;
            remember_windowed_rect();
            break;
        default:
            break;
    }
}

// Minimise and hide often come together (and restore and show): each change is reported once.
void SdlPlatform::set_drawable(bool drawable, std::vector<PlatformEvent>& out) {
    if (drawable == drawable_) {
        return;
    }
    drawable_ = drawable;
    report(out, drawable ? PlatformEvent::Kind::Restored : PlatformEvent::Kind::Minimized);
}

void SdlPlatform::present() {
    SDL_RenderPresent(sdl_renderer_);
}

void SdlPlatform::toggle_fullscreen() {
    const bool going = !fullscreen_;
    redraw_needed_ = true;
    if (going) {
        remember_windowed_rect();
    }
    // Without a window manager nobody answers SDL's fullscreen request, yet SDL would report the
    // display's size: the window then covers the display itself, and gives it back.
    if (covering_by_hand_ || (!headless_ && !window_manager_runs(window_))) {
        cover_display_by_hand(going);
    } else if (SDL_SetWindowFullscreen(window_, going ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        std::cerr << "Fullscreen could not be changed: " << SDL_GetError() << '\n';
        return;
    }
    fullscreen_ = going;
}

void SdlPlatform::cover_display_by_hand(bool cover) {
    covering_by_hand_ = cover;
    if (!cover) {
        SDL_SetWindowBordered(window_, SDL_TRUE);
        SDL_SetWindowSize(window_, windowed_.w, windowed_.h);
        SDL_SetWindowPosition(window_, windowed_.x, windowed_.y);
        return;
    }
    SDL_Rect bounds{};
    if (SDL_GetDisplayBounds(std::max(0, SDL_GetWindowDisplayIndex(window_)), &bounds) != 0) {
        return;
    }
    SDL_SetWindowBordered(window_, SDL_FALSE);
    SDL_SetWindowPosition(window_, bounds.x, bounds.y);
    SDL_SetWindowSize(window_, bounds.w, bounds.h);
}

double SdlPlatform::monotonic_seconds() const {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

void SdlPlatform::wait_until(double monotonic_deadline) {
    double remaining = monotonic_deadline - monotonic_seconds();
    if (remaining > 0.0) {
        std::this_thread::sleep_for(std::chrono::duration<double>(remaining));
    }
}

void SdlPlatform::wait_for_event_until(double monotonic_deadline) {
    // SDL counts whole milliseconds and may give up a little before the deadline.
    for (double remaining = monotonic_deadline - monotonic_seconds(); remaining > 0.0;
         remaining = monotonic_deadline - monotonic_seconds()) {
        const double ms =
            std::min(std::ceil(remaining * 1000.0), double(std::numeric_limits<int>::max()));
        // Without an event argument SDL leaves the event in its queue for poll().
        if (SDL_WaitEventTimeout(nullptr, static_cast<int>(ms)) == 1) {
            return;
        }
    }
}

}  // namespace gleam
