#pragma once

#include <cstddef>
#include <memory>

#include "engine/audio/sample_source.h"
#include "game/audio/echo.h"
#include "game/audio/song.h"
#include "game/audio/song_layout.h"

namespace gleam::synth {

// A song as a clip's source: the same 16-bit loop that rounding render_song gives, made as it is
// read. Preparing it goes round the loop twice without keeping it, once to find the echo that is
// ringing when the loop comes round and once to find the levels; what it keeps (where the sounds
// fall, the drum takes, that echo) is a few hundred kilobytes, and each reader adds as much again.
class SongSource final : public SampleSource {
  public:
    // Throws std::invalid_argument for a song with no length.
    SongSource(const Song& song, int sample_rate);

    size_t frames() const override { return layout_.frames(); }
    std::unique_ptr<SampleReader> open() const override;

    // The offset taken off each channel and the one gain that puts the loudest sample at the
    // song's peak, as render_song masters the loop.
    struct Levels {
        double left_offset = 0.0;
        double right_offset = 0.0;
        double gain = 0.0;
    };

  private:
    SongLayout layout_;
    EchoLine loop_echo_;
    Levels levels_;
};

}  // namespace gleam::synth
