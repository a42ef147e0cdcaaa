#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace gleam::synth {

// Positions and lengths count steps of the song's grid (usually sixteenth notes).
struct Note {
    int64_t start_step = 0;
    int64_t length_steps = 1;
    int midi = 60;
    double velocity = 1.0;
};

// A stretch of notes that repeats every `length_steps`.
struct Pattern {
    std::vector<Note> notes;
    int64_t length_steps = 0;
};

// Tracker-style melody text, one whitespace-separated token per `steps_per_token` steps:
// a note name ("A4", "F#5", "Bb3") starts a note, "." holds the previous note one token
// longer, "-" is a rest, and "|" marks a bar line for the reader and takes no time.
// A malformed token throws std::invalid_argument naming it.
Pattern parse_melody(std::string_view text, int steps_per_token = 1);

// Drum-machine text, one character per step: "X" accented hit, "x" normal hit, "g" ghost hit,
// "-" silence; spaces and "|" are for the reader. Unknown characters throw std::invalid_argument.
Pattern parse_hits(std::string_view text);

// Joins patterns end to end.
Pattern concatenate(const std::vector<Pattern>& parts);

// Silence lasting `length_steps`, to hold a part back for a section.
Pattern rest(int64_t length_steps);

Pattern transposed(Pattern pattern, int semitones);

}  // namespace gleam::synth
