/*
 * Builds the cave loop as data: one melody and three chord figures over the same 16 chords, plus
 * percussion, gathered in one Song. Every bar is 16 steps, written as eight tokens of two steps,
 * so the texts must agree on 256 steps in all. At 80 beats a minute a step lasts 0.1875 seconds
 * and one round takes 48 seconds; the echo delay of 0.5625 seconds is three steps, so a new tempo
 * needs a new delay.
 */
#include "game/audio/chord_pattern.h"
#include "game/audio/songs.h"

namespace gleam::synth {

namespace {

// A minor, slow and spacious: a singing lead over a rippling arpeggio, drops of water falling
// in the dark, everything trailing long echoes. Ends on E so the loop leans back into A minor.
constexpr const char* kChords =
    "Am F C G Am F Dm E "
    "Dm Am F C Dm Am E E";

// The closing two rests leave four steps, 0.75 seconds, without a lead note before the loop comes
// round.
constexpr const char* kMelody = R"(
    A4 . . . C5 . E5 . | F5 . . . E5 . C5 . | E5 . . . D5 . C5 . | D5 . . . B4 . G4 . |
    A4 . . . C5 . E5 . | A5 . . . G5 . F5 . | F5 . E5 . D5 . C5 . | B4 . . . . . G#4 . |
    D5 . . . F5 . A5 . | A5 . G5 . E5 . . . | F5 . E5 . C5 . . . | G5 . . . E5 . . . |
    D5 . E5 . F5 . A5 . | C6 . . . . . A5 . | B5 . . . G#5 . E5 . | E5 . . . . . - - |
)";

// Eight bars, half the song, so the drops do not repeat with every bar as the kick and shaker
// figures can.
constexpr const char* kDrips =
    "-------------x--|----------------|------x---------|---------------g"
    "----------------|---x------------|----------x-----|--------g---x---";

Instrument lead() {
    Instrument lead;
    lead.waveform = Waveform::Pulse;
    lead.duty = 0.25;
    lead.envelope = {0.03, 0.5, 0.55, 0.4};
    lead.vibrato = {0.2, 5.0, 0.3};
    lead.gain = 0.16;
    lead.pan = -0.15;
    return lead;
}

Instrument ripple() {
    Instrument ripple;
    ripple.waveform = Waveform::Pulse;
    ripple.duty = 0.125;
    ripple.envelope = {0.005, 0.25, 0.15, 0.3};
    ripple.gain = 0.13;
    ripple.pan = 0.35;
    return ripple;
}

Instrument pad() {
    Instrument pad;
    pad.waveform = Waveform::Triangle;
    pad.envelope = {0.5, 1.0, 0.7, 0.9};
    pad.gain = 0.05;
    return pad;
}

Instrument bass() {
    Instrument bass;
    bass.waveform = Waveform::Triangle;
    bass.envelope = {0.01, 0.6, 0.6, 0.2};
    bass.gain = 0.19;
    return bass;
}

}  // namespace

Song caves_song() {
    Song song;
    song.bpm = 80.0;
    song.steps_per_beat = 4;
    song.length_steps = 16 * 16;
    song.noise_seed = 0xCA7E5u;
    song.echo = {0.5625, 0.5, 0.5, 0.35};  // dotted eighth

    song.voices.push_back({lead(), parse_melody(kMelody, 2), 0.6});
    // The figure climbs and falls back within the bar: on Am it plays 57, 64, 69, 72, 76, 72, 69,
    // 64.
    song.voices.push_back(
        {ripple(), parse_chord_pattern(kChords, 52, "1 5 8 10 12 10 8 5", 2), 0.5});
    // Seven holds stretch the three chord tones over the whole bar, 3 seconds, which leaves room
    // for the pad's half-second attack.
    song.voices.push_back({pad(), parse_chord_pattern(kChords, 55, "1+3+5 . . . . . . .", 2), 0.3});
    song.voices.push_back({bass(), parse_chord_pattern(kChords, 40, "1 . . . 5 . 8 .", 2), 0.0});

    song.percussion.push_back({Percussion::Kick, parse_hits("x-------g-------"), 0.5, 0.0, 0.0});
    song.percussion.push_back(
        {Percussion::Shaker, parse_hits("--g---g---g---gg"), 0.25, 0.25, 0.2});
    song.percussion.push_back({Percussion::Drip, parse_hits(kDrips), 0.28, -0.4, 0.8});
    return song;
}

}  // namespace gleam::synth
