/*
 * Builds the battle loop as data: melodies, chord names and hit strings are parsed into patterns,
 * paired with instruments and gathered in one Song. The loop is 24 bars of 16 steps, in three
 * sections of eight bars, and each voice's text has to add up to the same 384 steps to stay in
 * line with the others. At 150 beats a minute a step lasts 0.1 seconds, so one round takes 38.4
 * seconds.
 */
#include "game/audio/chord_pattern.h"
#include "game/audio/songs.h"

namespace gleam::synth {

namespace {

// E minor at a gallop: a driving triangle bass in sixteenths, a racing arpeggio, a heroic lead
// that an octave-lower second voice doubles in the last section. Each section ends on B major,
// which pulls hard back to E minor when the loop comes round.
constexpr const char* kChords =
    "Em Em C D Em Em C B "
    "Am Am Em Em C D B B "
    "Em C D Em C D B B";

// Each token lasts two steps, so a bar needs eight tokens; one too many or too few shifts
// everything after it against the chords.
constexpr const char* kMelodyA = R"(
    E5 . . B4 E5 . G5 . | F#5 . E5 . D5 . B4 . | C5 . . G4 C5 . E5 . | D5 . . . F#5 . A5 . |
    B5 . . . A5 . G5 . | F#5 . G5 . A5 . B5 . | C6 . B5 . A5 . G5 . | F#5 . . . B4 . D#5 . |
)";

constexpr const char* kMelodyB = R"(
    C6 . . . B5 . A5 . | E5 . . . A5 . C6 . | B5 . . . G5 . E5 . | G5 . . . F#5 . E5 . |
    E5 . G5 . C6 . G5 . | F#5 . A5 . D6 . A5 . | B5 . . . A5 . F#5 . | D#6 . . . B5 . . . |
)";

constexpr const char* kMelodyC = R"(
    E6 . . . B5 . G5 . | E6 . . . C6 . G5 . | D6 . . . A5 . F#5 . | B5 . . . E6 . . . |
    C6 . B5 . A5 . G5 . | A5 . B5 . C6 . D6 . | D#6 . . . B5 . F#5 . | B5 . A5 . F#5 . D#5 . |
)";

constexpr int kSectionSteps = 8 * 16;

Instrument lead() {
    Instrument lead;
    lead.waveform = Waveform::Pulse;
    lead.duty = 0.25;
    lead.envelope = {0.003, 0.12, 0.65, 0.06};
    lead.vibrato = {0.2, 6.0, 0.15};
    lead.gain = 0.19;
    return lead;
}

// Starts from lead(), so a change to the lead's envelope or vibrato reaches this voice too and the
// pair keep moving together.
Instrument double_lead() {
    Instrument voice = lead();
    voice.duty = 0.5;
    voice.gain = 0.08;
    voice.pan = -0.3;
    return voice;
}

Instrument arpeggio() {
    Instrument arpeggio;
    arpeggio.waveform = Waveform::Pulse;
    arpeggio.duty = 0.125;
    arpeggio.envelope = {0.002, 0.06, 0.35, 0.03};
    arpeggio.gain = 0.13;
    arpeggio.pan = 0.35;
    return arpeggio;
}

Instrument bass() {
    Instrument bass;
    bass.waveform = Waveform::Triangle;
    bass.envelope = {0.003, 0.08, 0.75, 0.03};
    bass.gain = 0.21;
    return bass;
}

}  // namespace

Song battle_song() {
    Song song;
    song.bpm = 150.0;
    song.steps_per_beat = 4;
    song.length_steps = 24 * 16;
    song.noise_seed = 0xBA771Eu;
    song.echo = {0.3, 0.25, 0.3, 0.4};  // three sixteenths

    Pattern climax = parse_melody(kMelodyC, 2);
    Pattern melody = concatenate({parse_melody(kMelodyA, 2), parse_melody(kMelodyB, 2), climax});
    song.voices.push_back({lead(), melody, 0.15});
    // Two sections of rest, 256 steps, bring the climax in at bar 17, just where the lead plays
    // it; twelve semitones down, its opening E6 becomes E5.
    song.voices.push_back(
        {double_lead(), concatenate({rest(2 * kSectionSteps), transposed(climax, -12)}), 0.1});
    song.voices.push_back(
        {arpeggio(), parse_chord_pattern(kChords, 52, "1 5 8 10 1 5 8 10 1 5 8 10 1 5 8 10"), 0.2});
    song.voices.push_back(
        {bass(), parse_chord_pattern(kChords, 40, "1 - 1 1 8 - 1 1 1 - 1 1 8 - 5 -"), 0.0});

    song.percussion.push_back({Percussion::Kick, parse_hits("X---X---X---X-x-"), 0.22, 0.0, 0.0});
    // Eight bars long, the same as a section, with the fill in the last bar; another length would
    // move the fill away from the section ends.
    song.percussion.push_back(
        {Percussion::Snare,
         parse_hits("----X-------X---|----X-------X---|----X-------X---|----X-------X---|"
                    "----X-------X---|----X-------X---|----X-------X---|----X---x-x-XxXX"),
         0.42, 0.05, 0.1});
    song.percussion.push_back(
        {Percussion::HiHat, parse_hits("xgxgxgxgxgxgxgxg"), 0.24, -0.25, 0.0});
    return song;
}

}  // namespace gleam::synth
