#pragma once

#include <cstddef>
#include <memory>
#include <vector>

namespace gleam {

// Interleaved stereo float samples in -1..1 at `sample_rate` Hz.
struct AudioClip {
    int sample_rate = 44100;
    std::vector<float> samples;  // L, R, L, R, ...
    double duration() const;     // seconds
    size_t frames() const;       // samples.size() / 2
};
using AudioClipRef = std::shared_ptr<const AudioClip>;

inline size_t AudioClip::frames() const {
    return samples.size() / 2;
}

inline double AudioClip::duration() const {
    return sample_rate > 0 ? static_cast<double>(frames()) / sample_rate : 0.0;
}

}  // namespace gleam
