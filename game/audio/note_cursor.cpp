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
    // Walked in copies of its own: the compiler keeps them in registers, where the members would
    // be stored and loaded again for every sample, since `out` might overlap them.
    EnvelopeCursor envelope = envelope_;
    VibratoCursor vibrato = vibrato_;
    double phase = phase_;
    const double base_step = base_step_;
    for (size_t i = 0; i < count; ++i) {
        double phase_step = base_step * vibrato.next();
        out[i] = static_cast<float>(oscillator(phase, phase_step) * envelope.next());
        phase += phase_step;
        if (phase >= 1.0) {
            phase -= 1.0;
        }
    }
    envelope_ = envelope;
    vibrato_ = vibrato;
    phase_ = phase;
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
