#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <thread>

#include "engine/audio/audio_service.h"
#include "platform/common/audio_mixer.h"

namespace gleam {

// Plays through an SDL audio device whose callback runs the mixer. Without a device it keeps the
// same mixer moving through advance(), so music positions and ends stay right in silence.
//
// A device with nothing to play (a muted game) still wakes for every buffer, so after a quiet
// while it is closed and its thread with it; the next sound opens it again before it is mixed.
class SdlAudio final : public AudioService {
  public:
    static constexpr int kRate = 44100;
    // How long the mixer has had nothing to play, as advance() counts it, before the device rests.
    static constexpr double kRestAfterSeconds = 1.0;

    // Tries the configured driver, then the dummy driver, then falls back to silence; a headless
    // game is always silent. Never fails.
    static std::unique_ptr<SdlAudio> open(bool headless);
    static std::unique_ptr<SdlAudio> silent();
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    void play_music(const AudioClipRef& clip, double from_seconds, bool loop) override;
    void stop_music() override;
    bool music_playing() const override;
    double music_position() const override;
    uint64_t music_end_count() const override;
    void play_effect(const AudioClipRef& clip) override;
    // Only moves the streams when no device drives them; rests a device that has had nothing to
    // play for kRestAfterSeconds.
    void advance(double seconds) override;
    // The dummy driver and no device at all are heard by no one; a resting device is heard again
    // at the next sound.
    bool audible() const override { return (device_ != 0 || resting_) && driver_ != "dummy"; }

    // Whether a device is open now (not resting, not silent).
    bool has_device() const { return device_ != 0; }
    // "dummy", "pulseaudio", … or "none" when silent.
    const std::string& driver() const { return driver_; }

  private:
    SdlAudio() = default;
    bool start_device(std::string& error);
    bool open_device(std::string& error);
    // Opens a resting device again, before a sound is handed to the mixer.
    void wake_device();
    static void fill(void* self, uint8_t* stream, int bytes);

    class Lock;
    uint32_t device_ = 0;
    bool subsystem_ = false;
    bool resting_ = false;
    double quiet_seconds_ = 0.0;
    // Closes a device going to rest: SDL waits for its thread to play out the last buffers, about
    // 50 ms the game would otherwise stand still for.
    std::thread closing_;
    std::string driver_ = "none";
    AudioMixer mixer_{kRate};
};

}  // namespace gleam
