/*
 * Renders a whole Song into one mastered AudioClip. For a song with a length, render_song builds a
 * temporary SongRenderer, which adds the repeats of the voices and then of the percussion to a
 * single LoopMix, runs the echo over the sum and gives the mix up to master together with the
 * song's peak. The echo has to come last because it works on what the sounds have sent to it.
 * Start frames and the loop's length both derive from seconds_per_step, so they stay in
 * proportion.
 */
#include "game/audio/song.h"

#include <array>
#include <cmath>
#include <map>
#include <utility>
#include <vector>

#include "game/audio/loop_mix.h"
#include "game/audio/mastering.h"

namespace gleam::synth {

namespace {

class SongRenderer {
  public:
    SongRenderer(const Song& song, int sample_rate)
        : song_(song),
          sample_rate_(sample_rate),
          step_seconds_(seconds_per_step(song)),
          mix_(sample_rate, song_frames(song, sample_rate)),
          noise_(song.noise_seed) {}

    LoopMix render() {
        for (const Voice& voice : song_.voices) {
            // A part plays the same few pitches and lengths over and over, and a note's sound
            // depends on nothing else, so each distinct one is synthesised once.
            std::map<std::pair<int, int64_t>, std::vector<float>> rendered;
            const PanGains pan = pan_gains(voice.instrument.pan);
            for_each_repeat(song_, voice.notes, [&](const Note& note, size_t, int64_t start_step) {
                std::vector<float>& sound = rendered[{note.midi, note.length_steps}];
                if (sound.empty()) {
                    // With the defaults of 120 bpm, 4 steps per beat and a gap of 0.1, a 4-step
                    // note is held for 3.9 * 0.125 = 0.4875 seconds.
                    double held =
                        (static_cast<double>(note.length_steps) - voice.gap_steps) * step_seconds_;
                    render_note(voice.instrument, note.midi, held, sample_rate_, sound);
                }
                mix_.add(sound, frame_of(start_step), voice.instrument.gain * note.velocity, pan,
                         voice.echo_send);
            });
        }
        for (const PercussionVoice& part : song_.percussion) {
            // A few takes of each drum keep the noise from sounding stamped out. The take goes by
            // the hit's place in its pattern, so every time round the loop sounds the same.
            std::array<std::vector<float>, 4> takes;
            const PanGains pan = pan_gains(part.pan);
            for_each_repeat(song_, part.hits,
                            [&](const Note& hit, size_t index, int64_t start_step) {
                                // Hits 0 and 4 of a pattern share take 0. Takes draw from the one
                                // noise_ when first needed, so reordering parts or hits changes
                                // how the drums sound.
                                std::vector<float>& sound = takes[index % takes.size()];
                                if (sound.empty()) {
                                    render_hit(part.kind, sample_rate_, noise_, sound);
                                }
                                mix_.add(sound, frame_of(start_step), part.gain * hit.velocity, pan,
                                         part.echo_send);
                            });
        }
        add_loop_echo(song_.echo, mix_);
        mix_.release_echo_send();
        // A member is not moved implicitly on return, so the move has to be spelled out. It gives
        // mix_ away, so render is good for one call.
        return std::move(mix_);
    }

  private:
    int64_t frame_of(int64_t step) const {
        // Rounding the absolute time keeps errors from adding up: with steps of 5512.5 frames,
        // step 1 lands on 5513 and step 2 on 11025, not 11026.
        return std::llround(static_cast<double>(step) * step_seconds_ * sample_rate_);
    }

    const Song& song_;
    int sample_rate_;
    double step_seconds_;
    LoopMix mix_;
    NoiseSource noise_;
};

}  // namespace

double seconds_per_step(const Song& song) {
    return 60.0 / (song.bpm * song.steps_per_beat);
}

int64_t song_frames(const Song& song, int sample_rate) {
    if (song.length_steps <= 0) {
        return 0;
    }
    return std::llround(static_cast<double>(song.length_steps) * seconds_per_step(song) *
                        sample_rate);
}

AudioClip render_song(const Song& song, int sample_rate) {
    if (song.length_steps <= 0) {
        AudioClip empty;
        empty.sample_rate = sample_rate;
        return empty;
    }
    return master(SongRenderer(song, sample_rate).render(), song.peak_dbfs);
}

}  // namespace gleam::synth
