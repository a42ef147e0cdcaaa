#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/audio/audio_service.h"
#include "platform/common/audio_mixer.h"

namespace gleam {

// Plays through the system's default sound device (waveOut), fed by the game's mixer on a thread
// of its own. Without a device it keeps the same mixer moving through advance(), so music
// positions and ends stay right in silence.
class Win32Audio final : public AudioService {
  public:
    static constexpr int kRate = 44100;

    // A headless game, or a machine without a sound device, plays silently. Never fails.
    static std::unique_ptr<Win32Audio> open(bool headless);
    ~Win32Audio() override;
    Win32Audio(const Win32Audio&) = delete;
    Win32Audio& operator=(const Win32Audio&) = delete;

    void play_music(const AudioClipRef& clip, double from_seconds, bool loop) override;
    void stop_music() override;
    bool music_playing() const override;
    double music_position() const override;
    uint64_t music_end_count() const override;
    void play_effect(const AudioClipRef& clip) override;
    void advance(double seconds) override;
    bool audible() const override { return device_ != nullptr; }

  private:
    struct Device;
    Win32Audio() = default;
    bool start_device(std::string& error);
    void feed();

    mutable std::mutex mutex_;
    AudioMixer mixer_{kRate};
    std::unique_ptr<Device> device_;
    std::thread feeder_;
    std::atomic<bool> stopping_{false};
};

}  // namespace gleam
