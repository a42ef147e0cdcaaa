#include "platform/sdl/sdl_audio.h"

#include <SDL.h>

#include <cmath>
#include <iostream>

namespace gleam {

// Holds the device lock for a scope, so the callback never sees a half-changed stream.
class SdlAudio::Lock {
  public:
    explicit Lock(const SdlAudio& audio) : device_(audio.device_) {
        if (device_ != 0) {
            SDL_LockAudioDevice(device_);
        }
    }
    ~Lock() {
        if (device_ != 0) {
            SDL_UnlockAudioDevice(device_);
        }
    }
    Lock(const Lock&) = delete;
    Lock& operator=(const Lock&) = delete;

  private:
    uint32_t device_;
};

std::unique_ptr<SdlAudio> SdlAudio::silent() {
    return std::unique_ptr<SdlAudio>(new SdlAudio());
}

std::unique_ptr<SdlAudio> SdlAudio::open(bool headless) {
    auto audio = silent();
    // Nobody listens to a headless game, and SDL's dummy device costs a thread that takes tens of
    // milliseconds to stop at exit; without a device the streams keep the simulated clock's time.
    if (headless) {
        return audio;
    }
    std::string error;
    bool started = audio->start_device(error);
    if (!started) {
        std::cerr << "Sound: " << error << "; trying the dummy driver\n";
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        started = audio->start_device(error);
        if (!started) {
            std::cerr << "Sound: " << error << "; playing silently\n";
        }
    }
    SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    return audio;
}

bool SdlAudio::start_device(std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = std::string("audio could not start: ") + SDL_GetError();
        return false;
    }
    if (!open_device(error)) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    subsystem_ = true;
    const char* name = SDL_GetCurrentAudioDriver();
    driver_ = name ? name : "unknown";
    return true;
}

bool SdlAudio::open_device(std::string& error) {
    SDL_AudioSpec want{};
    want.freq = kRate;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 1024;
    want.callback = &SdlAudio::fill;
    want.userdata = this;
    SDL_AudioSpec have{};
    SDL_AudioDeviceID device =
        SDL_OpenAudioDevice(nullptr, 0, &want, &have,
                            SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_SAMPLES_CHANGE);
    if (device == 0) {
        error = std::string("no sound device: ") + SDL_GetError();
        return false;
    }
    device_ = device;
    quiet_seconds_ = 0.0;
    mixer_.set_output_rate(have.freq);
    SDL_PauseAudioDevice(device_, 0);
    return true;
}

void SdlAudio::wake_device() {
    quiet_seconds_ = 0.0;
    if (!resting_) {
        return;
    }
    resting_ = false;
    // SDL's list of open devices is not safe to change from two threads at once.
    closing_.join();
    std::string error;
    // Should the device have gone meanwhile, the game plays on in silence, keeping time.
    if (!open_device(error)) {
        std::cerr << "Sound: " << error << "; playing silently\n";
    }
}

SdlAudio::~SdlAudio() {
    if (closing_.joinable()) {
        closing_.join();
    }
    if (device_ != 0) {
        SDL_CloseAudioDevice(device_);
    }
    if (subsystem_) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

void SdlAudio::fill(void* self, uint8_t* stream, int bytes) {
    auto* audio = static_cast<SdlAudio*>(self);
    auto frames = static_cast<size_t>(bytes) / (2 * sizeof(float));
    audio->mixer_.mix(reinterpret_cast<float*>(stream), frames);
}

void SdlAudio::play_music(const AudioClipRef& clip, double from_seconds, bool loop) {
    wake_device();
    Lock lock(*this);
    mixer_.play_music(clip, from_seconds, loop);
}

void SdlAudio::stop_music() {
    if (resting_) {
        return;  // nothing plays
    }
    Lock lock(*this);
    mixer_.stop_music();
}

bool SdlAudio::music_playing() const {
    Lock lock(*this);
    return mixer_.music_playing();
}

double SdlAudio::music_position() const {
    Lock lock(*this);
    return mixer_.music_position();
}

uint64_t SdlAudio::music_end_count() const {
    Lock lock(*this);
    return mixer_.music_end_count();
}

void SdlAudio::play_effect(const AudioClipRef& clip) {
    wake_device();
    Lock lock(*this);
    mixer_.play_effect(clip);
}

void SdlAudio::advance(double seconds) {
    if (resting_) {
        return;  // nothing plays, so nothing moves
    }
    if (device_ == 0) {
        mixer_.skip_seconds(seconds);
        return;
    }
    quiet_seconds_ += seconds;
    if (quiet_seconds_ < kRestAfterSeconds) {
        return;
    }
    // Looked at once a while rather than every frame, since it takes the device's lock.
    quiet_seconds_ = 0.0;
    bool silent = false;
    {
        Lock lock(*this);
        silent = mixer_.silent();
    }
    if (silent) {
        // Until it is closed its thread may still mix, but only silence: whatever would change
        // the mixer first waits for the close to end.
        closing_ = std::thread([device = device_] { SDL_CloseAudioDevice(device); });
        device_ = 0;
        resting_ = true;
    }
}

}  // namespace gleam
