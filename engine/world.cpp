#include "engine/world.h"

#include <chrono>
#include <cmath>
#include <ctime>

#include "engine/audio/silent_audio.h"
#include "engine/text/fixed_metrics_fonts.h"

namespace gleam {

double SystemClock::unix_time() const {
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}

LocalDate OsServices::local_date(double unix_time) const {
    // Floor, because a bare cast rounds toward zero: -0.5 must become -1, not 0.
    auto t = static_cast<std::time_t>(std::floor(unix_time));
    std::tm tm{};
    localtime_r(&t, &tm);
    // std::tm counts years from 1900 and months from 0, so 124 and 0 become 2024 and 1.
    return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_wday,
            tm.tm_hour,        tm.tm_min,     tm.tm_sec};
}

bool RecordingOs::open_url(const std::string& url) {
    urls_.push_back(url);
    return true;
}

void Random::randomize(double unix_time) {
    // With a fixed seed, each call restarts the same sequence.
    if (fixed_seed_) {
        engine_.seed(*fixed_seed_);
        return;
    }
    engine_.seed(static_cast<uint64_t>(unix_time * 1000.0));
}

double Random::randf() {
    return std::uniform_real_distribution<double>(0.0, 1.0)(engine_);
}

double Random::randf_range(double from, double to) {
    return from + (to - from) * randf();
}

int64_t Random::randi_range(int64_t from, int64_t to) {
    if (from > to) {
        // The distribution requires its lower bound first.
        std::swap(from, to);
    }
    return std::uniform_int_distribution<int64_t>(from, to)(engine_);
}

World::World()
    : clock_(std::make_unique<ManualClock>()),
      os_(std::make_unique<RecordingOs>()),
      default_audio_(std::make_unique<SilentAudio>()),
      default_fonts_(std::make_unique<FixedMetricsFonts>()),
      audio_(default_audio_.get()),
      fonts_(default_fonts_.get()) {}

World::~World() = default;

void World::set_data_dir(std::string dir) {
    if (dir.empty()) {
        dir = "./";
    }
    if (dir.back() != '/') {
        dir += '/';
    }
    data_dir_ = std::move(dir);
}

}  // namespace gleam
