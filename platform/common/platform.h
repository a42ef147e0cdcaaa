#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_service.h"
#include "engine/os/os_services.h"
#include "engine/render/renderer.h"
#include "engine/text/font_service.h"
#include "platform/common/platform_event.h"

namespace gleam {

// What the main loop asks of a window system: the desktop's (SDL), the browser's or Windows'.
// The game never sees which one it runs on, only the engine interfaces handed out here.
class Platform {
  public:
    virtual ~Platform() = default;

    virtual Renderer& renderer() = 0;
    virtual FontService& fonts() = 0;
    virtual AudioService& audio() = 0;
    // The OS services, named `platform_override` when it is set (the game then behaves as on that
    // platform). A headless game's OS prints the web pages it is asked to open instead.
    virtual std::unique_ptr<OsServices> make_os(const std::string& platform_override) = 0;

    // Appends the events that arrived since the last call. Closing the window only reports
    // CloseRequested: the game decides when to stop.
    virtual void poll(std::vector<PlatformEvent>& out) = 0;
    // False while the window is minimised or hidden by the system. A headless window is hidden
    // on purpose and still draws.
    virtual bool should_draw() const = 0;
    virtual void present() = 0;
    // True once after the window's picture was lost or changed size (exposed, resized,
    // restored): a frame like the last one must then be drawn again, not skipped.
    virtual bool take_redraw_request() = 0;

    virtual double monotonic_seconds() const = 0;
    // Sleeps (never spins) until `monotonic_deadline`; returns at once when it has passed. A
    // platform whose frames are paced by its host (the browser) returns at once.
    virtual void wait_until(double monotonic_deadline) = 0;
    // Sleeps until an event is waiting for poll() or `monotonic_deadline` passes, whichever comes
    // first (an infinite deadline waits for an event alone). Like wait_until, a platform whose
    // frames are paced by its host returns at once.
    virtual void wait_for_event_until(double monotonic_deadline) = 0;
    // Why no picture of the canvas can be taken here (a headless run with nothing to draw on),
    // or empty when screenshots work.
    virtual std::string why_no_screenshots() const { return {}; }
};

struct PlatformOptions {
    bool headless = false;
    // Where the window's last size, place and fullscreen state are kept; empty: nowhere.
    std::string window_settings_file;
};

// Each build links one platform, which defines these two.
//
// Null with a readable `error` when the window, its renderer or the font cannot start. Sound never
// stops the game from starting: it falls back to silence.
std::unique_ptr<Platform> create_platform(const PlatformOptions& options, std::string& error);
// The per-user folder the game keeps its files in, with a trailing '/', or empty when the system
// offers none.
std::string user_data_folder();

}  // namespace gleam
