#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

namespace gleam {

// Reads a source's loop from wherever it has got to. Not thread-safe: one reader, one user.
class SampleReader {
  public:
    virtual ~SampleReader() = default;

    // Writes the next `frames` interleaved stereo frames (L, R, L, R, ...) into `out`, going
    // round to the loop's first frame after its last.
    virtual void read(int16_t* out, size_t frames) = 0;
    // Moves on by `frames` without writing them. It costs less than reading them, but may still
    // take a while: a far place is reached in steps by whoever must stay responsive.
    virtual void skip(size_t frames) = 0;
};

// A loop of 16-bit stereo frames too big to be worth holding, made while it is read instead.
// The source itself does not change, so one can be shared; every reader keeps its own place.
class SampleSource {
  public:
    virtual ~SampleSource() = default;

    virtual size_t frames() const = 0;
    // A reader at the loop's first frame. It must not outlive the source.
    virtual std::unique_ptr<SampleReader> open() const = 0;
};

}  // namespace gleam
