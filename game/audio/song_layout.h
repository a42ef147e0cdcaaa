#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <vector>

#include "game/audio/instrument.h"
#include "game/audio/song.h"

namespace gleam::synth {

// One sound of a song's loop: a note, made from its instrument whenever it sounds, or a drum take,
// which is short enough to keep.
struct Placement {
    size_t start;   // frame of the loop it begins at
    size_t length;  // frames it rings for, which may carry it round the loop's end
    float left;
    float right;
    float echo;  // what of it goes to the echo bus
    const Instrument* instrument = nullptr;
    double midi = 0.0;
    double held_seconds = 0.0;
    const std::vector<float>* take = nullptr;  // null for a note
};

// Where every sound of a song falls in its loop, with the gains render_song mixes it at, listed in
// the order render_song adds them: a mix that follows the list sums the same floats in the same
// order, and so makes the same samples. The drums draw their noise in that order too.
class SongLayout {
  public:
    SongLayout(const Song& song, int sample_rate);
    SongLayout(const SongLayout&) = delete;
    SongLayout& operator=(const SongLayout&) = delete;

    int sample_rate() const { return sample_rate_; }
    size_t frames() const { return frames_; }
    const EchoSettings& echo() const { return song_.echo; }
    double peak_dbfs() const { return song_.peak_dbfs; }
    const std::vector<Placement>& placements() const { return placements_; }
    // Indices into placements(), by start frame.
    const std::vector<uint32_t>& by_start() const { return by_start_; }

  private:
    void place(const std::vector<float>* take, const Instrument* instrument, double midi,
               double held_seconds, size_t length, int64_t start_step, double gain, double pan,
               double echo_send);

    Song song_;  // the placements point at its instruments
    int sample_rate_;
    double step_seconds_;
    size_t frames_;
    std::deque<std::array<std::vector<float>, 4>> takes_;
    std::vector<Placement> placements_;
    std::vector<uint32_t> by_start_;
};

}  // namespace gleam::synth
