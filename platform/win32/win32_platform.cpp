/*
 * Runs the game's window: makes it and its renderer, turns window messages into events and keeps
 * the window's size and place between runs. create() builds fonts, window, renderer and sound in
 * that order, and the destructor takes the renderer and context down before the window. Messages
 * reach window_procedure(), which finds the object through the window's user data and calls
 * handle(); that queues into events_, which poll() passes to the game. windowed_ holds the client
 * area of the ordinary window state, for leaving fullscreen and for saving at exit.
 */
#include "platform/win32/win32_platform.h"

// windows.h first: the other Windows headers build on its declarations.
#include <windows.h>

#include <mmsystem.h>
#include <windowsx.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <iostream>
#include <thread>

#include "platform/gl/gl_api.h"
#include "platform/gl/gl_renderer.h"
#include "platform/win32/embedded_font.h"
#include "platform/win32/no_canvas_renderer.h"
#include "platform/win32/win32_audio.h"
#include "platform/win32/win32_os.h"

namespace gleam {

namespace {

constexpr wchar_t kWindowClass[] = L"GleamoreWindow";
constexpr DWORD kWindowedStyle = WS_OVERLAPPEDWINDOW;
constexpr DWORD kFullscreenStyle = WS_POPUP;
// In points, scaled to the monitor when the limits are asked for: at 150 % the smallest client
// area is 202 by 360 pixels.
constexpr int kSmallestWidth = 135;
constexpr int kSmallestHeight = 240;
constexpr int kIconResource = 1;
// Mouse messages Windows makes up from touch and pen carry this mark; those contacts arrive as
// pointer messages already.
constexpr LPARAM kTouchMarkMask = 0xFFFFFF00;
constexpr LPARAM kTouchMark = 0xFF515700;

// WM_NCCREATE brings the pointer given to CreateWindowExW, which is kept in the window's user data
// for the messages that follow. Messages that come before it, or after the destructor has cleared
// it, find null and go to the default procedure.
LRESULT CALLBACK window_procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    if (message == WM_NCCREATE) {
        const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lparam);
        SetWindowLongPtrW(window, GWLP_USERDATA,
                          reinterpret_cast<LONG_PTR>(create->lpCreateParams));
    }
    auto* platform = reinterpret_cast<Win32Platform*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    intptr_t result = 0;
    if (platform != nullptr && platform->handle(message, wparam, lparam, result)) {
        return result;
    }
    return DefWindowProcW(window, message, wparam, lparam);
}

std::vector<WindowRect> work_areas() {
    std::vector<WindowRect> areas;
    // The callback is a plain function pointer and can capture nothing, so the vector travels
    // through the LPARAM. Returning TRUE goes on to the next monitor, even when this one gave no
    // information.
    EnumDisplayMonitors(
        nullptr, nullptr,
        [](HMONITOR monitor, HDC, LPRECT, LPARAM data) -> BOOL {
            MONITORINFO info{};
            info.cbSize = sizeof info;
            if (GetMonitorInfoW(monitor, &info)) {
                const RECT& r = info.rcWork;
                reinterpret_cast<std::vector<WindowRect>*>(data)->push_back(
                    {r.left, r.top, r.right - r.left, r.bottom - r.top});
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&areas));
    return areas;
}

// A window that lies on no monitor gets the primary one. cbSize has to be set first, as it tells
// Windows which structure it is to fill.
MONITORINFO monitor_of(HWND window) {
    MONITORINFO info{};
    info.cbSize = sizeof info;
    GetMonitorInfoW(MonitorFromWindow(window, MONITOR_DEFAULTTOPRIMARY), &info);
    return info;
}

}  // namespace

