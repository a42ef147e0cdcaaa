#include "game/audio/note_cursor.h"

#include "game/audio/oscillators.h"
#include "game/audio/pitch.h"

namespace gleam::synth {

NoteCursor::NoteCursor(const Instrument& instrument, double midi, double held_seconds,
                       int sample_rate)
    : waveform_(instrument.waveform),
      duty_(instrument.duty),
      envelope_(instrument.envelope, held_seconds, sample_rate),
      vibrato_(instrument.vibrato, sample_rate),
      base_step_(midi_to_hz(midi) / sample_rate) {}

template <typename Oscillator>
void NoteCursor::render_with(Oscillator oscillator, float* out, size_t count) {
    for (size_t i = 0; i < count; ++i) {
        double phase_step = next_phase_step();
        out[i] = static_cast<float>(oscillator(phase_, phase_step) * envelope_.next());
        phase_ += phase_step;
        if (phase_ >= 1.0) {
            phase_ -= 1.0;
        }
    }
}

void NoteCursor::render(float* out, size_t count) {
    switch (waveform_) {
        case Waveform::Pulse: {
            const double duty = duty_;
            render_with([duty](double phase, double step) { return pulse_wave(phase, duty, step); },
                        out, count);
            return;
        }
        case Waveform::Triangle:
            render_with([](double phase, double) { return triangle_wave(phase); }, out, count);
            return;
    }
}

void NoteCursor::skip(size_t count) {
    for (size_t i = 0; i < count; ++i) {
        phase_ += next_phase_step();
        if (phase_ >= 1.0) {
            phase_ -= 1.0;
        }
        envelope_.next();
    }
}

}  // namespace gleam::synth
