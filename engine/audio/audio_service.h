#pragma once

#include <cstdint>

#include "engine/audio/audio_clip.h"

namespace gleam {

// One music stream and any number of short effects mixed over it.
class AudioService {
  public:
    virtual ~AudioService() = default;

    // Starts `clip` at `from_seconds`. A looping stream starts again at 0 when it ends.
    virtual void play_music(const AudioClipRef& clip, double from_seconds, bool loop) = 0;
    virtual void stop_music() = 0;
    virtual bool music_playing() const = 0;
    // Playback position within the current clip, in seconds (0 when stopped).
    virtual double music_position() const = 0;
    // How many times the stream has reached its end since it was started; the main loop reads
    // this to send end-of-stream notifications on its own thread.
    virtual uint64_t music_end_count() const = 0;

    virtual void play_effect(const AudioClipRef& clip) = 0;
    // Advances streams that are not driven by a sound device (silent backends).
    virtual void advance(double /*seconds*/) {}
    // Whether anyone can hear what is played. Music for no one is not worth synthesising; a clip
    // that only keeps time does instead.
    virtual bool audible() const { return true; }
    // Whether the sound's heavy work (making a music track) may run on a thread of its own. Where
    // there are no threads (the browser), a track is made on the game's thread when first played.
    virtual bool threads_available() const { return true; }
};

}  // namespace gleam