std::unique_ptr<Win32Platform> Win32Platform::create(const PlatformOptions& options,
                                                     std::string& error) {
    std::unique_ptr<Win32Platform> platform(new Win32Platform());
    platform->headless_ = options.headless;
    // Pixels, not points, so text is rasterised for the monitor's real size and stays crisp.
    SetProcessDpiAwarenessContext(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2);
    // Sleeps to the millisecond, so frames are paced at 60 Hz rather than at the 64 Hz tick.
    timeBeginPeriod(1);
    // Fonts need neither window nor context, so a damaged resource ends the start before a window
    // is made.
    platform->fonts_ = embedded_fonts(error);
    if (!platform->fonts_) {
        return nullptr;
    }
    if (options.headless) {
        // No display to open a window on (Wine without X): the game still runs and saves.
        std::string window_error;
        // The cause goes to window_error and not to `error`, as a headless run carries on without
        // a window.
        if (!platform->open_window(window_error)) {
            platform->draw_nothing(window_error);
        } else if (!platform->open_renderer(true, error)) {
            return nullptr;
        }
    } else if (!platform->open_window(error) || !platform->open_renderer(false, error)) {
        return nullptr;
    }
    if (!options.headless) {
        // Comes after the renderer, so the size messages caused by placing the window already
        // reach gl_renderer_.
        platform->place_window(options.window_settings_file);
    }
    platform->audio_ = Win32Audio::open(options.headless);
    return platform;
}

bool Win32Platform::open_window(std::string& error) {
    HINSTANCE instance = GetModuleHandleW(nullptr);
    WNDCLASSEXW window_class{};
    window_class.cbSize = sizeof window_class;
    // One device context for the window's whole life, so the pixel format and OpenGL context set
    // on it last from frame to frame.
    window_class.style = CS_OWNDC;
    window_class.lpfnWndProc = window_procedure;
    window_class.hInstance = instance;
    window_class.hIcon = LoadIconW(instance, MAKEINTRESOURCEW(kIconResource));
    window_class.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    window_class.lpszClassName = kWindowClass;
    RegisterClassExW(&window_class);
    // Hidden until placed, so it never flashes up at a size that does not fit the display. A
    // headless window stays hidden: it only holds the OpenGL context.
    window_ = CreateWindowExW(0, kWindowClass, L"Gleamore", kWindowedStyle, CW_USEDEFAULT,
                              CW_USEDEFAULT, kLargestOpeningWidth, kLargestOpeningHeight, nullptr,
                              nullptr, instance, this);
    if (window_ == nullptr) {
        error = "The window could not be created (error " + std::to_string(GetLastError()) + ")";
        return false;
    }
    return true;
}

bool Win32Platform::open_renderer(bool headless, std::string& error) {
    std::string gl_error;
    // The order matters: what wglGetProcAddress returns depends on the current context, so the
    // functions are loaded after create(), and the renderer is made after both.
    if (gl_.create(window_, gl_error) && load_gl_functions(&WglContext::proc_address, gl_error)) {
        gl_.enable_vsync();
        auto renderer = GlRenderer::create(gl_error);
        if (renderer) {
            // renderer_ owns the object; this pointer keeps its concrete type for fit_drawable()
            // and stays null when nothing is drawn.
            gl_renderer_ = renderer.get();
            renderer_ = std::move(renderer);
            fit_drawable();
            return true;
        }
    }
    if (!headless) {
        error = "OpenGL cannot draw the game: " + gl_error;
        return false;
    }
    draw_nothing(gl_error);
    return true;
}

void Win32Platform::draw_nothing(const std::string& cause) {
    no_screenshots_ = "screenshots need a display on Windows: no OpenGL context (" + cause + ")";
    std::cerr << "The game runs headless without pictures: " << no_screenshots_ << '\n';
    renderer_ = std::make_unique<NoCanvasRenderer>();
}

Win32Platform::~Win32Platform() {
    // A headless run is never placed by create(), so its settings_file_ stays empty and nothing is
    // written.
    if (window_ && !settings_file_.empty() &&
        !save_window_settings(settings_file_, {windowed_, fullscreen_})) {
        std::cerr << "The window's size could not be kept in " << settings_file_ << '\n';
    }
    audio_.reset();
    // Goes while its OpenGL context still exists; gl_.release() ends that below.
    renderer_.reset();
    if (window_) {
        // DestroyWindow sends messages before it returns. With the pointer cleared they cannot
        // reach handle() on an object half taken down.
        SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
        gl_.release();
        DestroyWindow(window_);
    }
    // Matches timeBeginPeriod(1) in create(), which has run even when a later step there failed.
    timeEndPeriod(1);
}

