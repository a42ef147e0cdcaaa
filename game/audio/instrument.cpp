/*
 * Makes a whole note in one call by sizing the buffer to the note's frames and letting a
 * NoteCursor fill it.
 */
#include "game/audio/instrument.h"

#include "game/audio/note_cursor.h"

namespace gleam::synth {

void render_note(const Instrument& instrument, double midi, double held_seconds, int sample_rate,
                 std::vector<float>& out) {
    NoteCursor note(instrument, midi, held_seconds, sample_rate);
    out.resize(note.frames());
    note.render(out.data(), out.size());
}

}  // namespace gleam::synth
