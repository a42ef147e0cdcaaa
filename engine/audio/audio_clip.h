#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/audio/sample_source.h"

namespace gleam {

// Interleaved stereo (L, R, L, R, ...) at `sample_rate` Hz, in one of four forms: float samples in
// -1..1 (short effects), 16-bit samples (in half the memory), a source that makes its 16-bit
// frames as they are played (long music, which would cost megabytes held), or only a length (a
// stand-in that keeps time where nothing can hear it, so no music is made for nobody). At most one
// of the four is set.
struct AudioClip {
    int sample_rate = 44100;
    std::vector<float> samples;
    std::vector<int16_t> pcm16;
    size_t silent_frames = 0;
    std::shared_ptr<const SampleSource> source;

    double duration() const;  // seconds
    size_t frames() const;
    // Interleaved sample `index` in -1..1 of the held forms (0 throughout a stand-in). A source's
    // samples exist only as its readers make them, so it gives 0 here too.
    float sample(size_t index) const;
};
using AudioClipRef = std::shared_ptr<const AudioClip>;

inline constexpr float kPcm16Scale = 32767.0f;

// Rounds half away from zero, as std::lround does, but inline: it runs for every sample of the
// music, where a call into the maths library cost a tenth of the music's making.
inline int16_t to_pcm16(float sample) {
    double clamped = std::clamp(static_cast<double>(sample), -1.0, 1.0);
    if (std::isnan(clamped)) {
        return 0;
    }
    const double scaled = clamped * kPcm16Scale;
    auto whole = static_cast<int>(scaled);  // towards zero
    // Exact: the whole part and the number share their leading bits.
    const double rest = scaled - whole;
    // Without branches: which way a sample rounds is as good as random.
    whole += static_cast<int>(rest >= 0.5) - static_cast<int>(rest <= -0.5);
    return static_cast<int16_t>(whole);
}

inline size_t AudioClip::frames() const {
    if (source) {
        return source->frames();
    }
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
