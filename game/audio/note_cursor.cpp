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

namespace {

// A note's changing state, walked in copies of its own: the compiler keeps them in registers,
// where the members would be stored and loaded again for every sample, since `out` might
// overlap them.
struct Walk {
    EnvelopeCursor envelope;
    VibratoCursor vibrato;
    double phase;
    double base_step;

    // One stage's run of samples. Without vibrato the step is the base step times exactly 1.
    template <EnvelopeCursor::Stage S, bool kVibrato, typename Oscillator>
    void run(const Oscillator& oscillator, float* out, size_t count) {
        for (size_t i = 0; i < count; ++i) {
            const double phase_step = kVibrato ? base_step * vibrato.next() : base_step;
            out[i] =
                static_cast<float>(oscillator(phase, phase_step) * envelope.template next_in<S>());
            phase += phase_step;
            if (phase >= 1.0) {
                phase -= 1.0;
            }
        }
    }

    template <bool kVibrato, typename Oscillator>
    void render(const Oscillator& oscillator, float* out, size_t count) {
        using Stage = EnvelopeCursor::Stage;
        while (count > 0) {
            int64_t frames = 0;
            const Stage stage = envelope.stage(static_cast<int64_t>(count), frames);
            const auto n = static_cast<size_t>(frames);
            switch (stage) {
                case Stage::Attack:
                    run<Stage::Attack, kVibrato>(oscillator, out, n);
                    break;
                case Stage::Decay:
                    run<Stage::Decay, kVibrato>(oscillator, out, n);
                    break;
                case Stage::Release:
                    run<Stage::Release, kVibrato>(oscillator, out, n);
                    break;
                case Stage::Silent:
                    run<Stage::Silent, kVibrato>(oscillator, out, n);
                    break;
            }
            envelope.end_run(stage);
            out += n;
            count -= n;
        }
    }
};

}  // namespace

template <typename Oscillator>
void NoteCursor::render_with(Oscillator oscillator, float* out, size_t count) {
    Walk walk{envelope_, vibrato_, phase_, base_step_};
    if (vibrato_.still()) {
        walk.render<false>(oscillator, out, count);
    } else {
        walk.render<true>(oscillator, out, count);
    }
    envelope_ = walk.envelope;
    vibrato_ = walk.vibrato;
    phase_ = walk.phase;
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
