/*
 * Mixes a song's loop in short blocks, holding only the sounds that ring at the moment. Each call
 * to mix brings the sounding_ list up to date, renders the notes into slots of notes_, adds every
 * listed sound to the buses and then runs the echo over the send bus. The list is ordered by
 * placement, since float sums depend on the order of adding. tracked_ records whether the list
 * covers everything or only echoed sounds, and so when it must be rebuilt.
 */
#include "game/audio/song_stream.h"

#include <algorithm>

namespace gleam::synth {

// Takes its own copy of the starting echo but keeps a reference to the layout and a pointer to
// loop_echo, so both must outlive the stream.
SongStream::SongStream(const SongLayout& layout, const EchoLine& echo, const EchoLine* loop_echo)
    : layout_(layout),
      loop_echo_(loop_echo),
      echo_(echo),
      left_(kBlock),
      right_(kBlock),
      send_(kBlock) {}

// A note joined part-way is wound forward by the samples already past; a drum take needs only
// `done` as an offset into its data.
SongStream::Sounding SongStream::make_sounding(uint32_t placement, size_t done,
                                               size_t delay) const {
    const Placement& p = layout_.placements()[placement];
    Sounding sound{placement, done, delay, std::nullopt};
    if (!p.take) {
        sound.note.emplace(*p.instrument, p.midi, p.held_seconds, layout_.sample_rate());
        sound.note->skip(done);
    }
    return sound;
}

void SongStream::find_sounding(bool dry) {
    sounding_.clear();
    const auto loop = static_cast<int64_t>(layout_.frames());
    const auto now = static_cast<int64_t>(position_);
    const std::vector<Placement>& placements = layout_.placements();
    for (uint32_t i = 0; i < placements.size(); ++i) {
        const Placement& p = placements[i];
        if (!dry && p.echo == 0.0f) {
            continue;
        }
        // This time round first, then the earlier times whose ring has lasted until now.
        for (auto start = static_cast<int64_t>(p.start);
             start + static_cast<int64_t>(p.length) > now; start -= loop) {
            // A sound that begins exactly now is left to start_sounds, which would otherwise add
            // it a second time.
            if (start < now) {
                sounding_.push_back(make_sounding(i, static_cast<size_t>(now - start), 0));
            }
        }
    }
    const std::vector<uint32_t>& by_start = layout_.by_start();
    next_start_ = static_cast<size_t>(
        std::partition_point(by_start.begin(), by_start.end(),
                             [&](uint32_t i) { return placements[i].start < position_; }) -
        by_start.begin());
    tracked_ = dry ? Tracked::Everything : Tracked::EchoedOnly;
}

void SongStream::start_sounds(size_t frames, bool dry) {
    const std::vector<uint32_t>& by_start = layout_.by_start();
    const std::vector<Placement>& placements = layout_.placements();
    for (; next_start_ < by_start.size(); ++next_start_) {
        const uint32_t i = by_start[next_start_];
        const Placement& p = placements[i];
        if (p.start >= position_ + frames) {
            break;
        }
        if (!dry && p.echo == 0.0f) {
            continue;
        }
        // The new sound goes ahead of an older ring of the same placement, which keeps the latest
        // start first, the order find_sounding also produces.
        auto at = std::partition_point(sounding_.begin(), sounding_.end(),
                                       [i](const Sounding& s) { return s.placement < i; });
        sounding_.insert(at, make_sounding(i, 0, p.start - position_));
    }
}

size_t SongStream::count_in(const Sounding& sound, size_t frames) const {
    // Limited by the room left in the block and by what is left of the sound: one starting at
    // frame 1000 of a 1024-frame block gets at most 24 samples.
    return std::min(frames - sound.delay,
                    layout_.placements()[sound.placement].length - sound.done);
}

void SongStream::render_notes(size_t frames) {
    // Slots are handed out afresh for each block, since sounds come and go between blocks.
    size_t slots = 0;
    for (Sounding& sound : sounding_) {
        if (sound.note) {
            sound.slot = slots++;
        }
    }
    // Growing may move the buffer, so it is done before any slot address is taken.
    if (notes_.size() < slots * kBlock) {
        notes_.resize(slots * kBlock);
    }
    auto out = [this](const Sounding& sound) { return notes_.data() + sound.slot * kBlock; };
    Sounding* waiting = nullptr;
    for (Sounding& sound : sounding_) {
        if (!sound.note) {
            continue;
        }
        if (sound.note->has_vibrato()) {
            sound.note->render(out(sound), count_in(sound, frames));
        } else if (!waiting) {
            // Held back until another note without vibrato turns up to be rendered with it.
            waiting = &sound;
        } else {
            NoteCursor::render_pair(*waiting->note, out(*waiting), count_in(*waiting, frames),
                                    *sound.note, out(sound), count_in(sound, frames));
            waiting = nullptr;
        }
    }
    // With an odd number of such notes the last has no partner and is rendered alone.
    if (waiting) {
        waiting->note->render(out(*waiting), count_in(*waiting, frames));
    }
}

void SongStream::add(Sounding& sound, size_t frames, bool dry) {
    const Placement& p = layout_.placements()[sound.placement];
    const size_t count = count_in(sound, frames);
    const float* samples =
        p.take ? p.take->data() + sound.done : notes_.data() + sound.slot * kBlock;
    if (dry) {
        float* left = left_.data() + sound.delay;
        float* right = right_.data() + sound.delay;
        for (size_t i = 0; i < count; ++i) {
            left[i] += samples[i] * p.left;
            right[i] += samples[i] * p.right;
        }
    }
    if (p.echo != 0.0f) {
        float* send = send_.data() + sound.delay;
        for (size_t i = 0; i < count; ++i) {
            send[i] += samples[i] * p.echo;
        }
    }
    // From the next block on, the sound continues at that block's first frame, so its delay
    // applies only once.
    sound.done += count;
    sound.delay = 0;
}

size_t SongStream::mix(size_t most, bool dry) {
    const size_t loop = layout_.frames();
    // Stopping at the loop's end means a block never wraps. In a loop of 44100 frames, a large
    // request at 43000 gives 1024 frames and the next one 76.
    const size_t frames = std::min({most, kBlock, loop - position_});
    if (frames == 0) {
        return 0;
    }
    // A list of echoed sounds alone cannot serve a dry block, so it is rebuilt from the current
    // position.
    if (tracked_ == Tracked::Nothing || (dry && tracked_ == Tracked::EchoedOnly)) {
        find_sounding(dry);
    } else if (!dry && tracked_ == Tracked::Everything) {
        // Sounds that are not echoed are left unmade from here on; a dry block finds them again.
        std::erase_if(sounding_, [this](const Sounding& s) {
            return layout_.placements()[s.placement].echo == 0.0f;
        });
        tracked_ = Tracked::EchoedOnly;
    }
    // New sounds must join before render_notes, which gives slots only to what is listed.
    start_sounds(frames, dry);
    if (dry) {
        std::fill_n(left_.begin(), frames, 0.0f);
        std::fill_n(right_.begin(), frames, 0.0f);
    }
    std::fill_n(send_.begin(), frames, 0.0f);
    render_notes(frames);
    for (Sounding& sound : sounding_) {
        add(sound, frames, dry);
    }
    std::erase_if(sounding_, [this](const Sounding& s) {
        return s.done == layout_.placements()[s.placement].length;
    });
    // The echo advances on blocks that are not dry as well, or its state would fall behind the
    // position.
    for (size_t i = 0; i < frames; ++i) {
        EchoLine::Repeats heard = echo_.next(send_[i]);
        if (dry) {
            left_[i] += static_cast<float>(heard.left);
            right_[i] += static_cast<float>(heard.right);
        }
    }
    position_ += frames;
    // sounding_ is deliberately kept, so tails ring on into the next round. Putting the echo back
    // to the same state makes each round start alike.
    if (position_ == loop) {
        position_ = 0;
        next_start_ = 0;
        if (loop_echo_) {
            echo_ = *loop_echo_;
        }
    }
    return frames;
}

}  // namespace gleam::synth
