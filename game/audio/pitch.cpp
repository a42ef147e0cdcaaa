/*
 * Converts note names to MIDI numbers and MIDI numbers to frequencies.
 */
#include "game/audio/pitch.h"

#include <cmath>

namespace gleam::synth {

// Note 69 gives 440 Hz, and each 12 semitones double it, so 81 gives 880.
double midi_to_hz(double midi) {
    return 440.0 * std::exp2((midi - 69.0) / 12.0);
}

// On success consumed tells the caller where the rest of the text begins; on failure it is 0.
std::optional<int> parse_pitch_class(std::string_view text, size_t& consumed) {
    static constexpr int kLetterSemitones[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    consumed = 0;
    if (text.empty() || text[0] < 'A' || text[0] > 'G') {
        return std::nullopt;
    }
    int semitone = kLetterSemitones[text[0] - 'A'];
    consumed = 1;
    if (text.size() > 1 && (text[1] == '#' || text[1] == 'b')) {
        semitone += text[1] == '#' ? 1 : -1;
        consumed = 2;
    }
    // Adding 12 first keeps Cb from going negative: -1 becomes 11, while B# wraps from 12 to 0.
    return (semitone + 12) % 12;
}

std::optional<int> parse_note_name(std::string_view name) {
    size_t consumed = 0;
    std::optional<int> pitch_class = parse_pitch_class(name, consumed);
    if (!pitch_class) {
        return std::nullopt;
    }
    std::string_view octave_text = name.substr(consumed);
    // Exactly one digit must follow, so "A10" and "A" are both refused.
    if (octave_text.size() != 1 || octave_text[0] < '0' || octave_text[0] > '9') {
        return std::nullopt;
    }
    int octave = octave_text[0] - '0';
    // Cb and B# cross the octave boundary: the letter, not the sounding pitch, names the octave.
    int offset = 0;
    if (name.substr(0, consumed) == "Cb") {
        offset = 12;
    } else if (name.substr(0, consumed) == "B#") {
        offset = -12;
    }
    // A4 gives 5 * 12 + 9 = 69. Cb4 gives 60 + 11 - 12 = 59, just below C4.
    return (octave + 1) * 12 + *pitch_class - offset;
}

}  // namespace gleam::synth
