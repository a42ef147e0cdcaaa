#pragma once

#include <optional>
#include <string_view>

namespace gleam::synth {

// Equal temperament with A4 (MIDI 69) at 440 Hz; fractional notes allow glides and vibrato.
double midi_to_hz(double midi);

// Semitone of a note letter with an optional sharp or flat ("C" = 0, "F#" = 6, "Bb" = 10),
// reading only the start of `text`; `consumed` tells how many characters it used.
std::optional<int> parse_pitch_class(std::string_view text, size_t& consumed);

// "C4" = 60, "A4" = 69, "F#5" = 78, "Bb3" = 58; nothing for anything else.
std::optional<int> parse_note_name(std::string_view name);

}  // namespace gleam::synth
