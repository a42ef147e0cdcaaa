#include "engine/world/world.h"

#include "engine/audio/silent_audio.h"
#include "engine/os/recording_os.h"
#include "engine/text/fixed_metrics_fonts.h"

namespace gleam {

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
    // back() is undefined on an empty string, so the empty case is replaced first.
    if (dir.back() != '/') {
        dir += '/';
    }
    data_dir_ = std::move(dir);
}

std::filesystem::path World::data_path() const {
    return std::filesystem::path(std::u8string(data_dir_.begin(), data_dir_.end()));
}

}  // namespace gleam
