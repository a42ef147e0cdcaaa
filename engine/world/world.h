#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/app_event.h"
#include "engine/audio/audio_service.h"
#include "engine/image.h"
#include "engine/os/os_services.h"
#include "engine/random.h"
#include "engine/signal.h"
#include "engine/text/font_service.h"
#include "engine/time/clock.h"
#include "engine/time/manual_clock.h"

namespace gleam {

// Everything a node may ask of the outside world. Each test builds its own, so nothing leaks
// from one run into the next.
class World {
  public:
    World();
    ~World();

    Clock& clock() { return *clock_; }
    const Clock& clock() const { return *clock_; }
    double now() const { return bounded_unix_time(clock_->unix_time()); }
    void set_clock(std::unique_ptr<Clock> clock) { clock_ = std::move(clock); }
    // The clock when it is a manual one (tests and the scripted mode), else null.
    ManualClock* manual_clock() { return dynamic_cast<ManualClock*>(clock_.get()); }

    Random& random() { return random_; }

    OsServices& os() { return *os_; }
    void set_os(std::unique_ptr<OsServices> os) { os_ = std::move(os); }

    // Sound and fonts belong to the platform, which outlives the world; until one is given the
    // world plays silently and measures text without a font.
    AudioService& audio() { return *audio_; }
    void set_audio(AudioService& audio) { audio_ = &audio; }
    FontService& fonts() { return *fonts_; }
    void set_fonts(FontService& fonts) { fonts_ = &fonts; }

    // Named pictures (the game's art registry); an unknown name gives null.
    ImageRef image(std::string_view name) const { return images_ ? images_(name) : nullptr; }
    void set_image_provider(std::function<ImageRef(std::string_view)> provider) {
        images_ = std::move(provider);
    }

    // The per-user folder the game keeps its files in, with a trailing slash.
    const std::string& data_dir() const { return data_dir_; }
    // The same folder as a path; the text is UTF-8 on every system.
    std::filesystem::path data_path() const;
    void set_data_dir(std::string dir);

    // Focus, pause, resume and close, as the platform reports them.
    Signal<AppEvent> app_events;

  private:
    std::unique_ptr<Clock> clock_;
    std::unique_ptr<OsServices> os_;
    Random random_;
    std::unique_ptr<AudioService> default_audio_;
    std::unique_ptr<FontService> default_fonts_;
    AudioService* audio_;
    FontService* fonts_;
    std::function<ImageRef(std::string_view)> images_;
    std::string data_dir_ = "./";
};

}  // namespace gleam
