/*
 * Streams the mixer's output to waveOut through a few buffers used in turn, or leaves the mixer to
 * advance() when no device was opened. A feeder thread refills the buffers the device has finished
 * while the game's calls reach the same mixer, so each use of the mixer holds mutex_. device_ is
 * set before the feeder starts and stays as it is until the feeder has been joined, so it is read
 * without the lock.
 */
#include "platform/win32/win32_audio.h"

// windows.h first: the other Windows headers build on its declarations.
#include <windows.h>

#include <mmsystem.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <iostream>

namespace gleam {

namespace {

constexpr size_t kBufferFrames = 1024;  // about 23 ms; four in flight keep the device fed
// Also bounds how late a new sound is heard: 4 buffers of 1024 frames at 44100 Hz are about 93 ms.
constexpr size_t kBufferCount = 4;
constexpr int kChannels = 2;

int16_t to_sample(float value) {
    return static_cast<int16_t>(std::lround(std::clamp(value, -1.0f, 1.0f) * 32767.0f));
}

}  // namespace

struct Win32Audio::Device {
    HWAVEOUT handle = nullptr;
    HANDLE done = nullptr;  // signalled whenever the device finishes a buffer
    // The device holds pointers to these headers and to the samples behind them while it plays, so
    // neither may move or go before it is reset.
    std::array<WAVEHDR, kBufferCount> headers{};
    std::array<std::vector<int16_t>, kBufferCount> samples;
    std::vector<float> mixed = std::vector<float>(kBufferFrames * kChannels);
};

std::unique_ptr<Win32Audio> Win32Audio::open(bool headless) {
    std::unique_ptr<Win32Audio> audio(new Win32Audio());
    if (headless) {
        return audio;
    }
    std::string error;
    if (!audio->start_device(error)) {
        std::cerr << "Sound: " << error << "; playing silently\n";
    }
    return audio;
}

bool Win32Audio::start_device(std::string& error) {
    auto device = std::make_unique<Device>();
    device->done = CreateEventW(nullptr, FALSE, FALSE, nullptr);
    if (device->done == nullptr) {
        error = "no event for the sound device";
        return false;
    }
    WAVEFORMATEX format{};
    format.wFormatTag = WAVE_FORMAT_PCM;
    format.nChannels = kChannels;
    format.nSamplesPerSec = kRate;
    format.wBitsPerSample = 16;
    // Two channels of two bytes make a frame of 4 bytes, so a second takes 44100 × 4 = 176400
    // bytes.
    format.nBlockAlign = kChannels * 2;
    format.nAvgBytesPerSec = kRate * format.nBlockAlign;
    const MMRESULT opened =
        waveOutOpen(&device->handle, WAVE_MAPPER, &format,
                    reinterpret_cast<DWORD_PTR>(device->done), 0, CALLBACK_EVENT);
    if (opened != MMSYSERR_NOERROR) {
        CloseHandle(device->done);
        error = "no sound device (waveOut error " + std::to_string(opened) + ")";
        return false;
    }
    for (size_t i = 0; i < kBufferCount; ++i) {
        device->samples[i].assign(kBufferFrames * kChannels, 0);
        WAVEHDR& header = device->headers[i];
        header.lpData = reinterpret_cast<LPSTR>(device->samples[i].data());
        header.dwBufferLength = static_cast<DWORD>(kBufferFrames * kChannels * sizeof(int16_t));
        waveOutPrepareHeader(device->handle, &header, sizeof header);
        // Marked done, so the feeder fills every buffer on its first round.
        header.dwFlags |= WHDR_DONE;
    }
    // Set before the thread starts, as feed() uses it at once. Only the pointer moves, so the
    // header addresses given to waveOut stay valid.
    device_ = std::move(device);
    feeder_ = std::thread([this] { feed(); });
    return true;
}

void Win32Audio::feed() {
    while (!stopping_) {
        for (size_t i = 0; i < kBufferCount; ++i) {
            WAVEHDR& header = device_->headers[i];
            if ((header.dwFlags & WHDR_DONE) == 0) {
                continue;
            }
            {
                // Held for the mixing alone, so converting and writing never keep a game call
                // waiting.
                std::lock_guard<std::mutex> lock(mutex_);
                mixer_.mix(device_->mixed.data(), kBufferFrames);
            }
            std::transform(device_->mixed.begin(), device_->mixed.end(),
                           device_->samples[i].begin(), to_sample);
            // The scan above goes by this flag: it is cleared before the buffer is handed over,
            // and the device sets it again once the buffer has played.
            header.dwFlags &= ~static_cast<DWORD>(WHDR_DONE);
            waveOutWrite(device_->handle, &header, sizeof header);
        }
        // One signal may stand for several finished buffers, hence the scan over all of them; the
        // timeout looks again even without a signal.
        WaitForSingleObject(device_->done, 100);
    }
}

Win32Audio::~Win32Audio() {
    if (!device_) {
        return;
    }
    // The flag goes up before the event, so the woken feeder sees it and ends. The device is reset
    // only after the join, or the feeder could queue another buffer; the reset returns those still
    // queued, which unpreparing and closing need.
    stopping_ = true;
    SetEvent(device_->done);
    feeder_.join();
    waveOutReset(device_->handle);
    for (WAVEHDR& header : device_->headers) {
        waveOutUnprepareHeader(device_->handle, &header, sizeof header);
    }
    waveOutClose(device_->handle);
    CloseHandle(device_->done);
}

void Win32Audio::play_music(const AudioClipRef& clip, double from_seconds, bool loop) {
    std::lock_guard<std::mutex> lock(mutex_);
    mixer_.play_music(clip, from_seconds, loop);
}

void Win32Audio::stop_music() {
    std::lock_guard<std::mutex> lock(mutex_);
    mixer_.stop_music();
}

bool Win32Audio::music_playing() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return mixer_.music_playing();
}

double Win32Audio::music_position() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return mixer_.music_position();
}

uint64_t Win32Audio::music_end_count() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return mixer_.music_end_count();
}

void Win32Audio::play_effect(const AudioClipRef& clip) {
    std::lock_guard<std::mutex> lock(mutex_);
    mixer_.play_effect(clip);
}

void Win32Audio::advance(double seconds) {
    // With a device, the feeder moves the mixer on as it plays; skipping here too would count the
    // time twice.
    if (!device_) {
        std::lock_guard<std::mutex> lock(mutex_);
        mixer_.skip_seconds(seconds);
    }
}

}  // namespace gleam
