#pragma once

#include <cstdint>
#include <string_view>

namespace gleam {

// When the open screen's record is written without the player leaving it: every
// kIntervalSeconds of running frames, and only when the text differs from what the main file
// last received, so an idle game writes nothing.
class Autosave {
  public:
    static constexpr double kIntervalSeconds = 30.0;

    // One frame; true when a write is due. A frame longer than the interval (a stalled machine)
    // gives one write, not a burst of them.
    bool advance(double delta);
    // The main file received `text`, by this or any other save.
    void written(std::string_view text);
    bool differs_from_last_write(std::string_view text) const;
    // The last write failed: whatever the record holds is written at the next chance.
    void forget() { any_written_ = false; }

  private:
    double elapsed_ = 0.0;
    bool any_written_ = false;
    std::size_t size_ = 0;
    uint64_t digest_ = 0;
};

// FNV-1a over the bytes: enough to tell two encodings of the record apart.
uint64_t text_digest(std::string_view text);

}  // namespace gleam
