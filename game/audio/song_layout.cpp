/*
 * Works out where each sound of a song falls in its loop and at what gains, without mixing
 * anything. The constructor walks the voices and then the percussion, and place appends one
 * Placement per sound, so placements_ keeps the adding order. Notes are recorded as an instrument
 * pointer, pitch and held time, while drum takes are rendered here and pointed at. A separate
 * index sorted by start frame is built last, once the list is complete.
 */
#include "game/audio/song_layout.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "game/audio/envelope.h"
#include "game/audio/loop_mix.h"
#include "game/audio/oscillators.h"

namespace gleam::synth {

SongLayout::SongLayout(const Song& song, int sample_rate)
    : song_(song),
      sample_rate_(sample_rate),
      step_seconds_(seconds_per_step(song)),
      frames_(static_cast<size_t>(song_frames(song, sample_rate))) {
    // place takes a remainder by the loop's length, so an empty loop has to stop here, with both
    // lists left empty.
    if (frames_ == 0) {
        return;
    }
    // Walks the member copy, not the argument, because placements keep pointers to its
    // instruments.
    for (const Voice& voice : song_.voices) {
        const Instrument& instrument = voice.instrument;
        for_each_repeat(song_, voice.notes, [&](const Note& note, size_t, int64_t start_step) {
            double held =
                (static_cast<double>(note.length_steps) - voice.gap_steps) * step_seconds_;
            // This cursor is made only to learn how many frames the note rings for, release
            // included.
            EnvelopeCursor envelope(instrument.envelope, held, sample_rate_);
            place(nullptr, &instrument, note.midi, held,
                  static_cast<size_t>(envelope.total_frames()), start_step,
                  instrument.gain * note.velocity, instrument.pan, voice.echo_send);
        });
    }
    NoiseSource noise(song_.noise_seed);
    for (const PercussionVoice& part : song_.percussion) {
        // A few takes of each drum keep the noise from sounding stamped out. The take goes by the
        // hit's place in its pattern, so every time round the loop sounds the same.
        auto& takes = takes_.emplace_back();
        for_each_repeat(song_, part.hits, [&](const Note& hit, size_t index, int64_t start_step) {
            std::vector<float>& take = takes[index % takes.size()];
            if (take.empty()) {
                render_hit(part.kind, sample_rate_, noise, take);
            }
            // The take's address stays good because takes_ is a deque: adding a part at its end
            // does not move the earlier ones.
            place(&take, nullptr, 0.0, 0.0, take.size(), start_step, part.gain * hit.velocity,
                  part.pan, part.echo_send);
        });
    }
    by_start_.resize(placements_.size());
    std::iota(by_start_.begin(), by_start_.end(), 0u);
    std::stable_sort(by_start_.begin(), by_start_.end(), [this](uint32_t a, uint32_t b) {
        return placements_[a].start < placements_[b].start;
    });
}

void SongLayout::place(const std::vector<float>* take, const Instrument* instrument, double midi,
                       double held_seconds, size_t length, int64_t start_step, double gain,
                       double pan, double echo_send) {
    const auto loop = static_cast<int64_t>(frames_);
    int64_t start =
        std::llround(static_cast<double>(start_step) * step_seconds_ * sample_rate_) % loop;
    // The remainder keeps the sign of the start: in a loop of 1000 frames, -30 stays -30 and
    // becomes 970 here.
    if (start < 0) {
        start += loop;
    }
    const PanGains gains = pan_gains(pan);
    // The echo bus is mono: the centre of the stereo image is what gets repeated.
    placements_.push_back({static_cast<size_t>(start), length,
                           static_cast<float>(gain * gains.left),
                           static_cast<float>(gain * gains.right),
                           static_cast<float>(gain * echo_send * 0.5 * (gains.left + gains.right)),
                           instrument, midi, held_seconds, take});
}

}  // namespace gleam::synth
