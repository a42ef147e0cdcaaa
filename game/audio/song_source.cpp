/*
 * Turns a song into readers of an endless 16-bit stereo loop, mastered with levels found
 * beforehand. Construction lays the song out, runs a SongStream once round to capture the echo
 * left ringing, then once more from that echo to measure each channel's mean and extremes. Each
 * reader opened later starts a stream of its own from the same echo and applies those fixed levels
 * block by block. Measuring and reading must mix the same way, or the gain would no longer fit the
 * samples.
 */
#include "game/audio/song_source.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>

#include "engine/audio/audio_clip.h"
#include "game/audio/decibels.h"
#include "game/audio/song_stream.h"

namespace gleam::synth {

namespace {

// The echo as the loop leaves it: the loop once round from silence, feeding the echo only, as the
// first of render_song's two passes through it does.
EchoLine loop_echo(const SongLayout& layout) {
    SongStream stream(layout, EchoLine(layout.echo(), layout.sample_rate()), nullptr);
    // mix may return fewer frames than asked for, so the count it returns drives the loop.
    for (size_t done = 0; done < layout.frames();) {
        done += stream.mix(layout.frames() - done, false);
    }
    return stream.echo();
}

// Each channel's extremes and sum, which give its offset and its peak once centred.
struct ChannelSpread {
    // The infinite starting extremes make the first sample replace both. With extremes of -0.6 and
    // 0.7 and a mean of 0.1, the centred peak is max(0.6, 0.7) = 0.7.
    double sum = 0.0;
    double lowest = std::numeric_limits<double>::infinity();
    double highest = -std::numeric_limits<double>::infinity();

    void add(const float* samples, size_t count) {
        for (size_t i = 0; i < count; ++i) {
            sum += samples[i];
            lowest = std::min(lowest, static_cast<double>(samples[i]));
            highest = std::max(highest, static_cast<double>(samples[i]));
        }
    }
    double mean(size_t count) const { return sum / static_cast<double>(count); }
    // Rounding keeps order, so the largest distance from the mean is at one of the extremes.
    double peak(double offset) const { return std::max(highest - offset, offset - lowest); }
};

SongSource::Levels levels(const SongLayout& layout, const EchoLine& echo) {
    // Refused before the means below would divide by zero frames.
    if (layout.frames() == 0) {
        throw std::invalid_argument("SongSource: the song has no length");
    }
    SongStream stream(layout, echo, &echo);
    ChannelSpread left;
    ChannelSpread right;
    const size_t frames = layout.frames();
    for (size_t done = 0; done < frames;) {
        size_t n = stream.mix(frames - done, true);
        left.add(stream.left(), n);
        right.add(stream.right(), n);
        done += n;
    }
    SongSource::Levels out;
    out.left_offset = left.mean(frames);
    out.right_offset = right.mean(frames);
    double peak = std::max({0.0, left.peak(out.left_offset), right.peak(out.right_offset)});
    // Both channels share one gain, which keeps their balance. A target of 0.8 over a measured
    // peak of 0.5 gives 1.6; a silent loop gets 0 in place of a division by zero.
    out.gain = peak > 0.0 ? db_to_gain(layout.peak_dbfs()) / peak : 0.0;
    return out;
}

// The stream refers to the layout and the loop echo without copying them, so a reader must not
// outlive the SongSource that opened it.
class SongReader final : public SampleReader {
  public:
    SongReader(const SongLayout& layout, const EchoLine& loop_echo, SongSource::Levels levels)
        : stream_(layout, loop_echo, &loop_echo), levels_(levels) {}

    // Fills 2 * frames interleaved samples, left first. A request may run past the loop's end,
    // since the stream wraps by itself.
    void read(int16_t* out, size_t frames) override {
        while (frames > 0) {
            const size_t n = stream_.mix(frames, true);
            const float* left = stream_.left();
            const float* right = stream_.right();
            for (size_t i = 0; i < n; ++i) {
                out[2 * i] =
                    to_pcm16(static_cast<float>((left[i] - levels_.left_offset) * levels_.gain));
                out[2 * i + 1] =
                    to_pcm16(static_cast<float>((right[i] - levels_.right_offset) * levels_.gain));
            }
            out += 2 * n;
            frames -= n;
        }
    }

    // The skipped frames still go through the echo, so that a later read hears the right repeats.
    void skip(size_t frames) override {
        while (frames > 0) {
            frames -= stream_.mix(frames, false);
        }
    }

  private:
    SongStream stream_;
    SongSource::Levels levels_;
};

}  // namespace

// Each member is built from those before it, so this relies on their being declared in the same
// order.
SongSource::SongSource(const Song& song, int sample_rate)
    : layout_(song, sample_rate),
      loop_echo_(loop_echo(layout_)),
      levels_(levels(layout_, loop_echo_)) {}

std::unique_ptr<SampleReader> SongSource::open() const {
    return std::make_unique<SongReader>(layout_, loop_echo_, levels_);
}

}  // namespace gleam::synth
