#pragma once

#include <string_view>

#include "game/audio/pattern.h"

namespace gleam::synth {

// Plays the same figure over a chord progression, one chord per bar, so a bass line or an
// arpeggio follows the harmony without being written out note by note.
//
// `chords`: names such as "Am F C G" ("m" makes the chord minor). Each root is placed in the
// octave that starts at MIDI note `lowest_root`, which keeps a bass line in one register.
// `bar_figure`: one token per `steps_per_token` steps, the bar's length. Chord tones are named
// by degree: "1" root, "3" third, "5" fifth, "7" minor seventh, "8" octave, "10", "12" and "15"
// an octave higher; "3+5" sounds both; "." holds; "-" rests.
// Malformed chords or tokens throw std::invalid_argument naming them.
Pattern parse_chord_pattern(std::string_view chords, int lowest_root, std::string_view bar_figure,
                            int steps_per_token = 1);

}  // namespace gleam::synth
