#pragma once

#include <cstdint>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "game/audio/echo.h"
#include "game/audio/instrument.h"
#include "game/audio/pattern.h"
#include "game/audio/percussion.h"

namespace gleam::synth {

// A melodic part. Its pattern repeats until the song's end; notes hold for their length in
// steps, less a small gap so that repeated notes are heard as separate.
struct Voice {
    Instrument instrument;
    Pattern notes;
    double echo_send = 0.0;
    double gap_steps = 0.1;
};

struct PercussionVoice {
    Percussion kind;
    Pattern hits;
    double gain = 0.3;
    double pan = 0.0;
    double echo_send = 0.0;
};

// A looping piece: everything that sounds past `length_steps` wraps round to the start.
struct Song {
    double bpm = 120.0;
    int steps_per_beat = 4;
    int64_t length_steps = 0;
    std::vector<Voice> voices;
    std::vector<PercussionVoice> percussion;
    EchoSettings echo;
    double peak_dbfs = -1.5;
    uint32_t noise_seed = 1;
};

// Calls visit(note, index in the pattern, start step) for every note of `pattern` repeated over
// the song's length, in the order both renderers add them (their samples must sum alike).
template <typename Visit>
void for_each_repeat(const Song& song, const Pattern& pattern, Visit visit) {
    if (pattern.length_steps <= 0) {
        return;
    }
    for (int64_t offset = 0; offset < song.length_steps; offset += pattern.length_steps) {
        for (size_t i = 0; i < pattern.notes.size(); ++i) {
            const int64_t start = offset + pattern.notes[i].start_step;
            if (start < song.length_steps) {
                visit(pattern.notes[i], i, start);
            }
        }
    }
}

// Renders the song as one seamless loop, levelled so that its loudest sample is at `peak_dbfs`.
// (SongSource makes the same loop in its 16-bit form as it plays, holding almost none of it.)
AudioClip render_song(const Song& song, int sample_rate = 44100);
// The length of the loop in frames, known without rendering it.
int64_t song_frames(const Song& song, int sample_rate = 44100);
double seconds_per_step(const Song& song);

}  // namespace gleam::synth
