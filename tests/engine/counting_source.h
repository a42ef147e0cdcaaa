#pragma once

#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <thread>

#include "engine/audio/sample_source.h"

namespace gleam::testing {

// A source whose frame f is (f mod 30000, -(f mod 30000)), so a test can tell which frame it hears.
// Its skips can be made slow, standing in for a synthesiser that has far to go.
class CountingSource final : public SampleSource {
  public:
    explicit CountingSource(size_t frames, std::chrono::milliseconds per_skip = {})
        : frames_(frames), per_skip_(per_skip) {}

    static int16_t left_of(size_t frame) { return static_cast<int16_t>(frame % 30000); }

    size_t frames() const override { return frames_; }
    std::unique_ptr<SampleReader> open() const override { return std::make_unique<Reader>(*this); }
    // Frames skipped by every reader so far.
    size_t skipped() const { return skipped_.load(); }

  private:
    class Reader final : public SampleReader {
      public:
        explicit Reader(const CountingSource& source) : source_(source) {}
        void read(int16_t* out, size_t frames) override {
            for (size_t i = 0; i < frames; ++i) {
                out[2 * i] = left_of(at_);
                out[2 * i + 1] = static_cast<int16_t>(-left_of(at_));
                at_ = (at_ + 1) % source_.frames_;
            }
        }
        void skip(size_t frames) override {
            std::this_thread::sleep_for(source_.per_skip_);
            source_.skipped_ += frames;
            at_ = (at_ + frames) % source_.frames_;
        }

      private:
        const CountingSource& source_;
        size_t at_ = 0;
    };

    size_t frames_;
    std::chrono::milliseconds per_skip_;
    mutable std::atomic<size_t> skipped_{0};
};

}  // namespace gleam::testing
