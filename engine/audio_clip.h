#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace gleam {

// Interleaved stereo (L, R, L, R, ...) at `sample_rate` Hz, held in one of three forms: float
// samples in -1..1 (what synthesis makes, and short effects), 16-bit samples (long music, in half
// the memory), or only a length (a stand-in that keeps time where nothing can hear it, so no
// music is synthesised for nobody). At most one of the three is set.
struct AudioClip {
    int sample_rate = 44100;
    std::vector<float> samples;
    std::vector<int16_t> pcm16;
    size_t silent_frames = 0;

    double duration() const;  // seconds
    size_t frames() const;
    // Interleaved sample `index` in -1..1, whatever the form (0 throughout a stand-in).
    float sample(size_t index) const;
};
using AudioClipRef = std::shared_ptr<const AudioClip>;

inline constexpr float kPcm16Scale = 32767.0f;

inline int16_t to_pcm16(float sample) {
    double clamped = std::clamp(static_cast<double>(sample), -1.0, 1.0);
    return static_cast<int16_t>(std::lround(clamped * kPcm16Scale));
}

inline size_t AudioClip::frames() const {
    if (!samples.empty()) {
        return samples.size() / 2;
    }
    return pcm16.empty() ? silent_frames : pcm16.size() / 2;
}

inline double AudioClip::duration() const {
    return sample_rate > 0 ? static_cast<double>(frames()) / sample_rate : 0.0;
}

inline float AudioClip::sample(size_t index) const {
    if (!samples.empty()) {
        return samples[index];
    }
    return pcm16.empty() ? 0.0f : static_cast<float>(pcm16[index]) / kPcm16Scale;
}

}  // namespace gleam
