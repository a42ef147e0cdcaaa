#pragma once

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <thread>
#include <vector>

#include "engine/audio/sample_source.h"

namespace gleam {

// Reads a source ahead of the audio callback on a thread of its own, into a ring a second and a
// half long, so that making the samples never holds the callback up: the callback takes what is
// ready, without waiting or locking, and plays silence when nothing is (while the reader skips to
// its starting place, or if the thread is starved of time).
//
// Where there are no threads (the browser's main thread plays the sound), the same ring is filled
// on the caller's thread instead: up front, and again whenever consume() makes a chunk's room.
class BufferedStream {
  public:
    enum class Reading { on_own_thread, on_demand };

    // Long enough that the thread wakes about once a second and makes its frames in one go: a few
    // short bursts cost more than one long one, on a core that idles at a low clock. 256 KiB.
    static constexpr size_t kCapacity = 65536;          // frames, 1.49 s at 44.1 kHz
    static constexpr size_t kChunk = 2048;              // frames read or skipped at a time
    static constexpr size_t kWakeRoom = kCapacity / 2;  // free frames that wake the thread
    static_assert(kCapacity % kChunk == 0 && kWakeRoom >= kChunk);

    // Reads `source` from frame `from` of its loop. `source` may not be empty.
    BufferedStream(std::shared_ptr<const SampleSource> source, size_t from,
                   Reading reading = Reading::on_own_thread);
    // Returns once the thread has finished the chunk it is on.
    ~BufferedStream();
    BufferedStream(const BufferedStream&) = delete;
    BufferedStream& operator=(const BufferedStream&) = delete;

    // The reading side, one thread: frames read ahead and not yet consumed.
    size_t ready() const {
        return static_cast<size_t>(made_.load(std::memory_order_acquire) -
                                   consumed_.load(std::memory_order_relaxed));
    }
    // Sample `channel` (0 left, 1 right) of ready frame `frame`, counted from the first not
    // consumed.
    int16_t sample(size_t frame, int channel) const {
        uint64_t at = consumed_.load(std::memory_order_relaxed) + frame;
        return ring_[2 * static_cast<size_t>(at % kCapacity) + static_cast<size_t>(channel)];
    }
    // The ready frames from `frame` on (counted as in sample()) that lie in one piece of the ring,
    // interleaved, and how many of them there are, at most `most`: a copy walks the ring in at
    // most two such pieces instead of finding each sample's place.
    const int16_t* piece(size_t frame, size_t most, size_t& count) const {
        const auto at =
            static_cast<size_t>((consumed_.load(std::memory_order_relaxed) + frame) % kCapacity);
        count = std::min(most, kCapacity - at);
        return ring_.data() + 2 * at;
    }
    // Gives back the first `frames` ready frames to be read over.
    void consume(size_t frames);

  private:
    void read_ahead(size_t from);
    // Reads chunks while the ring has room for one; `made` counts the frames read so far.
    void fill(SampleReader& reader, uint64_t& made);

    std::shared_ptr<const SampleSource> source_;
    std::vector<int16_t> ring_;
    std::atomic<uint64_t> made_{0};
    std::atomic<uint64_t> consumed_{0};
    // Bumped whenever there is room to fill or it is time to stop; the thread sleeps on it.
    std::atomic<uint32_t> wake_{0};
    std::atomic<bool> stopping_{false};
    std::thread thread_;
    // Only when reading on demand: the reader and what it has made.
    std::unique_ptr<SampleReader> reader_;
    uint64_t made_on_demand_ = 0;
};

}  // namespace gleam
