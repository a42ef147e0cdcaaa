#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/audio_clip.h"

namespace gleam {

// One music stream and a few effects, mixed into interleaved stereo floats at the device rate.
// Clips at other rates are resampled linearly. Not thread-safe: the owner locks around it.
class AudioMixer {
  public:
    static constexpr size_t kMaxEffects = 32;

    explicit AudioMixer(int output_rate = 44100) : output_rate_(output_rate) {}
    void set_output_rate(int rate) { output_rate_ = rate; }
    int output_rate() const { return output_rate_; }

    // An empty clip stops the music. A start beyond the end wraps when looping, else starts at 0.
    void play_music(const AudioClipRef& clip, double from_seconds, bool loop);
    void stop_music();
    bool music_playing() const { return music_.clip != nullptr; }
    double music_position() const;
    // Counts every end the stream reaches and is never reset, so a reader that remembers the last
    // value it saw never misses an end nor sees one twice.
    uint64_t music_end_count() const { return music_ends_; }

    // When all voices are busy the oldest effect gives way.
    void play_effect(const AudioClipRef& clip);
    size_t effects_playing() const { return effects_.size(); }

    // Overwrites `frames` stereo frames of `out`.
    void mix(float* out, size_t frames);
    // Moves every stream on by `frames` without producing sound.
    void skip(size_t frames);

  private:
    struct Voice {
        AudioClipRef clip;
        double cursor = 0.0;  // in clip frames
        bool loop = false;
    };
    double step(const Voice& v) const;
    // Moves `v` on by `clip_frames`; returns the ends passed and clears the clip when it finished.
    uint64_t move_on(Voice& v, double clip_frames);
    static void add_sample(const Voice& v, float& left, float& right);

    int output_rate_;
    Voice music_;
    uint64_t music_ends_ = 0;
    std::vector<Voice> effects_;
};

}  // namespace gleam
