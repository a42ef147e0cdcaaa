#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_service.h"
#include "engine/render/renderer.h"
#include "engine/text/font_service.h"
#include "engine/world/world.h"
#include "platform/common/platform.h"
#include "platform/common/platform_event.h"
#include "platform/common/window_placement.h"
#include "platform/sdl/input_translator.h"

struct SDL_Window;
struct SDL_Renderer;

namespace gleam {

class SdlAudio;
class SdlFonts;
class SdlRenderer;

struct SdlOptions {
    bool headless = false;  // dummy video driver, software renderer, hidden, silent
    int window_width = 540;
    int window_height = 960;
    std::string title = "Gleamore";
    std::string font_path;  // empty: beside the executable, the system copy, then fontconfig
    // Where the window's last size, place and fullscreen state are kept; empty: nowhere, and the
    // window opens at window_width x window_height (a headless window).
    std::string window_settings_file;
};

// The window, its renderer, text, sound and the OS, all from SDL. One at a time per process:
// SDL itself is process-wide.
class SdlPlatform final : public Platform {
  public:
    // Null with a readable `error` when SDL, the window, the renderer or the font cannot start.
    // Sound never stops the game from starting: it falls back to silence.
    static std::unique_ptr<SdlPlatform> create(const SdlOptions& options, std::string& error);
    ~SdlPlatform() override;
    SdlPlatform(const SdlPlatform&) = delete;
    SdlPlatform& operator=(const SdlPlatform&) = delete;

    Renderer& renderer() override;
    FontService& fonts() override;
    AudioService& audio() override;
    // Platform name from SDL ("Linux", "Windows", "Android", …) unless `platform_override` is set.
    std::unique_ptr<OsServices> make_os(const std::string& platform_override) override;
    // The per-user data folder with a trailing '/', or empty when SDL cannot provide one.
    static std::string pref_path();

    void poll(std::vector<PlatformEvent>& out) override;
    bool should_draw() const override { return drawable_; }
    void present() override;
    bool take_redraw_request() override {
        bool needed = redraw_needed_;
        redraw_needed_ = false;
        return needed;
    }
    void toggle_fullscreen();  // desktop fullscreen; F11 does this inside poll()
    bool is_fullscreen() const { return fullscreen_; }

    double monotonic_seconds() const override;
    void wait_until(double monotonic_deadline) override;
    void wait_for_event_until(double monotonic_deadline) override;

    const std::string& renderer_name() const { return renderer_name_; }
    const std::string& audio_driver() const;

  private:
    SdlPlatform() = default;
    bool open_window(const SdlOptions& options, std::string& error);
    bool open_renderer(bool headless, std::string& error);
    void window_event(const union SDL_Event& event, std::vector<PlatformEvent>& out);
    void set_drawable(bool drawable, std::vector<PlatformEvent>& out);
    void place_window(const std::string& settings_file);
    WindowBorders borders() const;
    std::vector<WindowRect> usable_display_areas() const;
    void refit_after_showing();
    void remember_windowed_rect();
    void cover_display_by_hand(bool cover);

    bool video_ = false;
    bool headless_ = false;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* sdl_renderer_ = nullptr;
    std::unique_ptr<SdlRenderer> renderer_;
    std::unique_ptr<SdlFonts> fonts_;
    std::unique_ptr<SdlAudio> audio_;
    InputTranslator input_;
    std::string renderer_name_;
    bool drawable_ = true;
    bool redraw_needed_ = true;
    std::string settings_file_;
    WindowRect windowed_;  // the window's inner area when last neither fullscreen nor maximised
    bool fullscreen_ = false;
    bool covering_by_hand_ = false;  // fullscreen without a window manager
    double refit_until_ = 0.0;       // while the window manager's frame may still be unknown
};

}  // namespace gleam
