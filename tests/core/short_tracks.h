#pragma once

#include <cmath>
#include <string_view>

#include "engine/audio/audio_clip.h"

namespace gleam::testing {

// Quiet tones of different lengths in place of the real songs, which take long to synthesise.
inline AudioClip short_track(std::string_view name) {
    double seconds = name == "caves" ? 30.0 : name == "fields" ? 20.0 : 12.0;
    AudioClip clip;
    clip.sample_rate = 2000;
    auto frames = static_cast<size_t>(seconds * clip.sample_rate);
    clip.samples.resize(frames * 2);
    for (size_t i = 0; i < frames; ++i) {
        auto v = static_cast<float>(0.1 * std::sin(i * 0.05));
        clip.samples[2 * i] = clip.samples[2 * i + 1] = v;
    }
    return clip;
}

}  // namespace gleam::testing
