/*
 * Splits a stereo clip into channels and measures them in double precision, so that audio tests
 * can set limits on level and offset.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace gleam::audio_test {

// One channel (0 = left, 1 = right) of an interleaved clip.
inline std::vector<double> channel(const AudioClip& clip, int index) {
    std::vector<double> out;
    out.reserve(clip.frames());
    for (size_t i = static_cast<size_t>(index); i < 2 * clip.frames(); i += 2) {
        out.push_back(clip.sample(i));
    }
    return out;
}

// Gives 0 for an empty channel.
inline double peak(const std::vector<double>& x) {
    double p = 0.0;
    for (double v : x) {
        p = std::max(p, std::abs(v));
    }
    return p;
}

inline double rms(const std::vector<double>& x) {
    double sum = 0.0;
    for (double v : x) {
        sum += v * v;
    }
    // An empty channel counts as silence instead of dividing by zero.
    return x.empty() ? 0.0 : std::sqrt(sum / static_cast<double>(x.size()));
}

inline double mean(const std::vector<double>& x) {
    double sum = 0.0;
    for (double v : x) {
        sum += v;
    }
    return x.empty() ? 0.0 : sum / static_cast<double>(x.size());
}

// Full scale, 1.0, gives 0 and 0.5 gives about -6.02; a level of 0 gives minus infinity.
inline double dbfs(double level) {
    return 20.0 * std::log10(level);
}

}  // namespace gleam::audio_test