AudioService& Win32Platform::audio() {
    return *audio_;
}

std::unique_ptr<OsServices> Win32Platform::make_os(const std::string& platform_override) {
    return std::make_unique<Win32Os>(platform_override.empty() ? "Windows" : platform_override,
                                     headless_ ? Win32Os::Mode::headless : Win32Os::Mode::desktop,
                                     window_);
}

double Win32Platform::scale() const {
    // 96 dots per inch are 100 %, so 144 give 1.5.
    return GetDpiForWindow(window_) / 96.0;
}

WindowBorders Win32Platform::borders() const {
    // Grown from an empty rectangle, the frame's edges are the border widths themselves, with left
    // and top negative: a frame of left -8, top -31, right 8, bottom 8 gives borders of 31 at the
    // top and 8 elsewhere.
    RECT frame{0, 0, 0, 0};
    const auto style = static_cast<DWORD>(GetWindowLongPtrW(window_, GWL_STYLE));
    AdjustWindowRectExForDpi(&frame, style & ~WS_POPUP, FALSE, 0, GetDpiForWindow(window_));
    return {-frame.top, -frame.left, frame.bottom, frame.right};
}

// `inner` is the client area in screen pixels, while SetWindowPos takes the outer window: the
// corner moves out by the left and top borders, and the size grows by the borders of both sides.
// SWP_FRAMECHANGED makes a style set just before take effect.
void Win32Platform::move_window_to(const WindowRect& inner) {
    const WindowBorders b = borders();
    SetWindowPos(window_, nullptr, inner.x - b.left, inner.y - b.top, inner.w + b.left + b.right,
                 inner.h + b.top + b.bottom, SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
}

// The last size and place come back only while they still fit a connected display: a laptop
// taken away from its big screen must not open the game off-screen. Sizes are the desktop
// build's in points, so a 150 % monitor opens the window half as large again in pixels.
void Win32Platform::place_window(const std::string& settings_file) {
    // Kept even when nothing can be loaded from it, as the destructor saves to it.
    settings_file_ = settings_file;
    const WindowSettings saved =
        settings_file.empty() ? WindowSettings{} : load_window_settings(settings_file);
    if (saved.windowed && fits_a_display(*saved.windowed, borders(), work_areas())) {
        windowed_ = *saved.windowed;
    } else {
        const RECT& work = monitor_of(window_).rcWork;
        const double s = scale();
        const WindowBorders b = borders();
        // The opening size is chosen in points, so pixels are divided by the scale here and
        // multiplied again below: at 150 % a work area 1560 pixels high counts as 1040 points.
        const WindowRect usable{0, 0, static_cast<int>((work.right - work.left) / s),
                                static_cast<int>((work.bottom - work.top) / s)};
        const WindowBorders points{static_cast<int>(std::lround(b.top / s)),
                                   static_cast<int>(std::lround(b.left / s)),
                                   static_cast<int>(std::lround(b.bottom / s)),
                                   static_cast<int>(std::lround(b.right / s))};
        const WindowRect opening = opening_window(usable, points);
        windowed_.w = static_cast<int>(std::lround(opening.w * s));
        windowed_.h = static_cast<int>(std::lround(opening.h * s));
        windowed_.x = work.left + (work.right - work.left - windowed_.w) / 2;
        // Centred by the client area, but never so high that the title bar leaves the work area:
        // 1020 pixels in 1040 would start at 10, and a top border of 31 moves that to 31.
        windowed_.y =
            std::max<int>(work.top + b.top, work.top + (work.bottom - work.top - windowed_.h) / 2);
    }
    move_window_to(windowed_);
    ShowWindow(window_, SW_SHOW);
    UpdateWindow(window_);
    // Last, so the window is already shown at its windowed place, which is what leaving fullscreen
    // returns to.
    if (saved.fullscreen) {
        toggle_fullscreen();
    }
}

void Win32Platform::remember_windowed_rect() {
    // The size of a fullscreen, minimised, maximised or still hidden window must not replace the
    // one to come back to, and WM_SIZE and WM_MOVE arrive during those changes as well.
    if (fullscreen_ || IsIconic(window_) || IsZoomed(window_) || !IsWindowVisible(window_)) {
        return;
    }
    RECT client{};
    GetClientRect(window_, &client);
    POINT origin{0, 0};
    ClientToScreen(window_, &origin);
    // A client rectangle starts at 0, 0, so its right and bottom are the width and height; only
    // the origin needs turning into screen coordinates.
    windowed_ = {origin.x, origin.y, client.right, client.bottom};
}

// Borderless and covering the monitor it is on, the taskbar included; back to the kept size and
// place on the second press.
void Win32Platform::toggle_fullscreen() {
    redraw_needed_ = true;
    if (!fullscreen_) {
        // Recorded before the flag goes up, as it does nothing in fullscreen. The flag in turn
        // goes up before the window changes, or the WM_SIZE and WM_MOVE sent from within
        // SetWindowPos would record the whole screen as the windowed place.
        remember_windowed_rect();
        fullscreen_ = true;
        const RECT& screen = monitor_of(window_).rcMonitor;
        SetWindowLongPtrW(window_, GWL_STYLE, kFullscreenStyle | WS_VISIBLE);
        SetWindowPos(window_, HWND_TOP, screen.left, screen.top, screen.right - screen.left,
                     screen.bottom - screen.top, SWP_FRAMECHANGED | SWP_NOACTIVATE);
        return;
    }
    fullscreen_ = false;
    // The style comes before the move, because borders() reads the window's present style to work
    // out the outer size.
    SetWindowLongPtrW(window_, GWL_STYLE, kWindowedStyle | WS_VISIBLE);
    move_window_to(windowed_);
}

void Win32Platform::fit_drawable() {
    // Null until open_renderer() has made the renderer. That then calls here itself, so a size
    // message that came earlier is made good.
    if (gl_renderer_ == nullptr) {
        return;
    }
    RECT client{};
    GetClientRect(window_, &client);
    gl_renderer_->set_drawable_size(client.right, client.bottom);
}

Vec2 Win32Platform::canvas_point(int client_x, int client_y) const {
    RECT client{};
    GetClientRect(window_, &client);
    // Fitted anew from the present client size, so a click just after a resize still lands on the
    // right spot of the canvas.
    return Letterbox::fit(client.right, client.bottom)
        .to_canvas({double(client_x), double(client_y)});
}

void Win32Platform::report(PlatformEvent::Kind kind) {
    PlatformEvent e;
    e.kind = kind;
    events_.push_back(e);
}

// Minimise and restore may each come more than once: each change is reported once.
void Win32Platform::set_drawable(bool drawable) {
    if (drawable == drawable_) {
        return;
    }
    drawable_ = drawable;
    report(drawable ? PlatformEvent::Kind::Restored : PlatformEvent::Kind::Minimized);
}

void Win32Platform::mouse_button(bool down, MouseButton button, intptr_t lparam) {
    if ((GetMessageExtraInfo() & kTouchMarkMask) == kTouchMark) {
        return;
    }
    // Captured while held, so a drag that leaves the window still ends with a release.
    if (down) {
        SetCapture(window_);
    } else {
        ReleaseCapture();
    }
    push_input(events_,
               InputEvent::mouse_button(canvas_point(GET_X_LPARAM(lparam), GET_Y_LPARAM(lparam)),
                                        down, button));
}

bool Win32Platform::pointer_message(unsigned message, uintptr_t wparam, intptr_t lparam) {
    const UINT32 id = GET_POINTERID_WPARAM(wparam);
    POINTER_INPUT_TYPE type = PT_POINTER;
    // A mouse, or a pointer whose type cannot be read, is left to the default procedure.
    if (!GetPointerType(id, &type) || type == PT_MOUSE) {
        return false;
    }
    // Pointer messages give screen coordinates, where mouse button messages give client ones.
    POINT at{GET_X_LPARAM(lparam), GET_Y_LPARAM(lparam)};
    ScreenToClient(window_, &at);
    const Vec2 canvas = canvas_point(at.x, at.y);
    switch (message) {
        case WM_POINTERDOWN:
            contacts_.down(id, canvas, events_);
            break;
        case WM_POINTERUPDATE:
            // A pen hovering above the screen moves nothing.
            if (IS_POINTER_INCONTACT_WPARAM(wparam)) {
                contacts_.move(id, canvas, events_);
            }
            break;
        case WM_POINTERUP:
            contacts_.up(id, canvas, events_);
            break;
        default:
            break;
    }
    return true;
}

// True means the message is dealt with and `result` is its answer. False passes it on to
// DefWindowProcW, even where it has been noted here, as with focus, size and moves.
bool Win32Platform::handle(unsigned message, uintptr_t wparam, intptr_t lparam, intptr_t& result) {
    result = 0;
    // A headless run's hidden window only holds the OpenGL context: focus, size and input come
    // from the script alone, or a run with a display would play differently from one without.
    if (headless_) {
        return false;
    }
    switch (message) {
        case WM_CLOSE:
            // The game decides when to stop: it saves first.
            report(PlatformEvent::Kind::CloseRequested);
            // Counts as handled, since the default procedure would destroy the window at once.
            return true;
        case WM_ACTIVATEAPP:
            report(wparam ? PlatformEvent::Kind::FocusIn : PlatformEvent::Kind::FocusOut);
            return false;
        case WM_SIZE:
            fit_drawable();
            if (wparam == SIZE_MINIMIZED) {
                set_drawable(false);
            } else {
                set_drawable(true);
                redraw_needed_ = true;
                remember_windowed_rect();
            }
            return false;
        case WM_MOVE:
            remember_windowed_rect();
            return false;
        case WM_PAINT: {
            PAINTSTRUCT paint;
            // Nothing is drawn here, but the pair marks the window as painted. Without it Windows
            // would keep producing WM_PAINT, and the loop in poll() would not run dry.
            BeginPaint(window_, &paint);
            EndPaint(window_, &paint);
            redraw_needed_ = true;
            return true;
        }
        case WM_ERASEBKGND:
            result = 1;  // the whole window is drawn each frame: no grey flash before it
            return true;
        case WM_DPICHANGED: {
            const auto* suggested = reinterpret_cast<const RECT*>(lparam);
            // The suggested rectangle is the outer window for the new DPI, so no borders are
            // added.
            SetWindowPos(window_, nullptr, suggested->left, suggested->top,
                         suggested->right - suggested->left, suggested->bottom - suggested->top,
                         SWP_NOZORDER | SWP_NOACTIVATE);
            return true;
        }
        case WM_GETMINMAXINFO: {
            const WindowBorders b = borders();
            const double s = window_ ? scale() : 1.0;
            auto* limits = reinterpret_cast<MINMAXINFO*>(lparam);
            // The limit is for the outer window, hence the borders; they are in pixels already and
            // are not scaled.
            limits->ptMinTrackSize.x = static_cast<LONG>(kSmallestWidth * s) + b.left + b.right;
            limits->ptMinTrackSize.y = static_cast<LONG>(kSmallestHeight * s) + b.top + b.bottom;
            return true;
        }
        case WM_LBUTTONDOWN:
        case WM_LBUTTONUP:
            mouse_button(message == WM_LBUTTONDOWN, MouseButton::Left, lparam);
            return true;
        case WM_RBUTTONDOWN:
        case WM_RBUTTONUP:
            mouse_button(message == WM_RBUTTONDOWN, MouseButton::Right, lparam);
            return true;
        case WM_MBUTTONDOWN:
        case WM_MBUTTONUP:
            mouse_button(message == WM_MBUTTONDOWN, MouseButton::Middle, lparam);
            return true;
        case WM_MOUSEMOVE:
            if ((GetMessageExtraInfo() & kTouchMarkMask) != kTouchMark) {
                push_input(events_, InputEvent::motion(
                                        canvas_point(GET_X_LPARAM(lparam), GET_Y_LPARAM(lparam)),
                                        (wparam & MK_LBUTTON) != 0));
            }
            return true;
        case WM_MOUSEWHEEL: {
            // High-resolution wheels send parts of a notch: whole notches are steps.
            POINT at{GET_X_LPARAM(lparam), GET_Y_LPARAM(lparam)};
            // Unlike the other mouse messages, the wheel gives its position in screen coordinates.
            ScreenToClient(window_, &at);
            // What is left over carries on to the next message: at 120 to a notch, three messages
            // of 50 make 150, which sends one step and keeps 30.
            wheel_remainder_ += GET_WHEEL_DELTA_WPARAM(wparam);
            const Vec2 canvas = canvas_point(at.x, at.y);
            while (std::abs(wheel_remainder_) >= WHEEL_DELTA) {
                const int step = wheel_remainder_ > 0 ? 1 : -1;
                push_input(events_, InputEvent::wheel(canvas, step));
                wheel_remainder_ -= step * WHEEL_DELTA;
            }
            return true;
        }
        case WM_POINTERDOWN:
        case WM_POINTERUPDATE:
        case WM_POINTERUP:
            return pointer_message(message, wparam, lparam);
        case WM_POINTERCAPTURECHANGED:
            contacts_.cancel(events_);
            return false;
        case WM_KEYDOWN:
        case WM_SYSKEYDOWN: {
            // Bit 30 is set when the key was already down, as in the repeats of a held key. F11
            // skips those, or holding it would flip the window back and forth.
            const bool repeat = (lparam & (1 << 30)) != 0;
            if (wparam == VK_F11) {
                if (!repeat) {
                    toggle_fullscreen();
                }
                return true;
            }
            const Key key = key_from_virtual_key(static_cast<unsigned>(wparam));
            if (key == Key::None) {
                return false;  // Alt+F4 and the rest are the system's
            }
            // GetKeyState sets the high bit of its short while the key is down, which makes it
            // negative.
            push_input(events_, InputEvent::key_down(key, GetKeyState(VK_SHIFT) < 0, repeat));
            return true;
        }
        default:
            return false;
    }
}

// Dispatching runs handle() within this call and so fills events_. Windows also calls the window
// procedure directly, as from SetWindowPos, so events may be waiting from before; they go out
// first, in the order they came.
void Win32Platform::poll(std::vector<PlatformEvent>& out) {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        // WM_QUIT belongs to no window and would never reach handle(), so it becomes a close
        // request here.
        if (message.message == WM_QUIT) {
            report(PlatformEvent::Kind::CloseRequested);
            continue;
        }
        // handle() works from key codes, not characters, so no TranslateMessage comes before this.
        DispatchMessageW(&message);
    }
    out.insert(out.end(), events_.begin(), events_.end());
    events_.clear();
}

