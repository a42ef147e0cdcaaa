/*
 * Checks the text notations that notes are built from. Each test parses a short string and
 * compares the result with starts, lengths in steps and MIDI numbers worked out by hand, index by
 * index, so the order of the notes counts too. Malformed text must give nullopt from the note-name
 * parser and std::invalid_argument from the pattern parsers.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "game/audio/chord_pattern.h"
#include "game/audio/pattern.h"
#include "game/audio/pitch.h"

namespace gleam::synth {
namespace {

struct Expected {
    int64_t start;
    int64_t length;
    int midi;
};

void expect_notes(const Pattern& pattern, const std::vector<Expected>& expected) {
    ASSERT_EQ(pattern.notes.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(pattern.notes[i].start_step, expected[i].start);
        EXPECT_EQ(pattern.notes[i].length_steps, expected[i].length);
        EXPECT_EQ(pattern.notes[i].midi, expected[i].midi);
    }
}

TEST(SynthPitch, NoteNamesAndFrequencies) {
    struct Case {
        const char* name;
        int midi;
    };
    // The octave number goes with the letter, before the accidental: Cb4 is 60 - 1 = 59 and B#3 is
    // 59 + 1 = 60.
    for (Case c : {Case{"C4", 60}, Case{"A4", 69}, Case{"F#5", 78}, Case{"Bb3", 58}, Case{"C0", 12},
                   Case{"Cb4", 59}, Case{"B#3", 60}}) {
        EXPECT_EQ(parse_note_name(c.name), c.midi) << c.name;
    }
    for (const char* bad : {"", "C", "H4", "c4", "C#", "C10", "E#x4", "A-1"}) {
        EXPECT_EQ(parse_note_name(bad), std::nullopt) << bad;
    }
    EXPECT_DOUBLE_EQ(midi_to_hz(69), 440.0);
    EXPECT_DOUBLE_EQ(midi_to_hz(81), 880.0);
    EXPECT_NEAR(midi_to_hz(60), 261.626, 1e-3);
}

TEST(SynthPattern, MelodyHoldsRestsAndBarLines) {
    Pattern melody = parse_melody(". C4 . - . E4 | . G4", 2);
    // At two steps a token, C4 starts at 2 and the dot after it stretches it to 4 steps. The dash
    // silences it, so the next dot holds nothing; the bar line takes no time and E4 is held across
    // it.
    expect_notes(melody, {{2, 4, 60}, {10, 4, 64}, {14, 2, 67}});
    EXPECT_EQ(melody.length_steps, 16);
}

TEST(SynthPattern, MalformedMelodyTokenThrows) {
    EXPECT_THROW(parse_melody("C4 X4 ."), std::invalid_argument);
    EXPECT_THROW(parse_melody("C4 .. E4"), std::invalid_argument);
}

TEST(SynthPattern, HitsCarryTheirAccent) {
    Pattern hits = parse_hits("X-x- | g---");
    ASSERT_EQ(hits.notes.size(), 3u);
    EXPECT_EQ(hits.length_steps, 8);
    EXPECT_EQ(hits.notes[1].start_step, 2);
    EXPECT_EQ(hits.notes[2].start_step, 4);
    EXPECT_GT(hits.notes[0].velocity, hits.notes[1].velocity);
    EXPECT_GT(hits.notes[1].velocity, hits.notes[2].velocity);
    EXPECT_THROW(parse_hits("X-o-"), std::invalid_argument);
}

TEST(SynthPattern, ConcatenateShiftsLaterParts) {
    Pattern joined = concatenate({rest(4), parse_melody("C4 E4"), parse_melody("G4")});
    expect_notes(joined, {{4, 1, 60}, {5, 1, 64}, {6, 1, 67}});
    EXPECT_EQ(joined.length_steps, 7);
}

TEST(SynthChordPattern, FigureFollowsEachBarsChord) {
    // Roots sit in the octave from E2 (40): A2 = 45, F2 = 41.
    Pattern bass = parse_chord_pattern("Am F", 40, "1 3+5 . -");
    // A minor gives 45, 48, 52 and F major 41, 45, 48; the dot doubles the plus-joined pair, and
    // the figure starts again at step 4.
    expect_notes(bass, {{0, 1, 45}, {1, 2, 48}, {1, 2, 52}, {4, 1, 41}, {5, 2, 45}, {5, 2, 48}});
    EXPECT_EQ(bass.length_steps, 8);
}

TEST(SynthChordPattern, RootsStayInTheirOctaveAndDegreesReachUp) {
    Pattern roots = parse_chord_pattern("E D# Eb", 40, "1");
    // D# would be 39, below the base of 40, so it goes up an octave to 51.
    expect_notes(roots, {{0, 1, 40}, {1, 1, 51}, {2, 1, 51}});
    Pattern degrees = parse_chord_pattern("C", 48, "7 8 10 12 15", 2);
    // The seventh is minor (48 + 10 = 58), and higher degrees run on into the next octaves: 10 is
    // a third above 60, and 15 is 48 + 24 = 72.
    expect_notes(degrees, {{0, 2, 58}, {2, 2, 60}, {4, 2, 64}, {6, 2, 67}, {8, 2, 72}});
}

TEST(SynthChordPattern, MalformedChordsAndDegreesThrow) {
    EXPECT_THROW(parse_chord_pattern("Hm", 40, "1"), std::invalid_argument);
    EXPECT_THROW(parse_chord_pattern("Cmaj7", 40, "1"), std::invalid_argument);
    EXPECT_THROW(parse_chord_pattern("C", 40, "1 4"), std::invalid_argument);
}

}  // namespace
}  // namespace gleam::synth
