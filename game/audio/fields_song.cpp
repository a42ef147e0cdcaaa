/*
 * Assembles a looping piece of 16 bars of 16 steps. Small helpers fill in the instrument settings,
 * and fields_song() parses the chord, melody and drum texts and pairs each result with its sound
 * and mix values. The texts have to agree in length: the melody fills all 256 steps, and the drum
 * texts of 16 or 64 steps divide that evenly.
 */
#include "game/audio/chord_pattern.h"
#include "game/audio/songs.h"

namespace gleam::synth {

namespace {

// G major at a walking pace: a bouncing bass, off-beat chord stabs, a whistled tune, and a
// twinkling arpeggio that joins for the second half. Ends on D, which leads home to G.
constexpr const char* kChords =
    "G Em C D G Em Am D "
    "C D G Em C D Am D";

// Each bar holds 8 tokens of two steps, so 16 bars make 16 * 8 * 2 = 256 steps, the song's length.
// An extra or missing token shifts everything after it against the chords.
constexpr const char* kMelody = R"(
    B4 . D5 . G5 . . A5 | B5 . . . G5 . E5 . | E5 . G5 . C6 . B5 A5 | A5 . . . F#5 . D5 . |
    B4 . D5 . G5 . . A5 | B5 . . . D6 . B5 . | C6 . B5 . A5 . E5 . | D5 . E5 . F#5 . A5 . |
    G5 . . . E5 . C5 . | F#5 . . . D5 . A4 . | B4 . D5 . G5 . B5 . | B5 . A5 . G5 . E5 . |
    E5 . . . G5 . C6 . | D6 . . . A5 . F#5 . | A5 . C6 . B5 . A5 . | F#5 . . . . . - - |
)";

// Repeats the second line of kChords; change both together or the arpeggio and the bass disagree.
constexpr const char* kSecondHalfChords = "C D G Em C D Am D";

Instrument whistle() {
    Instrument whistle;
    whistle.waveform = Waveform::Pulse;
    whistle.duty = 0.5;
    whistle.envelope = {0.006, 0.2, 0.65, 0.08};
    whistle.vibrato = {0.15, 5.5, 0.2};
    whistle.gain = 0.15;
    whistle.pan = -0.1;
    return whistle;
}

Instrument stabs() {
    Instrument stabs;
    stabs.waveform = Waveform::Pulse;
    stabs.duty = 0.25;
    stabs.envelope = {0.003, 0.08, 0.3, 0.05};
    stabs.gain = 0.18;
    stabs.pan = 0.3;
    return stabs;
}

Instrument twinkle() {
    Instrument twinkle;
    twinkle.waveform = Waveform::Pulse;
    twinkle.duty = 0.125;
    twinkle.envelope = {0.003, 0.1, 0.2, 0.1};
    twinkle.gain = 0.14;
    twinkle.pan = 0.45;
    return twinkle;
}

Instrument bass() {
    Instrument bass;
    bass.waveform = Waveform::Triangle;
    bass.envelope = {0.005, 0.2, 0.7, 0.05};
    bass.gain = 0.33;
    return bass;
}

}  // namespace

Song fields_song() {
    Song song;
    song.bpm = 108.0;
    song.steps_per_beat = 4;
    song.length_steps = 16 * 16;
    song.noise_seed = 0xF1E1D5u;
    // A step lasts 60 / 108 / 4 = 0.1389 seconds and three of them 0.4167, so a new tempo needs a
    // new echo time.
    song.echo = {0.4167, 0.3, 0.35, 0.4};  // dotted eighth

    song.voices.push_back({whistle(), parse_melody(kMelody, 2), 0.2});
    song.voices.push_back(
        {stabs(), parse_chord_pattern(kChords, 55, "- - 3+5 - - - 3+5 - - - 3+5 - - - 3+5 -"),
         0.1});
    // The rest of 128 steps keeps this voice silent for the first eight bars.
    song.voices.push_back(
        {twinkle(),
         concatenate({rest(8 * 16), parse_chord_pattern(kSecondHalfChords, 67,
                                                        "1 5 8 5 1 5 8 5 1 5 8 5 1 5 8 10")}),
         0.3});
    song.voices.push_back(
        {bass(), parse_chord_pattern(kChords, 40, "1 . . - 5 . . - 8 . . - 5 . . -"), 0.0});

    song.percussion.push_back({Percussion::Kick, parse_hits("X-------x-------"), 0.5, 0.0, 0.0});
    // Four bars long, so that the fill on the last two steps comes once in 64 steps.
    song.percussion.push_back(
        {Percussion::Snare,
         parse_hits("----X-------X---|----X-------X---|----X-------X---|----X-------X-xg"), 0.6,
         0.05, 0.1});
    song.percussion.push_back(
        {Percussion::HiHat, parse_hits("x-g-x-g-x-g-x-g-"), 0.36, -0.25, 0.0});
    return song;
}

}  // namespace gleam::synth