void Win32Platform::present() {
    // With the swap interval set in open_renderer(), this may block until the display's refresh.
    gl_.swap();
}

double Win32Platform::monotonic_seconds() const {
    using namespace std::chrono;
    // Counts from an arbitrary start and never steps back: good for differences and for the
    // deadlines of the waits below, not as a time of day.
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

void Win32Platform::wait_until(double monotonic_deadline) {
    const double remaining = monotonic_deadline - monotonic_seconds();
    // The sleep can overrun the deadline by about the timer's step, which create() asks to be a
    // millisecond.
    if (remaining > 0.0) {
        std::this_thread::sleep_for(std::chrono::duration<double>(remaining));
    }
}

void Win32Platform::wait_for_event_until(double monotonic_deadline) {
    const double remaining = monotonic_deadline - monotonic_seconds();
    // Events already in events_ have left the message queue and would not end the wait, so there
    // is none. Written as !(remaining > 0.0), the test also returns at once for a NaN deadline.
    if (!events_.empty() || !(remaining > 0.0)) {
        return;
    }
    // Rounded up, as a wake a little late costs nothing; INFINITE is the largest DWORD.
    const double ms = std::min(std::ceil(remaining * 1000.0), double(INFINITE - 1));
    // MWMO_INPUTAVAILABLE also returns for messages that arrived before the call.
    MsgWaitForMultipleObjectsEx(0, nullptr, static_cast<DWORD>(ms), QS_ALLINPUT,
                                MWMO_INPUTAVAILABLE);
}

}  // namespace gleam
