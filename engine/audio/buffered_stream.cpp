#include "engine/audio/buffered_stream.h"

#include <algorithm>

namespace gleam {

BufferedStream::BufferedStream(std::shared_ptr<const SampleSource> source, size_t from,
                               Reading reading)
    : source_(std::move(source)), ring_(2 * kCapacity) {
    if (reading == Reading::on_own_thread) {
        thread_ = std::thread([this, from] { read_ahead(from % source_->frames()); });
        return;
    }
    reader_ = source_->open();
    reader_->skip(from % source_->frames());
    fill(*reader_, made_on_demand_);
}

BufferedStream::~BufferedStream() {
    if (!thread_.joinable()) {
        return;
    }
    stopping_.store(true, std::memory_order_release);
    wake_.fetch_add(1, std::memory_order_release);
    wake_.notify_one();
    thread_.join();
}

void BufferedStream::consume(size_t frames) {
    const uint64_t consumed = consumed_.load(std::memory_order_relaxed) + frames;
    consumed_.store(consumed, std::memory_order_release);
    if (reader_) {
        fill(*reader_, made_on_demand_);
        return;
    }
    // Woken only once half the ring is free, the thread makes many chunks a time and sleeps
    // longer, with three quarters of a second still ready when it is woken.
    if (kCapacity - (made_.load(std::memory_order_acquire) - consumed) >= kWakeRoom) {
        wake_.fetch_add(1, std::memory_order_release);
        wake_.notify_one();
    }
}

void BufferedStream::read_ahead(size_t from) {
    // The reader is made here, not by whoever starts the stream: it may cost a copy of a long
    // echo, and skipping to `from` may cost as much as reading the frames before it.
    std::unique_ptr<SampleReader> reader = source_->open();
    for (size_t left = from; left > 0 && !stopping_.load(std::memory_order_acquire);) {
        const size_t n = std::min(left, kChunk);
        reader->skip(n);
        left -= n;
    }
    uint64_t made = 0;
    for (;;) {
        // Read before looking for room, so a wake-up given after the look is not missed.
        const uint32_t woken = wake_.load(std::memory_order_acquire);
        if (stopping_.load(std::memory_order_acquire)) {
            return;
        }
        if (kCapacity - (made - consumed_.load(std::memory_order_acquire)) < kChunk) {
            wake_.wait(woken, std::memory_order_acquire);
            continue;
        }
        // The capacity is a whole number of chunks, so a chunk never wraps round the ring.
        reader->read(ring_.data() + 2 * static_cast<size_t>(made % kCapacity), kChunk);
        made += kChunk;
        made_.store(made, std::memory_order_release);
    }
}

void BufferedStream::fill(SampleReader& reader, uint64_t& made) {
    while (kCapacity - (made - consumed_.load(std::memory_order_relaxed)) >= kChunk) {
        reader.read(ring_.data() + 2 * static_cast<size_t>(made % kCapacity), kChunk);
        made += kChunk;
        made_.store(made, std::memory_order_release);
    }
}

}  // namespace gleam
