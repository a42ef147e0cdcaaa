#pragma once

#include <cstdint>

#include "engine/audio/audio_clip.h"
#include "engine/node.h"

namespace gleam {

// The game's one music stream, played through the world's audio. The stream loops: each time it
// reaches its end it starts again at 0 and `finished` fires.
class MusicStreamPlayer : public Node {
  public:
    explicit MusicStreamPlayer(std::string name = "MusicPlayer") : Node(std::move(name)) {}
    std::string_view type_name() const override { return "MusicStreamPlayer"; }

    void set_stream(AudioClipRef clip) { stream_ = std::move(clip); }
    const AudioClipRef& stream() const { return stream_; }
    void play(double from_seconds = 0.0);
    void stop();
    bool is_playing() const { return playing_; }
    // Seconds into the stream; 0 when stopped.
    double get_playback_position() const;

    Signal<> finished;

    // Until the stream is due to reach its end.
    double quiet_seconds() const override;

  protected:
    void _process(double delta) override;

  private:
    AudioClipRef stream_;
    bool playing_ = false;
    uint64_t ends_seen_ = 0;
};

// A short sound played from its start over the music, e.g. the button click.
class EffectPlayer : public Node {
  public:
    explicit EffectPlayer(std::string name = "SfxPlayer", AudioClipRef clip = nullptr)
        : Node(std::move(name)), stream_(std::move(clip)) {}
    std::string_view type_name() const override { return "EffectPlayer"; }

    const AudioClipRef& stream() const { return stream_; }
    void play();

  private:
    AudioClipRef stream_;
};

}  // namespace gleam
