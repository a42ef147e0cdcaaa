/*
 * Makes the samples of a note in blocks, carrying phase, vibrato and envelope from one call to the
 * next. Each call copies that state into a Walk, picks the oscillator once, and splits the block
 * where the envelope changes stage, so that the inner loops have no stage or waveform to test. The
 * state is copied back at the end, ready for the next block. render_pair() does this for two notes
 * at once, and skip() advances the same state without output.
 */
#include "game/audio/note_cursor.h"

#include <algorithm>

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

    template <EnvelopeCursor::Stage S, bool kVibrato, typename Oscillator>
    float sample(const Oscillator& oscillator) {
        // Without vibrato the step is the base step times exactly 1.
        const double phase_step = kVibrato ? base_step * vibrato.next() : base_step;
        // Uses the phase before it moves on, so a note's first sample is taken at phase 0.
        // next_in() also advances the envelope and must run exactly once per sample.
        const auto out =
            static_cast<float>(oscillator(phase, phase_step) * envelope.template next_in<S>());
        phase += phase_step;
        // One subtraction is enough while the step is at most one cycle, since the phase was below
        // 1 before it.
        if (phase >= 1.0) {
            phase -= 1.0;
        }
        return out;
    }

    // One stage's run of samples.
    template <EnvelopeCursor::Stage S, bool kVibrato, typename Oscillator>
    void run(const Oscillator& oscillator, float* out, size_t count) {
        for (size_t i = 0; i < count; ++i) {
            out[i] = sample<S, kVibrato>(oscillator);
        }
    }

    // Takes one stage's frames per turn. With a 240-frame attack and 1000 held frames, a first
    // block of 512 runs 240 of attack and 272 of decay; the next runs 488 of decay and 24 of
    // release. Each stage reports at least one frame while count is above zero, so the loop ends,
    // and past the release it fills the rest with silence.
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
            // next_in() does not record the level for the release, so this has to follow every
            // run. Otherwise a release would start from an old level.
            envelope.end_run(stage);
            out += n;
            count -= n;
        }
    }
};

}  // namespace

// Each waveform reaches visit as a type of its own, so the loops inside are compiled separately
// for it and the switch costs one test per call.
template <typename Visit>
void NoteCursor::with_oscillator(Visit visit) const {
    switch (waveform_) {
        case Waveform::Pulse: {
            // A local copy lets the lambda hold the value itself instead of reading it through
            // this.
            const double duty = duty_;
            visit([duty](double phase, double step) { return pulse_wave(phase, duty, step); });
            return;
        }
        case Waveform::Triangle:
            visit([](double phase, double) { return triangle_wave(phase); });
            return;
    }
}

void NoteCursor::render(float* out, size_t count) {
    with_oscillator([&](const auto& oscillator) {
        Walk walk{envelope_, vibrato_, phase_, base_step_};
        if (vibrato_.still()) {
            walk.render<false>(oscillator, out, count);
        } else {
            walk.render<true>(oscillator, out, count);
        }
        // base_step_ never changes during a walk, so only these three go back.
        envelope_ = walk.envelope;
        vibrato_ = walk.vibrato;
        phase_ = walk.phase;
    });
}

// a and b must be different notes, since each is walked from its own copy of the state. The nested
// visits give every pair of waveforms its own loop.
void NoteCursor::render_pair(NoteCursor& a, float* out_a, size_t count_a, NoteCursor& b,
                             float* out_b, size_t count_b) {
    if (a.has_vibrato() || b.has_vibrato()) {
        a.render(out_a, count_a);
        b.render(out_b, count_b);
        return;
    }
    using Stage = EnvelopeCursor::Stage;
    a.with_oscillator([&](const auto& oscillator_a) {
        b.with_oscillator([&](const auto& oscillator_b) {
            Walk walk_a{a.envelope_, a.vibrato_, a.phase_, a.base_step_};
            Walk walk_b{b.envelope_, b.vibrato_, b.phase_, b.base_step_};
            const size_t both = std::min(count_a, count_b);
            for (size_t done = 0; done < both;) {
                const auto left = static_cast<int64_t>(both - done);
                int64_t frames_a = 0;
                int64_t frames_b = 0;
                const Stage stage_a = walk_a.envelope.stage(left, frames_a);
                const Stage stage_b = walk_b.envelope.stage(left, frames_b);
                // Stops at whichever note changes stage first. If a has 300 frames of decay left
                // and b 100 of attack, 100 frames are made one note after the other, and side by
                // side work starts once b decays too.
                const auto n = static_cast<size_t>(std::min(frames_a, frames_b));
                if (stage_a == Stage::Decay && stage_b == Stage::Decay) {
                    for (size_t i = done; i < done + n; ++i) {
                        out_a[i] = walk_a.sample<Stage::Decay, false>(oscillator_a);
                        out_b[i] = walk_b.sample<Stage::Decay, false>(oscillator_b);
                    }
                    // sample() is called directly here, without Walk::render(), so the release
                    // level must be recorded by hand.
                    walk_a.envelope.end_run(Stage::Decay);
                    walk_b.envelope.end_run(Stage::Decay);
                } else {
                    walk_a.render<false>(oscillator_a, out_a + done, n);
                    walk_b.render<false>(oscillator_b, out_b + done, n);
                }
                done += n;
            }
            // At least one of the two counts is zero here, which render() treats as nothing to do.
            walk_a.render<false>(oscillator_a, out_a + both, count_a - both);
            walk_b.render<false>(oscillator_b, out_b + both, count_b - both);
            // The vibrato cursors stay as they were because the loops above never advance them.
            a.envelope_ = walk_a.envelope;
            a.phase_ = walk_a.phase;
            b.envelope_ = walk_b.envelope;
            b.phase_ = walk_b.phase;
        });
    });
}

// Walks every frame because each decay level is computed from the one before. Adding up the phase
// in the same steps as render() also gives the same rounding. next() keeps the release level
// current itself, so no end_run() is needed.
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
