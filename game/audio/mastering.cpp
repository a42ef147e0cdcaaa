/*
 * Finishes a mix in two passes over its dry bus. The first finds each channel's mean and the
 * largest distance from it in either channel; the second subtracts the means, applies one gain and
 * interleaves left and right. Sharing the gain keeps the stereo balance.
 */
#include "game/audio/mastering.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "game/audio/decibels.h"

namespace gleam::synth {

namespace {

// The 0.0 start value makes the sum run in double, which limits rounding over a long loop.
double mean(const std::vector<float>& channel) {
    if (channel.empty()) {
        return 0.0;
    }
    return std::accumulate(channel.begin(), channel.end(), 0.0) /
           static_cast<double>(channel.size());
}

}  // namespace

AudioClip master(const LoopMix& mix, double peak_dbfs) {
    const std::vector<float>& left = mix.left();
    const std::vector<float>& right = mix.right();
    double left_offset = mean(left);
    double right_offset = mean(right);
    double peak = 0.0;
    for (size_t i = 0; i < left.size(); ++i) {
        peak = std::max({peak, std::abs(left[i] - left_offset), std::abs(right[i] - right_offset)});
    }
    // A silent or constant mix has no peak to divide by and comes out as zeros.
    double gain = peak > 0.0 ? db_to_gain(peak_dbfs) / peak : 0.0;

    AudioClip clip;
    clip.sample_rate = mix.sample_rate();
    clip.samples.resize(left.size() * 2);
    for (size_t i = 0; i < left.size(); ++i) {
        clip.samples[2 * i] = static_cast<float>((left[i] - left_offset) * gain);
        clip.samples[2 * i + 1] = static_cast<float>((right[i] - right_offset) * gain);
    }
    return clip;
}

}  // namespace gleam::synth
