#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "game/audio/echo.h"
#include "game/audio/note_cursor.h"
#include "game/audio/song_layout.h"

namespace gleam::synth {

// A song's loop mixed as it plays, a block at a time, as render_song would mix it into one buffer:
// each note is synthesised while it rings and forgotten when it ends, so only the few sounding at
// once are ever held. A sound that rings past the loop's end carries on into the next time round,
// and the first time round begins with those tails already ringing, as every later one does.
class SongStream {
  public:
    static constexpr size_t kBlock = 1024;

    // At the loop's first frame, with `echo` ringing. Every later time round starts with the echo
    // at `loop_echo`, the state the loop leaves it in; with none (while that state is being
    // found) the echo just runs on.
    SongStream(const SongLayout& layout, const EchoLine& echo, const EchoLine* loop_echo);

    // Mixes the next frames, at most `most` and kBlock and never past the loop's end, and returns
    // how many. With `dry` they land in left() and right(), echoes included; without, they only
    // feed the echo, for which the sounds that send nothing to it need not be made.
    size_t mix(size_t most, bool dry);
    const float* left() const { return left_.data(); }
    const float* right() const { return right_.data(); }
    const EchoLine& echo() const { return echo_; }

  private:
    struct Sounding {
        uint32_t placement;
        size_t done;   // samples of it already mixed
        size_t delay;  // frames into the block before it begins
        std::optional<NoteCursor> note;
        size_t slot = 0;  // where in notes_ a note's samples for this block are made
    };
    enum class Tracked { Nothing, EchoedOnly, Everything };

    // Starts again from what rings at the current frame, after a time that only fed the echo.
    void find_sounding(bool dry);
    void start_sounds(size_t frames, bool dry);
    // The samples of `sound` this block of `frames` holds.
    size_t count_in(const Sounding& sound, size_t frames) const;
    // Makes every note's samples for the block, each into a slot of notes_; notes without
    // vibrato two at a time.
    void render_notes(size_t frames);
    void add(Sounding& sound, size_t frames, bool dry);
    Sounding make_sounding(uint32_t placement, size_t done, size_t delay) const;

    const SongLayout& layout_;
    const EchoLine* loop_echo_;
    EchoLine echo_;
    size_t position_ = 0;
    size_t next_start_ = 0;  // into layout_.by_start()
    Tracked tracked_ = Tracked::Nothing;
    std::vector<Sounding> sounding_;  // by placement, the latest start first
    std::vector<float> left_;
    std::vector<float> right_;
    std::vector<float> send_;
    std::vector<float> notes_;  // kBlock samples per sounding note
};

}  // namespace gleam::synth
