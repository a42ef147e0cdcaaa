/*
 * Mixes one music voice and a list of effect voices into interleaved stereo samples. A voice is a
 * clip with a fractional cursor counted in clip frames; mix reads a sample at the cursor and moves
 * it on for each output frame, while skip moves the cursors without sound. Voices that end lose
 * their clip and are then removed, and the ends of the music are counted in music_ends_.
 */
#include "platform/sdl/audio_mixer.h"

#include <algorithm>
#include <cmath>

namespace gleam {

void AudioMixer::play_music(const AudioClipRef& clip, double from_seconds, bool loop) {
    if (!clip || clip->frames() == 0 || clip->sample_rate <= 0) {
        stop_music();
        return;
    }
    double start = std::max(0.0, from_seconds) * clip->sample_rate;
    auto frames = static_cast<double>(clip->frames());
    // A start 12 s into a 10 s clip becomes 2 s when looping; without a loop the clip begins again
    // at 0.
    if (start >= frames) {
        start = loop ? std::fmod(start, frames) : 0.0;
    }
    music_ = {clip, start, loop};
}

void AudioMixer::stop_music() {
    music_ = {};
}

double AudioMixer::music_position() const {
    return music_.clip ? music_.cursor / music_.clip->sample_rate : 0.0;
}

void AudioMixer::play_effect(const AudioClipRef& clip) {
    if (!clip || clip->frames() == 0 || clip->sample_rate <= 0) {
        return;
    }
    // When the list is full, the oldest effect gives way to the new one.
    if (effects_.size() >= kMaxEffects) {
        effects_.erase(effects_.begin());
    }
    effects_.push_back({clip, 0.0, false});
}

// Clip frames per output frame: a 22,050 Hz clip on a 44,100 Hz output moves by 0.5. An output
// rate of 0 gives 0, and the voice stands still.
double AudioMixer::step(const Voice& v) const {
    return output_rate_ > 0 ? static_cast<double>(v.clip->sample_rate) / output_rate_ : 0.0;
}

uint64_t AudioMixer::move_on(Voice& v, double clip_frames) {
    auto length = static_cast<double>(v.clip->frames());
    v.cursor += clip_frames;
    if (v.cursor < length) {
        return 0;
    }
    if (!v.loop) {
        v = {};
        return 1;
    }
    // A big step may pass the end more than once: a cursor of 2,500 in a clip of 1,000 frames
    // makes 2 laps and leaves 500.
    double laps = std::floor(v.cursor / length);
    v.cursor -= laps * length;
    return static_cast<uint64_t>(laps);
}

void AudioMixer::add_sample(const Voice& v, float& left, float& right) {
    const AudioClip& c = *v.clip;
    size_t frames = c.frames();
    auto i = static_cast<size_t>(v.cursor);
    // Blends towards the following frame. After the last one that is the first frame for a loop,
    // which avoids a jump, and otherwise the last frame again, so nothing past the clip is read.
    size_t next = i + 1 < frames ? i + 1 : (v.loop ? 0 : i);
    auto t = static_cast<float>(v.cursor - static_cast<double>(i));
    float l0 = c.sample(i * 2);
    float r0 = c.sample(i * 2 + 1);
    left += l0 + (c.sample(next * 2) - l0) * t;
    right += r0 + (c.sample(next * 2 + 1) - r0) * t;
}

void AudioMixer::mix(float* out, size_t frames) {
    for (size_t f = 0; f < frames; ++f) {
        float left = 0.0f;
        float right = 0.0f;
        if (music_.clip) {
            add_sample(music_, left, right);
            music_ends_ += move_on(music_, step(music_));
        }
        bool effect_ended = false;
        for (Voice& e : effects_) {
            add_sample(e, left, right);
            effect_ended |= move_on(e, step(e)) > 0;
        }
        // Ended effects are removed after the loop, since erasing inside it would upset the
        // iteration, but before the next frame, where add_sample would use their null clip.
        if (effect_ended) {
            std::erase_if(effects_, [](const Voice& e) { return e.clip == nullptr; });
        }
        out[f * 2] = std::clamp(left, -1.0f, 1.0f);
        out[f * 2 + 1] = std::clamp(right, -1.0f, 1.0f);
    }
}

void AudioMixer::skip(size_t frames) {
    auto n = static_cast<double>(frames);
    if (music_.clip) {
        music_ends_ += move_on(music_, step(music_) * n);
    }
    for (Voice& e : effects_) {
        move_on(e, step(e) * n);
    }
    std::erase_if(effects_, [](const Voice& e) { return e.clip == nullptr; });
}

}  // namespace gleam
