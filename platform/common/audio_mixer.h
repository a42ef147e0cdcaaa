#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/buffered_stream.h"

namespace gleam {

// One music stream and a few effects, mixed into interleaved stereo floats at the device rate.
// Clips at other rates are resampled linearly. A clip with a source is read ahead on a thread of
// its own; until the reader has got to where it should play, that voice waits and its position
// holds, so the position counts only what was heard. Meanwhile the music heard before it plays on,
// or silence. Not thread-safe: the owner locks around it.
class AudioMixer {
  public:
    static constexpr size_t kMaxEffects = 32;

    // `reading` says where streamed clips are read ahead: on threads of their own, or (where
    // there are none) within mix() itself.
    explicit AudioMixer(int output_rate = 44100,
                        BufferedStream::Reading reading = BufferedStream::Reading::on_own_thread)
        : output_rate_(output_rate), reading_(reading) {}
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
    // Nothing to play: mixing gives silence until something is started.
    bool silent() const { return !music_.clip && !outgoing_.clip && effects_.empty(); }

    // Overwrites `frames` stereo frames of `out`.
    void mix(float* out, size_t frames);
    // Moves every stream on by `frames` without producing sound.
    void skip(size_t frames);
    // Moves every stream on by `seconds` of silence, in whole frames with the remainder carried
    // to the next call, so that many short steps (a silent game's frames) add up exactly.
    void skip_seconds(double seconds);

  private:
    struct Voice {
        Voice() = default;
        Voice(AudioClipRef clip, double cursor, bool loop, BufferedStream::Reading reading);

        AudioClipRef clip;
        double cursor = 0.0;  // in clip frames
        bool loop = false;
        // A source's frames from the cursor on, and how many of them this mix has used.
        std::unique_ptr<BufferedStream> stream;
        size_t stream_used = 0;
        bool heard = false;
        BufferedStream::Reading reading = BufferedStream::Reading::on_own_thread;
    };
    double step(const Voice& v) const;
    // Adds `v`'s frame at its cursor, moves it on and adds the ends it passed to `ends`. A stream
    // not read that far yet adds nothing, stays put and gives false.
    bool play(Voice& v, float& left, float& right, uint64_t& ends) const;
    // Moves `v` on by `clip_frames`; returns the ends passed and clears the clip when it finished.
    static uint64_t move_on(Voice& v, double clip_frames);
    static void add_sample(const Voice& v, float& left, float& right);
    static bool add_streamed_sample(Voice& v, double step, float& left, float& right);
    static void hand_back_stream(Voice& v);
    // Plays the music alone, where nothing else sounds and its stream is at a whole frame of the
    // device's rate, straight from the stream into `out`; returns the frames so played.
    size_t copy_music(float* out, size_t frames);

    int output_rate_;
    BufferedStream::Reading reading_;
    Voice music_;
    // The music last heard, playing on while a new stream gets to its starting place.
    Voice outgoing_;
    uint64_t music_ends_ = 0;
    std::vector<Voice> effects_;
    double pending_skip_frames_ = 0.0;
};

}  // namespace gleam
