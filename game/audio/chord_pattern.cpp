/*
 * Expands a one-bar figure over a list of chords into notes with absolute positions. Each chord
 * name becomes a root and a third, each degree in the figure becomes an offset from that root, and
 * the pattern's growing length serves as the write position. Text that cannot be read throws, so
 * no partial pattern is returned.
 */
#include "game/audio/chord_pattern.h"

#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

#include "game/audio/pattern_tokens.h"
#include "game/audio/pitch.h"

namespace gleam::synth {

namespace {

struct Chord {
    int root;
    int third;  // semitones above the root
};

Chord parse_chord(std::string_view name, int lowest_root) {
    size_t consumed = 0;
    std::optional<int> pitch_class = parse_pitch_class(name, consumed);
    std::string_view quality = name.substr(consumed);
    if (!pitch_class || (quality != "" && quality != "m")) {
        throw std::invalid_argument("not a chord: " + std::string(name));
    }
    // The remainder of a negative number is negative in C++, so 12 is added before the second
    // remainder. F, pitch class 5, with lowest root 40 gives -35, then -11, then 1, so the root is
    // 41.
    int root = lowest_root + ((*pitch_class - lowest_root) % 12 + 12) % 12;
    return {root, quality == "m" ? 3 : 4};
}

int degree_offset(std::string_view degree, const Chord& chord) {
    static constexpr std::pair<std::string_view, int> kFixedDegrees[] = {
        {"1", 0}, {"5", 7}, {"7", 10}, {"8", 12}, {"12", 19}, {"15", 24}};
    if (degree == "3") {
        return chord.third;
    }
    // Like "3", this degree follows the chord: 15 semitones in a minor chord, 16 in a major one,
    // so neither can be in the fixed table.
    if (degree == "10") {
        return 12 + chord.third;
    }
    for (auto [name, semitones] : kFixedDegrees) {
        if (degree == name) {
            return semitones;
        }
    }
    throw std::invalid_argument("not a chord degree: " + std::string(degree));
}

}  // namespace

Pattern parse_chord_pattern(std::string_view chords, int lowest_root, std::string_view bar_figure,
                            int steps_per_token) {
    std::vector<std::string_view> figure = split_tokens(bar_figure);
    Pattern pattern;
    for (std::string_view chord_name : split_tokens(chords)) {
        Chord chord = parse_chord(chord_name, lowest_root);
        // Starting from zero for each chord means a "." at the head of a bar holds nothing over
        // from the bar before; it only takes up time.
        size_t sounding = 0;  // notes started by the latest token, which "." extends
        for (std::string_view token : figure) {
            if (token == ".") {
                // The held notes are the last ones added: "1+3+5 ." at two steps per token makes
                // three notes of four steps.
                for (size_t i = pattern.notes.size() - sounding; i < pattern.notes.size(); ++i) {
                    pattern.notes[i].length_steps += steps_per_token;
                }
            } else if (token == "-") {
                sounding = 0;
            } else {
                std::vector<std::string_view> degrees = split_tokens(token, "+");
                for (std::string_view degree : degrees) {
                    pattern.notes.push_back({pattern.length_steps, steps_per_token,
                                             chord.root + degree_offset(degree, chord), 1.0});
                }
                sounding = degrees.size();
            }
            pattern.length_steps += steps_per_token;
        }
    }
    return pattern;
}

}  // namespace gleam::synth
