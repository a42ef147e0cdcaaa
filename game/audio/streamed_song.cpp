/*
 * Renders a song to 16-bit stereo while mixing only one block of the loop at a time. StreamedSong
 * first renders each distinct sound and lists where it is placed, then goes round the loop four
 * times: to prime the echo, to sum each channel for its offset, to find the centred peak, and to
 * write the samples. Each later round needs the result of the one before it. The three wet rounds
 * start from the same primed echo, so they see identical samples.
 */
#include "game/audio/streamed_song.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <deque>
#include <map>
#include <span>
#include <utility>
#include <vector>

#include "game/audio/decibels.h"
#include "game/audio/loop_mix.h"

namespace gleam::synth {

namespace {

// One sound placed in the loop, with the gains LoopMix::add would give it.
struct Placed {
    // Points into the renderer's notes_ or takes_, which must keep the sound in place and
    // unchanged until the last pass is done.
    const std::vector<float>* sound;
    size_t start;  // already wrapped into the loop
    float left;
    float right;
    float echo;
};

// The running state of add_loop_echo, carried from one block to the next.
struct EchoState {
    // Both lines have the same length and share `tap`, which marks the oldest entry: it is read,
    // then overwritten. Copying the struct therefore takes a full snapshot of the echo.
    std::vector<double> left_line;
    std::vector<double> right_line;
    // The smoothed value last written to each line, carried over so that the damping does not
    // restart at each block.
    double left_tone = 0.0;
    double right_tone = 0.0;
    size_t tap = 0;
};

// Keeps a reference to the song, so it must not outlive it. render adds to the placement list
// without clearing it, so an instance serves for one call.
class StreamedSong {
  public:
    StreamedSong(const Song& song, int sample_rate)
        : song_(song),
          sample_rate_(sample_rate),
          step_seconds_(60.0 / (song.bpm * song.steps_per_beat)),
          frames_(static_cast<size_t>(song_frames(song, sample_rate))),
          noise_(song.noise_seed) {}

    AudioClip render() {
        place_everything();
        // 0.375 seconds at 44100 Hz is 16537.5 frames and rounds to 16538. The minimum of 1 keeps
        // the lines from being empty, since the echo reads an entry before it checks for the end.
        const int64_t delay = std::max<int64_t>(
            1, std::llround(song_.echo.delay_seconds * static_cast<double>(sample_rate_)));
        EchoState echo{std::vector<double>(static_cast<size_t>(delay), 0.0),
                       std::vector<double>(static_cast<size_t>(delay), 0.0)};
        // First time round only feeds the echo, as add_loop_echo's first pass does.
        for_each_block(echo, false, [](size_t, size_t) {});
        // Saved so that the later rounds can start from it; the summing round below needs no
        // reset, as the echo is in this state already.
        const EchoState primed = echo;

        double left_sum = 0.0;
        double right_sum = 0.0;
        for_each_block(echo, true, [&](size_t, size_t n) {
            for (size_t i = 0; i < n; ++i) {
                left_sum += left_[i];
                right_sum += right_[i];
            }
        });
        // A song with steps can still round to zero frames, and then there is nothing to divide
        // by.
        const double left_offset = frames_ ? left_sum / static_cast<double>(frames_) : 0.0;
        const double right_offset = frames_ ? right_sum / static_cast<double>(frames_) : 0.0;

        // The peak is measured from the offsets, so it cannot be found in the round that is still
        // summing them.
        double peak = 0.0;
        echo = primed;
        for_each_block(echo, true, [&](size_t, size_t n) {
            for (size_t i = 0; i < n; ++i) {
                peak = std::max(
                    {peak, std::abs(left_[i] - left_offset), std::abs(right_[i] - right_offset)});
            }
        });
        // Silence gets a gain of 0 in place of a division by zero.
        const double gain = peak > 0.0 ? db_to_gain(song_.peak_dbfs) / peak : 0.0;

        AudioClip clip;
        clip.sample_rate = sample_rate_;
        clip.pcm16.resize(frames_ * 2);
        echo = primed;
        for_each_block(echo, true, [&](size_t from, size_t n) {
            for (size_t i = 0; i < n; ++i) {
                // Frames are interleaved: frame 3 of the loop fills entries 6 and 7.
                clip.pcm16[2 * (from + i)] =
                    to_pcm16(static_cast<float>((left_[i] - left_offset) * gain));
                clip.pcm16[2 * (from + i) + 1] =
                    to_pcm16(static_cast<float>((right_[i] - right_offset) * gain));
            }
        });
        return clip;
    }

  private:
    // The size sets only how much is held at once. Each sample gets the same additions in the same
    // order whatever the block, and the echo state runs on across the edges.
    static constexpr size_t kBlock = 44100;

    int64_t frame_of(int64_t step) const {
        return std::llround(static_cast<double>(step) * step_seconds_ * sample_rate_);
    }

    // Every sound in the order render_song adds it, so each sample sums the same floats in the
    // same order, and the drums draw the same noise.
    void place(const std::vector<float>& sound, int64_t start_frame, double gain, PanGains pan,
               double echo_send) {
        auto size = static_cast<int64_t>(frames_);
        int64_t start = start_frame % size;
        // A negative remainder is brought into the loop: -30 in a loop of 1000 frames becomes 970.
        if (start < 0) {
            start += size;
        }
        // The echo send is mono, the mean of both sides: gain 0.5, send 0.4 and pan gains 1.0 and
        // 0.6 give 0.5 * 0.4 * 0.8 = 0.16.
        placed_.push_back({&sound, static_cast<size_t>(start), static_cast<float>(gain * pan.left),
                           static_cast<float>(gain * pan.right),
                           static_cast<float>(gain * echo_send * 0.5 * (pan.left + pan.right))});
    }

