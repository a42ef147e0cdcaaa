/*
 * Keeps time for music nobody hears: play_music sets the clip and position, advance() moves the
 * position on and counts each end, and holding no clip means stopped.
 */
#include "engine/audio/silent_audio.h"

#include <cmath>

namespace gleam {

void SilentAudio::play_music(const AudioClipRef& clip, double from_seconds, bool loop) {
    clip_ = clip;
    loop_ = loop;
    position_ = std::max(0.0, from_seconds);
    if (clip_ && clip_->duration() > 0.0 && position_ >= clip_->duration()) {
        position_ = loop_ ? std::fmod(position_, clip_->duration()) : 0.0;
    }
}

void SilentAudio::stop_music() {
    clip_.reset();
    position_ = 0.0;
}

void SilentAudio::advance(double seconds) {
    if (!clip_) {
        return;
    }
    double length = clip_->duration();
    position_ += seconds;
    if (length <= 0.0) {
        return;
    }
    // One long step may pass several ends: 25 s from the start of a looping 10 s clip adds two and
    // leaves 5 s.
    while (position_ >= length) {
        ++ends_;
        if (!loop_) {
            clip_.reset();
            position_ = 0.0;
            return;
        }
        position_ -= length;
    }
}

}  // namespace gleam
