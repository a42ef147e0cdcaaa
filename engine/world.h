#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/app_event.h"
#include "engine/audio/audio_service.h"
#include "engine/image.h"
#include "engine/signal.h"
#include "engine/text/font_service.h"

namespace gleam {

// The wall-clock times the game works with: Unix seconds up to the end of the year 9999, either
// way from 1970. A time outside them (a clock set absurdly far, a save edited by hand) is moved
// to the nearest end before it becomes a whole number, so neither a cast nor the difference of
// two such times can overflow.
inline constexpr double kLatestUnixTime = 253'402'300'799.0;
inline double bounded_unix_time(double t) {
    return std::isnan(t) ? 0.0 : std::clamp(t, -kLatestUnixTime, kLatestUnixTime);
}

// Wall-clock time as Unix seconds with fractions. The game reads time only through this, so
// tests and the scripted mode can step it exactly.
class Clock {
  public:
    virtual ~Clock() = default;
    virtual double unix_time() const = 0;
};

class SystemClock final : public Clock {
  public:
    double unix_time() const override;
};

class ManualClock final : public Clock {
  public:
    explicit ManualClock(double start = 1'767'225'600.0) : now_(start) {}
    double unix_time() const override { return now_; }
    void set(double t) { now_ = t; }
    void advance(double seconds) { now_ += seconds; }

  private:
    double now_;
};

struct LocalDate {
    int year = 1970;
    int month = 1;
    int day = 1;
    int weekday = 4;  // 0 = Sunday
    int hour = 0;
    int minute = 0;
    int second = 0;
};

// Facts and requests that belong to the operating system.
class OsServices {
  public:
    virtual ~OsServices() = default;
    virtual std::string platform_name() const = 0;
    virtual LocalDate local_date(double unix_time) const;
    // Only fixed https addresses of the game itself are ever passed here.
    virtual bool open_url(const std::string& url) = 0;
    virtual void quit() = 0;
    virtual bool quit_requested() const = 0;
};

// An OS that opens nothing and remembers what it was asked, for tests and the scripted mode.
class RecordingOs final : public OsServices {
  public:
    explicit RecordingOs(std::string platform = "Linux") : platform_(std::move(platform)) {}
    std::string platform_name() const override { return platform_; }
    void set_platform_name(std::string name) { platform_ = std::move(name); }
    bool open_url(const std::string& url) override;
    void quit() override { quit_ = true; }
    bool quit_requested() const override { return quit_; }
    const std::vector<std::string>& opened_urls() const { return urls_; }

  private:
    std::string platform_;
    std::vector<std::string> urls_;
    bool quit_ = false;
};

// Uniform random numbers. `randomize` reseeds from the clock unless a fixed seed was given, so
// one `--seed` makes a whole run repeatable.
class Random {
  public:
    explicit Random(uint64_t seed = 1) : engine_(seed) {}

    void seed(uint64_t s) { engine_.seed(s); }
    void fix_seed(uint64_t s) {
        fixed_seed_ = s;
        engine_.seed(s);
    }
    void randomize(double unix_time);

    double randf();  // [0, 1)
    double randf_range(double from, double to);
    int64_t randi_range(int64_t from, int64_t to);  // both ends included, in either order

    template <class T>
    const T& pick(const std::vector<T>& items) {
        if (items.empty()) {
            throw std::out_of_range("Random::pick from an empty list");
        }
        return items[static_cast<size_t>(randi_range(0, static_cast<int64_t>(items.size()) - 1))];
    }

  private:
    std::mt19937_64 engine_;
    std::optional<uint64_t> fixed_seed_;
};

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
