#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/common/platform.h"
#include "platform/common/window_placement.h"
#include "platform/win32/wgl_context.h"
#include "platform/win32/win32_input.h"

typedef struct HWND__* HWND;

namespace gleam {

class GlRenderer;
class Win32Audio;

// The game's window on the Win32 API: an OpenGL window that keeps its size and place, goes
// borderless fullscreen on F11, follows each monitor's scale, and turns mouse, touch, pen, wheel
// and keys into canvas input.
class Win32Platform final : public Platform {
  public:
    static std::unique_ptr<Win32Platform> create(const PlatformOptions& options,
                                                 std::string& error);
    ~Win32Platform() override;
    Win32Platform(const Win32Platform&) = delete;
    Win32Platform& operator=(const Win32Platform&) = delete;

    Renderer& renderer() override { return *renderer_; }
    FontService& fonts() override { return *fonts_; }
    AudioService& audio() override;
    std::unique_ptr<OsServices> make_os(const std::string& platform_override) override;

    void poll(std::vector<PlatformEvent>& out) override;
    bool should_draw() const override { return drawable_; }
    void present() override;
    bool take_redraw_request() override {
        const bool needed = redraw_needed_;
        redraw_needed_ = false;
        return needed;
    }
    double monotonic_seconds() const override;
    void wait_until(double monotonic_deadline) override;
    void wait_for_event_until(double monotonic_deadline) override;
    std::string why_no_screenshots() const override { return no_screenshots_; }

    // The window procedure's share of the work; answers whether the message was handled.
    bool handle(unsigned message, uintptr_t wparam, intptr_t lparam, intptr_t& result);

  private:
    Win32Platform() = default;
    bool open_window(std::string& error);
    bool open_renderer(bool headless, std::string& error);
    void draw_nothing(const std::string& cause);
    void place_window(const std::string& settings_file);
    void toggle_fullscreen();
    void remember_windowed_rect();
    void move_window_to(const WindowRect& inner);
    void fit_drawable();
    WindowBorders borders() const;
    double scale() const;
    Vec2 canvas_point(int client_x, int client_y) const;
    void report(PlatformEvent::Kind kind);
    void set_drawable(bool drawable);
    bool pointer_message(unsigned message, uintptr_t wparam, intptr_t lparam);
    void mouse_button(bool down, MouseButton button, intptr_t lparam);

    HWND window_ = nullptr;
    bool headless_ = false;
    WglContext gl_;
    std::unique_ptr<Renderer> renderer_;
    GlRenderer* gl_renderer_ = nullptr;  // renderer_, when it draws with OpenGL
    std::string no_screenshots_;         // why not, when renderer_ draws nothing
    std::unique_ptr<FontService> fonts_;
    std::unique_ptr<Win32Audio> audio_;
    std::vector<PlatformEvent> events_;  // gathered by the window procedure until poll()
    ContactTracker contacts_;
    int wheel_remainder_ = 0;
    bool drawable_ = true;
    bool redraw_needed_ = true;
    bool fullscreen_ = false;
    std::string settings_file_;
    WindowRect windowed_;  // the inner area when last neither fullscreen, maximised nor minimised
};

}  // namespace gleam
