#pragma once

#include <optional>

#include "game/data/player_data.h"

namespace gleam {

// When the open screen's record is written without the player leaving it: every
// kIntervalSeconds of running frames, and only when the record differs from what the main file
// last received, so an idle game writes nothing. The record is compared as it is, not encoded:
// a long expedition log takes milliseconds to encode and far less to compare.
class Autosave {
  public:
    static constexpr double kIntervalSeconds = 30.0;

    // One frame; true when a write is due. A frame longer than the interval (a stalled machine)
    // gives one write, not a burst of them.
    bool advance(double delta);
    // Seconds of frames until advance() answers true.
    double seconds_left() const { return kIntervalSeconds - elapsed_; }
    // The main file received `record`, by this or any other save (or it was just read from it).
    void written(const PlayerData& record);
    bool differs_from_last_write(const PlayerData& record) const;
    // The last write failed: whatever the record holds is written at the next chance.
    void forget() { last_written_.reset(); }

  private:
    double elapsed_ = 0.0;
    std::optional<PlayerData> last_written_;
};

}  // namespace gleam