    void place_everything() {
        // place takes a remainder by the loop's length, which must not be zero.
        if (frames_ == 0) {
            return;
        }
        for (const Voice& voice : song_.voices) {
            auto& rendered = notes_.emplace_back();
            const PanGains pan = pan_gains(voice.instrument.pan);
            for_each_repeat(song_, voice.notes, [&](const Note& note, size_t, int64_t start_step) {
                // Velocity is not part of the key because it goes into the placement's gain, so
                // loud and soft notes share one rendering.
                std::vector<float>& sound = rendered[{note.midi, note.length_steps}];
                if (sound.empty()) {
                    double held =
                        (static_cast<double>(note.length_steps) - voice.gap_steps) * step_seconds_;
                    render_note(voice.instrument, note.midi, held, sample_rate_, sound);
                }
                place(sound, frame_of(start_step), voice.instrument.gain * note.velocity, pan,
                      voice.echo_send);
            });
        }
        for (const PercussionVoice& part : song_.percussion) {
            auto& takes = takes_.emplace_back();
            const PanGains pan = pan_gains(part.pan);
            for_each_repeat(song_, part.hits,
                            [&](const Note& hit, size_t index, int64_t start_step) {
                                // Hits 1 and 5 of a pattern both use take 1.
                                std::vector<float>& sound = takes[index % takes.size()];
                                if (sound.empty()) {
                                    render_hit(part.kind, sample_rate_, noise_, sound);
                                }
                                place(sound, frame_of(start_step), part.gain * hit.velocity, pan,
                                      part.echo_send);
                            });
        }
    }

    // Mixes frames [from, from + n) of the loop into the block buses, as LoopMix::add would.
    void mix_block(size_t from, size_t n) {
        std::fill_n(left_.begin(), n, 0.0f);
        std::fill_n(right_.begin(), n, 0.0f);
        std::fill_n(send_.begin(), n, 0.0f);
        const size_t to = from + n;
        for (const Placed& p : placed_) {
            std::span<const float> sound(*p.sound);
            size_t start = p.start;
            // Splits the sound wherever it meets the loop's end. In a loop of 1000 frames, 1300
            // samples from frame 900 become runs of 100, 1000 and 200, the last two from frame 0.
            while (!sound.empty()) {
                size_t run = std::min(sound.size(), frames_ - start);
                size_t lo = std::max(start, from);
                // For a run wholly outside the block, hi is not above lo and the loops below do
                // nothing.
                size_t hi = std::min(start + run, to);
                for (size_t f = lo; f < hi; ++f) {
                    left_[f - from] += sound[f - start] * p.left;
                    right_[f - from] += sound[f - start] * p.right;
                }
                if (p.echo != 0.0f) {
                    for (size_t f = lo; f < hi; ++f) {
                        send_[f - from] += sound[f - start] * p.echo;
                    }
                }
                sound = sound.subspan(run);
                start = 0;
            }
        }
    }

    // One time round the loop, block by block: mixes each block, runs the echo over it (adding
    // it to the dry buses when `wet`), then hands the block to `use`.
    template <typename Use>
    void for_each_block(EchoState& echo, bool wet, Use use) {
        // The buses never need more than the whole loop. With zero frames the block is zero too,
        // but the loop below then does not run at all.
        const size_t block = std::min(kBlock, frames_);
        left_.assign(block, 0.0f);
        right_.assign(block, 0.0f);
        send_.assign(block, 0.0f);
        const double smoothing = 1.0 - song_.echo.damping;
        const double level = song_.echo.wet;
        const double feedback = song_.echo.feedback;
        for (size_t from = 0; from < frames_; from += block) {
            size_t n = std::min(block, frames_ - from);
            mix_block(from, n);
            for (size_t i = 0; i < n; ++i) {
                // Both entries are read before either is written, as each side is fed from the
                // other's old value.
                double left_echo = echo.left_line[echo.tap];
                double right_echo = echo.right_line[echo.tap];
                if (wet) {
                    left_[i] += static_cast<float>(left_echo * level);
                    right_[i] += static_cast<float>(right_echo * level);
                }
                // The send enters on the left only and each side feeds the other, so repeats
                // alternate between the channels. Damping of 0.5 moves the tone halfway to its
                // input each frame: from 0 with a steady input of 1 it goes to 0.5, then 0.75.
                // Damping of 0 passes the input straight through.
                echo.left_tone += smoothing * (send_[i] + feedback * right_echo - echo.left_tone);
                echo.right_tone += smoothing * (feedback * left_echo - echo.right_tone);
                echo.left_line[echo.tap] = echo.left_tone;
                echo.right_line[echo.tap] = echo.right_tone;
                // The line is as long as the delay, so an entry written now is read again exactly
                // that many frames later.
                if (++echo.tap == echo.left_line.size()) {
                    echo.tap = 0;
                }
            }
            // `use` has to take what it needs from the buses now, because the next block
            // overwrites them.
            use(from, n);
        }
    }

    const Song& song_;
    int sample_rate_;
    double step_seconds_;
    size_t frames_;
    NoiseSource noise_;
    // Node-based containers: the placed sounds point into them.
    std::deque<std::map<std::pair<int, int64_t>, std::vector<float>>> notes_;
    std::deque<std::array<std::vector<float>, 4>> takes_;
    std::vector<Placed> placed_;
    std::vector<float> left_;
    std::vector<float> right_;
    std::vector<float> send_;
};

}  // namespace

AudioClip render_song_pcm16(const Song& song, int sample_rate) {
    if (song.length_steps <= 0) {
        AudioClip empty;
        empty.sample_rate = sample_rate;
        return empty;
    }
    return StreamedSong(song, sample_rate).render();
}

}  // namespace gleam::synth
