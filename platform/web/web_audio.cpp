/*
 * Connects the page's audio callback to the mixer: the constructor opens the output and registers
 * the object in playing_, through which the page's requests reach fill(), while advance() moves
 * the mixer by time when no output runs.
 */
#include "platform/web/web_audio.h"

#include <emscripten/emscripten.h>

#include <cmath>

extern "C" {
int gleam_web_audio_open(int frames);
int gleam_web_audio_running();
}

namespace gleam {

namespace {
WebAudio* playing_ = nullptr;  // the page's one sound output calls back into this
}  // namespace

WebAudio::WebAudio(bool headless) {
    if (!headless) {
        rate_ = gleam_web_audio_open(kBlockFrames);
    }
    if (rate_ > 0) {
        mixer_.set_output_rate(rate_);
        playing_ = this;
    }
}

WebAudio::~WebAudio() {
    // Only the registered object clears the pointer, so destroying an earlier one leaves a later
    // one playing.
    if (playing_ == this) {
        playing_ = nullptr;
    }
}

void WebAudio::fill(float* interleaved, size_t frames) {
    mixer_.mix(interleaved, frames);
}

void WebAudio::advance(double seconds) {
    // While the output runs, fill() already moves the mixer; skipping as well would count the time
    // twice.
    if (rate_ == 0 || !gleam_web_audio_running()) {
        mixer_.skip_seconds(seconds);
    }
}

}  // namespace gleam

extern "C" EMSCRIPTEN_KEEPALIVE void gleam_web_audio_fill(float* out, int frames) {
    if (gleam::playing_ != nullptr) {
        gleam::playing_->fill(out, static_cast<size_t>(frames));
    } else {
        // Two interleaved channels: 2048 frames are 4096 floats.
        for (int i = 0; i < 2 * frames; ++i) {
            out[i] = 0.0f;
        }
    }
}
