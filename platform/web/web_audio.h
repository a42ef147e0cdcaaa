#pragma once

#include <cstdint>
#include <memory>

#include "engine/audio/audio_service.h"
#include "platform/common/audio_mixer.h"

namespace gleam {

// Plays the game's mixer through Web Audio: a script processor asks it for each block on the
// page's one thread, so no lock is needed and streamed clips are read there too. Until the first
// tap or key lets the page play sound (and while the page is hidden), the mixer is moved on in
// silence by the frames' time instead, so music positions and ends stay right.
class WebAudio final : public AudioService {
  public:
    static constexpr int kBlockFrames = 2048;

    // Silent when `headless` or when the browser offers no Web Audio.
    explicit WebAudio(bool headless);
    ~WebAudio() override;
    WebAudio(const WebAudio&) = delete;
    WebAudio& operator=(const WebAudio&) = delete;

    void play_music(const AudioClipRef& clip, double from_seconds, bool loop) override {
        mixer_.play_music(clip, from_seconds, loop);
    }
    void stop_music() override { mixer_.stop_music(); }
    bool music_playing() const override { return mixer_.music_playing(); }
    double music_position() const override { return mixer_.music_position(); }
    uint64_t music_end_count() const override { return mixer_.music_end_count(); }
    void play_effect(const AudioClipRef& clip) override { mixer_.play_effect(clip); }
    void advance(double seconds) override;
    bool audible() const override { return rate_ > 0; }
    bool threads_available() const override { return false; }

    // Called by the page for every block it plays.
    void fill(float* interleaved, size_t frames);

  private:
    int rate_ = 0;  // 0: no sound at all
    AudioMixer mixer_{44100, BufferedStream::Reading::on_demand};
};

}  // namespace gleam
