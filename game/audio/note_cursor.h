#pragma once

#include <cstddef>

#include "game/audio/envelope.h"
#include "game/audio/instrument.h"
#include "game/audio/vibrato_cursor.h"

namespace gleam::synth {

// One note made a block at a time as it sounds, sample for sample what render_note makes, so a
// song can play its notes without keeping them.
class NoteCursor {
  public:
    NoteCursor(const Instrument& instrument, double midi, double held_seconds, int sample_rate);

    // Samples from the note's first to the end of its release.
    size_t frames() const { return static_cast<size_t>(envelope_.total_frames()); }
    // Writes the next `count` samples.
    void render(float* out, size_t count);
    // Writes the next `count_a` samples of `a` and `count_b` of `b`, the same as a render() of
    // each. Two notes that decay at once, without vibrato, are made side by side: each decaying
    // level waits for the one before it, and two such chains keep the processor busy where one
    // leaves it waiting.
    static void render_pair(NoteCursor& a, float* out_a, size_t count_a, NoteCursor& b,
                            float* out_b, size_t count_b);
    bool has_vibrato() const { return !vibrato_.still(); }
    // Moves on by `count` samples without making them, as a note joined halfway through needs.
    void skip(size_t count);

  private:
    // Calls visit(oscillator) with this note's waveform as a callable (phase, phase step).
    template <typename Visit>
    void with_oscillator(Visit visit) const;
    double next_phase_step() { return base_step_ * vibrato_.next(); }

    Waveform waveform_;
    double duty_;
    EnvelopeCursor envelope_;
    VibratoCursor vibrato_;
    double base_step_;
    double phase_ = 0.0;
};

}  // namespace gleam::synth
