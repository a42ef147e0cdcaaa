#pragma once

#include <vector>

#include "game/audio/envelope.h"

namespace gleam::synth {

enum class Waveform { Pulse, Triangle };

// A pitch wobble that fades in after `delay` seconds, the way a singer holds a long note.
struct Vibrato {
    double depth_semitones = 0.0;
    double rate_hz = 5.5;
    double delay = 0.2;
};

// How a melodic part sounds. `gain` and `pan` are applied when the note is mixed.
struct Instrument {
    Waveform waveform = Waveform::Pulse;
    double duty = 0.5;
    Adsr envelope;
    Vibrato vibrato;
    double gain = 0.25;
    double pan = 0.0;
};

// Replaces `out` with one note at full scale, held for `held_seconds` and then released, from
// its first sample (which is zero) to the end of its release.
void render_note(const Instrument& instrument, double midi, double held_seconds, int sample_rate,
                 std::vector<float>& out);

}  // namespace gleam::synth
