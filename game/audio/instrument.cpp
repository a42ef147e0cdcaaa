#include "game/audio/instrument.h"

#include <algorithm>

#include "game/audio/oscillators.h"
#include "game/audio/pitch.h"

namespace gleam::synth {

namespace {

// Triangle vibrato: cheaper than a sine per sample and indistinguishable at this depth.
class VibratoCursor {
  public:
    VibratoCursor(const Vibrato& vibrato, int sample_rate)
        : depth_ratio_(midi_to_hz(69.0 + vibrato.depth_semitones) / 440.0 - 1.0),
          phase_step_(vibrato.rate_hz / sample_rate),
          delay_frames_(static_cast<int64_t>(vibrato.delay * sample_rate)),
          fade_step_(1.0 / (0.25 * sample_rate)) {}

    // Multiplier for the oscillator's frequency at the next sample.
    double next() {
        if (depth_ratio_ == 0.0 || frame_++ < delay_frames_) {
            return 1.0;
        }
        fade_ = std::min(1.0, fade_ + fade_step_);
        phase_ += phase_step_;
        if (phase_ >= 1.0) {
            phase_ -= 1.0;
        }
        return 1.0 + depth_ratio_ * fade_ * triangle_wave(phase_);
    }

  private:
    double depth_ratio_;
    double phase_step_;
    int64_t delay_frames_;
    double fade_step_;
    int64_t frame_ = 0;
    double fade_ = 0.0;
    double phase_ = 0.0;
};

template <typename Oscillator>
void render_with(Oscillator oscillator, const Instrument& instrument, double midi,
                 double held_seconds, int sample_rate, std::vector<float>& out) {
    EnvelopeCursor envelope(instrument.envelope, held_seconds, sample_rate);
    VibratoCursor vibrato(instrument.vibrato, sample_rate);
    const double base_step = midi_to_hz(midi) / sample_rate;
    out.resize(static_cast<size_t>(envelope.total_frames()));
    double phase = 0.0;
    for (float& sample : out) {
        double phase_step = base_step * vibrato.next();
        sample = static_cast<float>(oscillator(phase, phase_step) * envelope.next());
        phase += phase_step;
        if (phase >= 1.0) {
            phase -= 1.0;
        }
    }
}

}  // namespace

void render_note(const Instrument& instrument, double midi, double held_seconds, int sample_rate,
                 std::vector<float>& out) {
    switch (instrument.waveform) {
        case Waveform::Pulse: {
            const double duty = instrument.duty;
            render_with([duty](double phase, double step) { return pulse_wave(phase, duty, step); },
                        instrument, midi, held_seconds, sample_rate, out);
            return;
        }
        case Waveform::Triangle:
            render_with([](double phase, double) { return triangle_wave(phase); }, instrument, midi,
                        held_seconds, sample_rate, out);
            return;
    }
}

}  // namespace gleam::synth
