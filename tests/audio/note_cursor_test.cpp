#include "game/audio/note_cursor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "game/audio/oscillators.h"
#include "game/audio/pitch.h"

namespace gleam::synth {
namespace {

constexpr int kMillisecondRate = 1000;  // one frame a millisecond, so the stages are short

// The note walked one sample at a time by its parts, each asked for every sample.
std::vector<float> walked(const Instrument& instrument, double midi, double held_seconds) {
    EnvelopeCursor envelope(instrument.envelope, held_seconds, kMillisecondRate);
    VibratoCursor vibrato(instrument.vibrato, kMillisecondRate);
    const double base_step = midi_to_hz(midi) / kMillisecondRate;
    double phase = 0.0;
    std::vector<float> out;
    for (int64_t i = 0; i < envelope.total_frames() + 5; ++i) {
        const double step = base_step * vibrato.next();
        const double wave = instrument.waveform == Waveform::Pulse
                                ? pulse_wave(phase, instrument.duty, step)
                                : triangle_wave(phase);
        out.push_back(static_cast<float>(wave * envelope.next()));
        phase += step;
        if (phase >= 1.0) {
            phase -= 1.0;
        }
    }
    return out;
}

// Blocks of any size, which start and end anywhere in the envelope's stages, alone or side by
// side with another note, give the very samples of the note walked a sample at a time.
TEST(NoteCursor, BlocksOfAnySizeAloneOrInPairsGiveTheSamplesOfTheNoteWalkedSampleBySample) {
    struct Case {
        const char* what;
        Waveform waveform;
        Adsr envelope;
        Vibrato vibrato;
        double held_seconds;
    };
    const Adsr adsr{0.010, 0.050, 0.5, 0.020};
    for (const Case& c : {
             Case{"triangle", Waveform::Triangle, adsr, {}, 0.100},
             Case{"pulse with vibrato", Waveform::Pulse, adsr, {0.5, 6.0, 0.030}, 0.100},
             Case{"released before its attack ends", Waveform::Pulse, adsr, {}, 0.004},
             Case{"released at once", Waveform::Triangle, adsr, {}, 0.0},
         }) {
        SCOPED_TRACE(c.what);
        Instrument instrument;
        instrument.waveform = c.waveform;
        instrument.duty = 0.25;
        instrument.envelope = c.envelope;
        instrument.vibrato = c.vibrato;
        const std::vector<float> expected = walked(instrument, 93.0, c.held_seconds);
        for (size_t block : {1u, 3u, 7u, 64u}) {
            SCOPED_TRACE(block);
            NoteCursor note(instrument, 93.0, c.held_seconds, kMillisecondRate);
            std::vector<float> out(expected.size());
            for (size_t at = 0; at < out.size(); at += block) {
                note.render(out.data() + at, std::min(block, out.size() - at));
            }
            ASSERT_EQ(out, expected);
        }
        // Side by side with a note of another length, waveform and pitch, made in blocks that
        // give the two different counts, each still gives its own samples.
        Instrument other;
        other.waveform = c.waveform == Waveform::Pulse ? Waveform::Triangle : Waveform::Pulse;
        other.envelope = {0.003, 0.020, 0.7, 0.010};
        const std::vector<float> other_expected = walked(other, 81.0, 0.060);
        NoteCursor note(instrument, 93.0, c.held_seconds, kMillisecondRate);
        NoteCursor beside(other, 81.0, 0.060, kMillisecondRate);
        std::vector<float> out(expected.size());
        std::vector<float> other_out(other_expected.size());
        for (size_t at = 0, other_at = 0; at < out.size() || other_at < other_out.size();) {
            const size_t n = std::min<size_t>(5, out.size() - at);
            const size_t other_n = std::min<size_t>(9, other_out.size() - other_at);
            NoteCursor::render_pair(note, out.data() + at, n, beside, other_out.data() + other_at,
                                    other_n);
            at += n;
            other_at += other_n;
        }
        ASSERT_EQ(out, expected);
        ASSERT_EQ(other_out, other_expected);
    }
}

}  // namespace
}  // namespace gleam::synth
