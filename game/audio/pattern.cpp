/*
 * Turns text into notes on a step grid and combines the results. Both parsers use the pattern's
 * growing length_steps as their clock: a note starts at the current length, and the length then
 * moves on whether or not anything sounded. Rests at the end therefore count, which is what lets
 * concatenate() line parts up.
 */
#include "game/audio/pattern.h"

#include <optional>
#include <stdexcept>
#include <string>

#include "game/audio/pattern_tokens.h"
#include "game/audio/pitch.h"

namespace gleam::synth {

// With two steps per token, "A4 . - B4" gives A4 at step 0 for 4 steps, B4 at step 6 for 2, and a
// length of 8.
Pattern parse_melody(std::string_view text, int steps_per_token) {
    Pattern pattern;
    bool holding = false;
    for (std::string_view token : split_tokens(text)) {
        if (token == "|") {
            continue;
        }
        if (token == ".") {
            // With no note to hold, at the start or after a rest, the token only takes up time.
            if (holding) {
                pattern.notes.back().length_steps += steps_per_token;
            }
        } else if (token == "-") {
            holding = false;
        } else {
            std::optional<int> midi = parse_note_name(token);
            if (!midi) {
                throw std::invalid_argument("not a note: " + std::string(token));
            }
            pattern.notes.push_back({pattern.length_steps, steps_per_token, *midi, 1.0});
            holding = true;
        }
        pattern.length_steps += steps_per_token;
    }
    return pattern;
}

Pattern parse_hits(std::string_view text) {
    Pattern pattern;
    for (char c : text) {
        if (c == ' ' || c == '|' || c == '\n') {
            continue;
        }
        double velocity = 0.0;
        switch (c) {
            case 'X':
                velocity = 1.0;
                break;
            case 'x':
                velocity = 0.7;
                break;
            case 'g':
                velocity = 0.35;
                break;
            case '-':
                break;
            default:
                throw std::invalid_argument(std::string("not a hit: ") + c);
        }
        // Silence adds no note but still takes its step.
        if (velocity > 0.0) {
            // A hit has no pitch, so midi is just 0.
            pattern.notes.push_back({pattern.length_steps, 1, 0, velocity});
        }
        ++pattern.length_steps;
    }
    return pattern;
}

Pattern concatenate(const std::vector<Pattern>& parts) {
    Pattern joined;
    for (const Pattern& part : parts) {
        for (Note note : part.notes) {
            // Shifts a copy by the length so far: after rest(128), a note at step 4 lands on 132.
            note.start_step += joined.length_steps;
            joined.notes.push_back(note);
        }
        joined.length_steps += part.length_steps;
    }
    return joined;
}

Pattern rest(int64_t length_steps) {
    return Pattern{{}, length_steps};
}

// Taken by value, so the caller's pattern keeps its pitches.
Pattern transposed(Pattern pattern, int semitones) {
    for (Note& note : pattern.notes) {
        note.midi += semitones;
    }
    return pattern;
}

}  // namespace gleam::synth
