#include "platform/common/audio_mixer.h"

#include <algorithm>
#include <cmath>

namespace gleam {

AudioMixer::Voice::Voice(AudioClipRef played, double from, bool looping,
                         BufferedStream::Reading how)
    : clip(std::move(played)), cursor(from), loop(looping), reading(how) {
    if (clip->source) {
        // Started now, so the reader is on its way while the callback still plays what came before.
        stream = std::make_unique<BufferedStream>(clip->source, static_cast<size_t>(cursor), how);
    }
}

void AudioMixer::play_music(const AudioClipRef& clip, double from_seconds, bool loop) {
    if (!clip || clip->frames() == 0 || clip->sample_rate <= 0) {
        stop_music();
        return;
    }
    double start = std::max(0.0, from_seconds) * clip->sample_rate;
    auto frames = static_cast<double>(clip->frames());
    if (start >= frames) {
        start = loop ? std::fmod(start, frames) : 0.0;
    }
    Voice next(clip, start, loop, reading_);
    if (!next.stream) {
        outgoing_ = Voice();
    } else if (music_.heard) {
        outgoing_ = std::move(music_);
    }
    music_ = std::move(next);
}

void AudioMixer::stop_music() {
    music_ = Voice();
    outgoing_ = Voice();
}

double AudioMixer::music_position() const {
    return music_.clip ? music_.cursor / music_.clip->sample_rate : 0.0;
}

void AudioMixer::play_effect(const AudioClipRef& clip) {
    if (!clip || clip->frames() == 0 || clip->sample_rate <= 0) {
        return;
    }
    if (effects_.size() >= kMaxEffects) {
        effects_.erase(effects_.begin());
    }
    effects_.emplace_back(clip, 0.0, false, reading_);
}

double AudioMixer::step(const Voice& v) const {
    return output_rate_ > 0 ? static_cast<double>(v.clip->sample_rate) / output_rate_ : 0.0;
}

uint64_t AudioMixer::move_on(Voice& v, double clip_frames) {
    auto length = static_cast<double>(v.clip->frames());
    v.cursor += clip_frames;
    if (v.cursor < length) {
        return 0;
    }
    if (!v.loop) {
        v = {};
        return 1;
    }
    double laps = std::floor(v.cursor / length);
    v.cursor -= laps * length;
    return static_cast<uint64_t>(laps);
}

void AudioMixer::add_sample(const Voice& v, float& left, float& right) {
    const AudioClip& c = *v.clip;
    size_t frames = c.frames();
    auto i = static_cast<size_t>(v.cursor);
    size_t next = i + 1 < frames ? i + 1 : (v.loop ? 0 : i);
    auto t = static_cast<float>(v.cursor - static_cast<double>(i));
    float l0 = c.sample(i * 2);
    float r0 = c.sample(i * 2 + 1);
    left += l0 + (c.sample(next * 2) - l0) * t;
    right += r0 + (c.sample(next * 2 + 1) - r0) * t;
}

bool AudioMixer::add_streamed_sample(Voice& v, double step, float& left, float& right) {
    if (!v.stream) {
        v.stream = std::make_unique<BufferedStream>(v.clip->source, static_cast<size_t>(v.cursor),
                                                    v.reading);
        v.stream_used = 0;
    }
    const BufferedStream& stream = *v.stream;
    const double whole = std::floor(v.cursor);
    const auto passed = static_cast<size_t>(std::floor(v.cursor - whole + step));
    // This frame, the one after it to lean towards, and every frame the step moves past.
    if (stream.ready() < v.stream_used + std::max<size_t>(passed, 1) + 1) {
        return false;
    }
    // The source goes round by itself, so the frame after the last is the first again.
    const size_t i = v.stream_used;
    const bool at_end = !v.loop && static_cast<size_t>(whole) + 1 >= v.clip->frames();
    const size_t next = at_end ? i : i + 1;
    auto t = static_cast<float>(v.cursor - whole);
    auto sample = [&stream](size_t frame, int channel) {
        return static_cast<float>(stream.sample(frame, channel)) / kPcm16Scale;
    };
    float l0 = sample(i, 0);
    float r0 = sample(i, 1);
    left += l0 + (sample(next, 0) - l0) * t;
    right += r0 + (sample(next, 1) - r0) * t;
    v.stream_used += passed;
    return true;
}

bool AudioMixer::play(Voice& v, float& left, float& right, uint64_t& ends) const {
    const double clip_frames = step(v);
    if (v.clip->source) {
        if (!add_streamed_sample(v, clip_frames, left, right)) {
            return false;
        }
    } else {
        add_sample(v, left, right);
    }
    v.heard = true;
    ends += move_on(v, clip_frames);
    return true;
}

void AudioMixer::hand_back_stream(Voice& v) {
    if (v.stream && v.stream_used > 0) {
        v.stream->consume(v.stream_used);
        v.stream_used = 0;
    }
}

size_t AudioMixer::copy_music(float* out, size_t frames) {
    Voice& v = music_;
    if (!v.clip || !v.clip->source || !v.stream || outgoing_.clip || !effects_.empty() ||
        step(v) != 1.0 || v.cursor != std::floor(v.cursor)) {
        return 0;
    }
    // A frame plays once the one after it is ready too, as in play(); at a whole cursor it is
    // heard as it is, so its samples are only scaled. The loop's end ends the copy.
    const BufferedStream& stream = *v.stream;
    const size_t ready = stream.ready();
    if (ready < v.stream_used + 2) {
        return 0;
    }
    const auto to_end = static_cast<size_t>(static_cast<double>(v.clip->frames()) - v.cursor);
    const size_t n = std::min({frames, ready - v.stream_used - 1, to_end});
    for (size_t done = 0; done < n;) {
        size_t count = 0;
        const int16_t* from = stream.piece(v.stream_used + done, n - done, count);
        float* to = out + 2 * done;
        for (size_t i = 0; i < 2 * count; ++i) {
            to[i] = std::clamp(static_cast<float>(from[i]) / kPcm16Scale, -1.0f, 1.0f);
        }
        done += count;
    }
    v.stream_used += n;
    v.heard = v.heard || n > 0;
    music_ends_ += move_on(v, static_cast<double>(n));
    return n;
}

void AudioMixer::mix(float* out, size_t frames) {
    // Music alone at the device's rate, the usual case, is a copy; anything else is mixed frame
    // by frame from where the copy stopped.
    for (size_t f = copy_music(out, frames); f < frames; ++f) {
        float left = 0.0f;
        float right = 0.0f;
        const bool music_heard = music_.clip && play(music_, left, right, music_ends_);
        if (outgoing_.clip && music_heard) {
            outgoing_ = Voice();
        } else if (outgoing_.clip) {
            uint64_t ends_of_no_concern = 0;
            play(outgoing_, left, right, ends_of_no_concern);
        }
        bool effect_ended = false;
        for (Voice& e : effects_) {
            uint64_t ends = 0;
            play(e, left, right, ends);
            effect_ended |= ends > 0;
        }
        if (effect_ended) {
            std::erase_if(effects_, [](const Voice& e) { return e.clip == nullptr; });
        }
        out[f * 2] = std::clamp(left, -1.0f, 1.0f);
        out[f * 2 + 1] = std::clamp(right, -1.0f, 1.0f);
    }
    // Once per call rather than per frame: the reading thread is woken at most this often.
    hand_back_stream(music_);
    hand_back_stream(outgoing_);
    for (Voice& e : effects_) {
        hand_back_stream(e);
    }
}

void AudioMixer::skip_seconds(double seconds) {
    if (!(seconds > 0.0)) {
        return;
    }
    pending_skip_frames_ += seconds * output_rate_;
    const double whole = std::floor(pending_skip_frames_);
    pending_skip_frames_ -= whole;
    skip(static_cast<size_t>(whole));
}

void AudioMixer::skip(size_t frames) {
    auto n = static_cast<double>(frames);
    // A stream cannot jump; it is opened again where the voice lands when it is next heard.
    auto drop_stream = [](Voice& v) {
        v.stream.reset();
        v.stream_used = 0;
    };
    outgoing_ = Voice();
    if (music_.clip) {
        drop_stream(music_);
        music_ends_ += move_on(music_, step(music_) * n);
    }
    for (Voice& e : effects_) {
        drop_stream(e);
        move_on(e, step(e) * n);
    }
    std::erase_if(effects_, [](const Voice& e) { return e.clip == nullptr; });
}

}  // namespace gleam
