#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/common/platform.h"
#include "platform/web/web_input.h"

namespace gleam {

class GlRenderer;
class WebAudio;

// The browser's window: a WebGL canvas the page sizes (9:16, at the device's pixel ratio), the
// page's pointer, wheel and key events, its life cycle (a hidden page is a suspended phone app),
// Web Audio and the browser's OS services. The browser paces the frames (one per animation
// frame) and shows each when the frame's callback returns.
class WebPlatform final : public Platform {
  public:
    // `headless`: a scripted run, whose input comes from its script and whose sound is silent; it
    // still draws, for its screenshots. Null with `error` when WebGL or the font cannot start.
    static std::unique_ptr<WebPlatform> create(bool headless, std::string& error);
    ~WebPlatform() override;
    WebPlatform(const WebPlatform&) = delete;
    WebPlatform& operator=(const WebPlatform&) = delete;

    Renderer& renderer() override;
    FontService& fonts() override { return *fonts_; }
    AudioService& audio() override;
    std::unique_ptr<OsServices> make_os(const std::string& platform_override) override;

    void poll(std::vector<PlatformEvent>& out) override;
    bool should_draw() const override;
    void present() override {}
    bool take_redraw_request() override {
        const bool needed = redraw_needed_;
        redraw_needed_ = false;
        return needed;
    }
    double monotonic_seconds() const override;
    void wait_until(double /*monotonic_deadline*/) override {}
    // The browser calls each frame when it chooses: there is nothing to wait for here.
    void wait_for_event_until(double /*monotonic_deadline*/) override {}

  private:
    WebPlatform() = default;
    bool open_context(std::string& error);
    void fit_canvas();
    static int context_lost(int event_type, const void* reserved, void* self);
    static int context_restored(int event_type, const void* reserved, void* self);

    bool headless_ = false;
    int context_ = 0;
    bool context_lost_ = false;
    int drawable_width_ = 0;
    int drawable_height_ = 0;
    std::unique_ptr<GlRenderer> renderer_;
    std::unique_ptr<FontService> fonts_;
    std::unique_ptr<WebAudio> audio_;
    WebInput input_;
    bool redraw_needed_ = true;
};

}  // namespace gleam
