#pragma once

#include <vector>

#include "engine/audio/audio_service.h"

namespace gleam {

// Plays nothing but keeps time like a sound device would, and remembers what it was asked to
// play: the audio of tests, the scripted mode and machines without sound.
class SilentAudio final : public AudioService {
  public:
    void play_music(const AudioClipRef& clip, double from_seconds, bool loop) override;
    void stop_music() override;
    bool music_playing() const override { return clip_ != nullptr; }
    double music_position() const override { return clip_ ? position_ : 0.0; }
    uint64_t music_end_count() const override { return ends_; }
    void play_effect(const AudioClipRef& clip) override { effects_.push_back(clip); }
    void advance(double seconds) override;
    bool audible() const override { return false; }

    const AudioClipRef& current_music() const { return clip_; }
    const std::vector<AudioClipRef>& effects_played() const { return effects_; }

  private:
    AudioClipRef clip_;
    double position_ = 0.0;
    bool loop_ = false;
    uint64_t ends_ = 0;
    std::vector<AudioClipRef> effects_;
};

}  // namespace gleam
